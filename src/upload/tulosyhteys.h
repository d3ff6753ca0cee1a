#pragma once
// The connection to the online results database (MySQL or MariaDB through Qt's
// QMYSQL driver): its settings, the check query and the row inserts.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "upload/lahetys.h"

struct st_mysql_stmt;

// The connection settings that persist between runs. The password is not one
// of them: it is asked at every connect and never kept.
struct YhteysAsetukset {
    QString host;
    int port = 3306;
    QString database = QStringLiteral("Tulokset");
    QString user = QStringLiteral("ruvo");
    // Encrypted connection with the server's certificate checked: against
    // caFile, or the system's certificate store when caFile is empty.
    bool tls = true;
    QString caFile;

    static YhteysAsetukset lue();   // from Settings::store()
    void tallenna() const;          // to Settings::store()

    // The certificates file the server is checked against (caFile or the
    // system's bundle); empty when there is none.
    QString varmenteet() const;
};

// The rows of the check query, fetched whole.
struct TarkistusRivit {
    QStringList sarakkeet;
    std::vector<QStringList> rivit;
};

class TulosYhteys {
public:
    TulosYhteys();
    ~TulosYhteys();
    TulosYhteys(const TulosYhteys &) = delete;
    TulosYhteys &operator=(const TulosYhteys &) = delete;

    // Opens the connection; does nothing when it is open. Raises EDatabaseError
    // when it cannot connect, and when TLS is asked for but the session is not
    // encrypted. The password is used for this open only.
    void avaa(const YhteysAsetukset &asetukset, const QString &user, const QString &password);
    void sulje();
    bool auki() const;

    // The session's TLS cipher, empty for a plain connection.
    QString salaus();

    // "select * from Kilpailut where Nimi='Vaskela'"; raises on failure.
    TarkistusRivit tarkistus();

    // One INSERT of the 24 values bound as parameters, committed by itself;
    // raises on failure. The statement is prepared once on the connection and
    // executed once per row (one round trip each).
    void lisaa(const TulosRivi &rivi);

    static QString tarkistusKysely();
    static QString lisaysLause();

private:
    void suljeLause();

    QSqlDatabase m_db;
    st_mysql_stmt *m_insert = nullptr; // the prepared INSERT on the driver's connection
    QString m_name;
};
