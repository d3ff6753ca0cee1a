/*
 * Reads the state file of the running test server once and hands its values to the tests, runs the
 * script that halts and resumes the server, and opens root sessions that prepare and inspect the
 * Kilpailut table. The state has to be readable before an Admin can be built, because its
 * constructor takes the socket path from there. Failures are thrown as std::runtime_error rather
 * than returned.
 */
#include "testserver.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <stdexcept>

const TestServer &TestServer::get()
{
    // Runs on the first call and is shared by later ones. If the lambda throws, the static stays
    // uninitialised and the next call reads the file again.
    static const TestServer server = [] {
        QFile f(QStringLiteral(OSTRALA_TEST_DB_STATE));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("the test server is not running (no " OSTRALA_TEST_DB_STATE ")");
        TestServer s;
        // A line PORT='3307' gives k = PORT and v = 3307. Lines of another shape are skipped, as
        // are unknown keys.
        const QRegularExpression line(QStringLiteral("^(\\w+)='(.*)'$"));
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const auto m = line.match(QString::fromUtf8(raw));
            if (!m.hasMatch())
                continue;
            const QString k = m.captured(1), v = m.captured(2);
            if (k == u"PORT") s.port = v;
            else if (k == u"SOCKET") s.socket = v;
            else if (k == u"PASSWORD") s.password = v;
            else if (k == u"CA") s.ca = v;
            else if (k == u"WRONG_CA") s.wrongCa = v;
            else if (k == u"PIDFILE") s.pidFile = v;
        }
        return s;
    }();
    return server;
}

static void script(const char *command)
{
    // execute() waits for the script to end and gives a negative value when bash cannot be
    // started, so the check against 0 covers that too.
    const int rc = QProcess::execute(QStringLiteral("bash"), {QStringLiteral(OSTRALA_TEST_DB_SCRIPT),
                                                              QLatin1String(command),
                                                              QStringLiteral(OSTRALA_TEST_DB_STATE)});
    if (rc != 0)
        throw std::runtime_error(std::string("test-mariadb.sh ") + command + " failed");
}

void TestServer::halt() { script("halt"); }
void TestServer::resume() { script("resume"); }

Admin::Admin()
{
    static int counter = 0;
    // Connections are registered by name, and addDatabase() with a name in use replaces the older
    // one. Two Admins can live at once, hence the counter.
    m_name = QStringLiteral("test-admin-%1").arg(++counter);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
    m_db.setHostName(QStringLiteral("localhost"));
    m_db.setUserName(QStringLiteral("root"));
    m_db.setDatabaseName(QStringLiteral("Tulokset"));
    m_db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + TestServer::get().socket);
    if (!m_db.open())
        throw std::runtime_error(("admin connection: " + m_db.lastError().text()).toStdString());
    exec(QStringLiteral("SET NAMES utf8mb4"));
}

Admin::~Admin()
{
    m_db.close();
    // removeDatabase() wants no handle to the connection left, so the member is emptied first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void Admin::exec(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

std::vector<QVariantMap> Admin::rows()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT * FROM Kilpailut ORDER BY Id")))
        throw std::runtime_error(q.lastError().text().toStdString());
    std::vector<QVariantMap> out;
    while (q.next()) {
        QVariantMap m;
        const QSqlRecord r = q.record();
        for (int c = 0; c < r.count(); ++c)
            m.insert(r.fieldName(c), q.value(c));
        out.push_back(m);
    }
    return out;
}

int Admin::count()
{
    QSqlQuery q(m_db);
    // value(0) may be read only after next() has moved to the row.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM Kilpailut")) || !q.next())
        throw std::runtime_error(q.lastError().text().toStdString());
    return q.value(0).toInt();
}
