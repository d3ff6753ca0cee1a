#include "upload/tulosyhteys.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlDriver>
#include <atomic>
#include <cstring>
#include <mysql.h>

#include "platform/errors.h"
#include "platform/settings.h"

namespace {

QString key(const char *name) { return QStringLiteral("upload/") + QLatin1String(name); }

[[noreturn]] void fail(const QString &what, const QSqlError &e)
{
    const QString detail = e.text().trimmed();
    throw EDatabaseError(detail.isEmpty() ? what : what + QStringLiteral(": ") + detail);
}

} // namespace

YhteysAsetukset YhteysAsetukset::lue()
{
    QSettings &s = Settings::store();
    YhteysAsetukset a;
    a.host = s.value(key("host"), a.host).toString();
    a.port = s.value(key("port"), a.port).toInt();
    a.database = s.value(key("database"), a.database).toString();
    a.user = s.value(key("user"), a.user).toString();
    a.tls = s.value(key("tls"), a.tls).toBool();
    a.caFile = s.value(key("caFile"), a.caFile).toString();
    if (a.port <= 0 || a.port > 65535)
        a.port = 3306;
    return a;
}

void YhteysAsetukset::tallenna() const
{
    QSettings &s = Settings::store();
    s.setValue(key("host"), host);
    s.setValue(key("port"), port);
    s.setValue(key("database"), database);
    s.setValue(key("user"), user);
    s.setValue(key("tls"), tls);
    s.setValue(key("caFile"), caFile);
    s.sync();
}

QString YhteysAsetukset::varmenteet() const
{
    if (!caFile.isEmpty())
        return caFile;
    static const char *const bundles[] = {
        "/etc/ssl/certs/ca-certificates.crt", // Debian, Ubuntu
        "/etc/pki/tls/certs/ca-bundle.crt",   // Fedora, RHEL
        "/etc/ssl/ca-bundle.pem",             // openSUSE
        "/etc/ssl/cert.pem",                  // Alpine, macOS
    };
    for (const char *b : bundles)
        if (QFileInfo(QString::fromLatin1(b)).isReadable())
            return QString::fromLatin1(b);
    return QString();
}

TulosYhteys::TulosYhteys()
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("ostrala-results-%1").arg(++counter);
}

TulosYhteys::~TulosYhteys() { sulje(); }

bool TulosYhteys::auki() const { return m_db.isValid() && m_db.isOpen(); }

void TulosYhteys::avaa(const YhteysAsetukset &a, const QString &user, const QString &password)
{
    if (auki())
        return;
    sulje();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        throw EDatabaseError(QStringLiteral("Unable to connect to the database: the MySQL driver of Qt "
                                            "(QMYSQL, package libqt6sql6-mysql) is not installed."));
    if (a.host.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Unable to connect to the database: no host name is set."));

    QStringList options{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=15"), QStringLiteral("MYSQL_OPT_READ_TIMEOUT=60"),
                        QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=60")};
    if (a.tls) {
        const QString ca = a.varmenteet();
        if (ca.isEmpty())
            throw EDatabaseError(QStringLiteral("Unable to connect to the database: no certificate store was found "
                                                "to check the server against; set a CA certificates file."));
        // The driver reads its options as "name=value;..." and folds blanks:
        // a file name that would not come through unchanged is refused.
        if (ca.contains(u';') || ca.simplified() != ca)
            throw EDatabaseError(QStringLiteral("Unable to connect to the database: the CA certificates file name "
                                                "'%1' holds a ';' or extra blanks; move the file.").arg(ca));
        if (!QFileInfo(ca).isReadable())
            throw EDatabaseError(
                QStringLiteral("Unable to connect to the database: cannot read the CA certificates file '%1'.").arg(ca));
        // With a CA given the client checks the server's certificate chain
        // and refuses a server it cannot verify.
        options << QStringLiteral("SSL_CA=") + ca;
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
    m_db.setHostName(a.host.trimmed());
    m_db.setPort(a.port);
    m_db.setDatabaseName(a.database);
    m_db.setUserName(user);
    m_db.setPassword(password);
    m_db.setConnectOptions(options.join(u';'));
    const bool opened = m_db.open();
    m_db.setPassword(QString()); // used for this open only
    if (!opened) {
        const QSqlError e = m_db.lastError();
        sulje();
        fail(QStringLiteral("Unable to connect to the database"), e);
    }
    try {
        QSqlQuery names(m_db);
        if (!names.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci")))
            fail(QStringLiteral("Unable to set the connection's character set"), names.lastError());
        if (a.tls && salaus().isEmpty())
            throw EDatabaseError(QStringLiteral("Unable to connect to the database: the connection to '%1' is not "
                                                "encrypted. Use a server with TLS, or turn encryption off in the "
                                                "login dialog.").arg(a.host));
    } catch (...) {
        sulje();
        throw;
    }
}

void TulosYhteys::suljeLause()
{
    if (m_insert) {
        mysql_stmt_close(m_insert);
        m_insert = nullptr;
    }
}

void TulosYhteys::sulje()
{
    suljeLause();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
    }
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

QString TulosYhteys::salaus()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")))
        fail(QStringLiteral("Unable to read the connection's encryption"), q.lastError());
    return q.next() ? q.value(1).toString() : QString();
}

QString TulosYhteys::tarkistusKysely() { return QStringLiteral("select * from Kilpailut where Nimi='Vaskela'"); }

QString TulosYhteys::lisaysLause()
{
    QString columns, marks;
    for (const char *c : TulosSarakkeet()) {
        if (!columns.isEmpty()) {
            columns += QStringLiteral(", ");
            marks += QStringLiteral(", ");
        }
        columns += u'`' + QString::fromUtf8(c) + u'`';
        marks += u'?';
    }
    return QStringLiteral("INSERT INTO Kilpailut (%1) VALUES (%2)").arg(columns, marks);
}

TarkistusRivit TulosYhteys::tarkistus()
{
    if (!auki())
        throw EDatabaseError(QStringLiteral("The database connection is closed"));
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(tarkistusKysely()))
        fail(QStringLiteral("The check query failed"), q.lastError());
    TarkistusRivit out;
    const QSqlRecord rec = q.record();
    for (int c = 0; c < rec.count(); ++c)
        out.sarakkeet << rec.fieldName(c);
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < rec.count(); ++c)
            row << q.value(c).toString();
        out.rivit.push_back(row);
    }
    if (q.lastError().isValid())
        fail(QStringLiteral("The check query failed"), q.lastError());
    return out;
}

void TulosYhteys::lisaa(const TulosRivi &r)
{
    if (!auki())
        throw EDatabaseError(QStringLiteral("The database connection is closed"));
    if (!m_insert) {
        const QVariant h = m_db.driver()->handle();
        MYSQL *mysql = h.metaType() == QMetaType::fromType<MYSQL *>() ? *static_cast<MYSQL *const *>(h.constData())
                                                                      : nullptr;
        if (!mysql)
            throw EDatabaseError(QStringLiteral("Inserting a result row failed: no MySQL connection"));
        m_insert = mysql_stmt_init(mysql);
        if (!m_insert)
            throw EDatabaseError(QStringLiteral("Inserting a result row failed: out of memory"));
        const QByteArray sql = lisaysLause().toUtf8();
        if (mysql_stmt_prepare(m_insert, sql.constData(), static_cast<unsigned long>(sql.size())) != 0) {
            const QString e = QString::fromUtf8(mysql_stmt_error(m_insert));
            suljeLause();
            throw EDatabaseError(QStringLiteral("Unable to prepare the insert: ") + e);
        }
    }

    // The values in column order: texts as UTF-8, integers as 32-bit.
    const QString *texts[] = {&r.Alkupvm, &r.Loppupvm, &r.Paikka, &r.JSeura, &r.Level, &r.Laji, &r.Luokka,
                              &r.Nimi, &r.Seura, &r.Kansallisuus, &r.f1, &r.f2, &r.f3, &r.f4, &r.f5,
                              &r.Kaliiperi, &r.Malli};
    const int32_t ints[] = {r.Shots, r.Positio, r.Kana, r.Sika, r.Kalkkuna, r.Passi, r.Yhteensa};
    // Per column: the index into texts (>= 0) or into ints (-1 - index).
    static constexpr int kind[TulosSarakkeita] = {0, 1, 2, 3, 4, -1, 5, 6, -2, 7, 8, 9,
                                                  -3, -4, -5, -6, -7, 10, 11, 12, 13, 14, 15, 16};
    QByteArray utf8[std::size(texts)];
    unsigned long lengths[std::size(texts)];
    int32_t values[std::size(ints)];
    MYSQL_BIND bind[TulosSarakkeita];
    std::memset(bind, 0, sizeof bind);
    for (int c = 0; c < TulosSarakkeita; ++c) {
        if (kind[c] >= 0) {
            const size_t t = size_t(kind[c]);
            utf8[t] = texts[t]->toUtf8();
            lengths[t] = static_cast<unsigned long>(utf8[t].size());
            bind[c].buffer_type = MYSQL_TYPE_STRING;
            bind[c].buffer = const_cast<char *>(utf8[t].constData()); // never null: '' for an empty text
            bind[c].buffer_length = lengths[t];
            bind[c].length = &lengths[t];
        } else {
            const size_t n = size_t(-1 - kind[c]);
            values[n] = ints[n];
            bind[c].buffer_type = MYSQL_TYPE_LONG;
            bind[c].buffer = &values[n];
        }
    }
    if (mysql_stmt_bind_param(m_insert, bind) != 0 || mysql_stmt_execute(m_insert) != 0) {
        const QString e = QString::fromUtf8(mysql_stmt_error(m_insert));
        suljeLause(); // prepared again on the next row
        throw EDatabaseError(QStringLiteral("Inserting a result row failed: ") + e);
    }
}
