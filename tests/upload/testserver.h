#pragma once
// The throwaway results server of the upload tests (scripts/test-mariadb.sh),
// and an administrator's connection to it over its unix socket.
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <vector>

struct TestServer {
    QString port, socket, password, ca, wrongCa, pidFile;

    static const TestServer &get();

    // Stops the server (data kept) and starts it again.
    static void halt();
    static void resume();
};

class Admin {
public:
    Admin();
    ~Admin();
    void exec(const QString &sql);
    // Every row of Kilpailut in arrival order, by column name.
    std::vector<QVariantMap> rows();
    int count();

private:
    QSqlDatabase m_db;
    QString m_name;
};
