#pragma once
// The connection to the online results database (MySQL or MariaDB, through
// MariaDB Connector/C, the client library of Qt's QMYSQL driver): its
// settings, the check query and the row inserts. The connection is opened with
// the library itself, because only there can the check of the server
// certificate's host name be switched on.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "upload/lahetys.h"

struct st_mysql;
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
    TulosYhteys() = default;
    ~TulosYhteys();
    TulosYhteys(const TulosYhteys &) = delete;
    TulosYhteys &operator=(const TulosYhteys &) = delete;

    // Opens the connection over TCP; does nothing when it is open. With TLS on,
    // the server's certificate chain and host name are checked and the session
    // must be encrypted. Raises EDatabaseError when it cannot connect. The
    // password is used for this open only.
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
    // Runs a statement that returns rows and fetches them whole.
    TarkistusRivit kysely(const QString &sql, const QString &what);

    st_mysql *m_mysql = nullptr;
    st_mysql_stmt *m_insert = nullptr; // the prepared INSERT
};
