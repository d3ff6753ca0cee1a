/*
 * Loads and stores the connection settings, opens a MySQL or MariaDB session with them and runs
 * the check query and the row inserts on it. avaa() has to succeed first: kysely() and lisaa()
 * throw while m_mysql is null. The INSERT is prepared by the first lisaa() and kept in m_insert
 * until an insert fails or sulje() is called, which closes the statement before the connection it
 * belongs to. Failures are thrown as EDatabaseError, with the client library's own message where
 * there is one.
 */
#include "upload/tulosyhteys.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <mysql.h>

#include "platform/errors.h"
#include "platform/settings.h"

namespace {

// Puts the settings in one group: "host" becomes "upload/host". Reading and writing both build
// their keys here, so the two cannot drift apart.
QString key(const char *name) { return QStringLiteral("upload/") + QLatin1String(name); }

} // namespace

YhteysAsetukset YhteysAsetukset::lue()
{
    QSettings &s = Settings::store();
    YhteysAsetukset a;
    // Each value that is not stored falls back to the member's initial value, so an empty store
    // gives port 3306 and TLS on.
    a.host = s.value(key("host"), a.host).toString();
    a.port = s.value(key("port"), a.port).toInt();
    a.database = s.value(key("database"), a.database).toString();
    a.user = s.value(key("user"), a.user).toString();
    a.tls = s.value(key("tls"), a.tls).toBool();
    a.caFile = s.value(key("caFile"), a.caFile).toString();
    // toInt() gives 0 for a text that is no number, so both such a text and an out-of-range 70000
    // end up as 3306.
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
    // Writes the values out now instead of leaving that to a later moment chosen by QSettings.
    s.sync();
}

// A configured file is returned without a look at the disk. avaa() tests that it can be read, so a
// wrong path gives an error naming the file and not a silent change to the system's bundle.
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
    // The first readable bundle wins, so the order of the list matters on a system that has more
    // than one of them.
    for (const char *b : bundles)
        if (QFileInfo(QString::fromLatin1(b)).isReadable())
            return QString::fromLatin1(b);
    return QString();
}

TulosYhteys::~TulosYhteys() { sulje(); }

bool TulosYhteys::auki() const { return m_mysql != nullptr; }

void TulosYhteys::avaa(const YhteysAsetukset &a, const QString &user, const QString &password)
{
    // A second open would overwrite m_mysql and lose the handle. The new settings are ignored in
    // that case, so a caller that wants them in force has to call sulje() first.
    if (auki())
        return;
    const QString host = a.host.trimmed();
    if (host.isEmpty())
        throw EDatabaseError(QStringLiteral("Unable to connect to the database: no host name is set."));
    // Declared outside the block because its bytes are needed again when the TLS options are set.
    // The certificate checks come before mysql_init(), so their exceptions leave no handle behind.
    QByteArray ca;
    if (a.tls) {
        const QString file = a.varmenteet();
        if (file.isEmpty())
            throw EDatabaseError(QStringLiteral("Unable to connect to the database: no certificate store was found "
                                                "to check the server against; set a CA certificates file."));
        if (!QFileInfo(file).isReadable())
            throw EDatabaseError(
                QStringLiteral("Unable to connect to the database: cannot read the CA certificates file '%1'.")
                    .arg(file));
        ca = QFile::encodeName(file);
    }

    MYSQL *m = mysql_init(nullptr);
    if (!m)
        throw EDatabaseError(QStringLiteral("Unable to connect to the database: out of memory"));
    const unsigned int connectTimeout = 15, ioTimeout = 60;
    // On Unix the client library takes the host name "localhost" to mean the local socket, where
    // the port plays no part. Forcing TCP makes host and port count for that name too.
    const unsigned int tcp = MYSQL_PROTOCOL_TCP;
    const my_bool no = 0, yes = 1;
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_optionsv(m, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_optionsv(m, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    mysql_optionsv(m, MYSQL_OPT_PROTOCOL, &tcp);
    // A silent reconnect would start a new session without the character set and autocommit set
    // below, and without the prepared INSERT.
    mysql_optionsv(m, MYSQL_OPT_RECONNECT, &no);
    mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (a.tls) {
        // These options act on the handshake, so they have to be set before mysql_real_connect().
        mysql_optionsv(m, MYSQL_OPT_SSL_CA, ca.constData());
        mysql_optionsv(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &yes);
        mysql_optionsv(m, MYSQL_OPT_SSL_ENFORCE, &yes);
    }
    // The password gets a named buffer so that it can be overwritten after the call. The other
    // toUtf8() temporaries live until the end of the connecting statement, which is long enough
    // for their pointers.
    QByteArray pw = password.toUtf8();
    const bool ok = mysql_real_connect(m, host.toUtf8().constData(), user.toUtf8().constData(), pw.constData(),
                                       a.database.toUtf8().constData(), static_cast<unsigned int>(a.port), nullptr,
                                       0) != nullptr;
    // Clears this UTF-8 copy whether or not the connect succeeded; the caller's QString keeps its
    // text.
    pw.fill('\0');
    if (!ok) {
        // The message lives in the handle, so it is copied before mysql_close() frees it.
        const QString e = QString::fromUtf8(mysql_error(m));
        mysql_close(m);
        throw EDatabaseError(QStringLiteral("Unable to connect to the database: ") + e);
    }
    // Set before the session is prepared, because salaus() goes through kysely(), which needs
    // auki() to be true. From here on sulje() releases the handle, hence the try block.
    m_mysql = m;
    try {
        // The character set option given before the connect names no collation; this statement
        // fixes both for the session.
        const QByteArray names("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci");
        if (mysql_real_query(m_mysql, names.constData(), static_cast<unsigned long>(names.size())) != 0)
            throw EDatabaseError(QStringLiteral("Unable to set the connection's character set: ")
                                 + QString::fromUtf8(mysql_error(m_mysql)));
        // Each row is committed by itself, whatever the server's default for new sessions.
        if (mysql_autocommit(m_mysql, 1) != 0)
            throw EDatabaseError(QStringLiteral("Unable to switch autocommit on: ")
                                 + QString::fromUtf8(mysql_error(m_mysql)));
        // Asks the session itself for its cipher, as a check that does not depend on the options
        // above. An empty answer counts as a failed open.
        if (a.tls && salaus().isEmpty())
            throw EDatabaseError(QStringLiteral("Unable to connect to the database: the connection to '%1' is not "
                                                "encrypted. Use a server with TLS, or turn encryption off in the "
                                                "login dialog.").arg(host));
    } catch (...) {
        // Leaves the object closed, so auki() is false again and avaa() can be tried once more.
        sulje();
        throw;
    }
}

// Setting the pointer to null is what makes the next lisaa() prepare the statement again.
void TulosYhteys::suljeLause()
{
    if (m_insert) {
        mysql_stmt_close(m_insert);
        m_insert = nullptr;
    }
}

// Does nothing for what is not open, so the destructor and the catch block in avaa() can call it
// at any stage.
void TulosYhteys::sulje()
{
    suljeLause();
    if (m_mysql) {
        mysql_close(m_mysql);
        m_mysql = nullptr;
    }
}

// The text in what opens the error message, followed by a colon and the server's reason.
TarkistusRivit TulosYhteys::kysely(const QString &sql, const QString &what)
{
    if (!auki())
        throw EDatabaseError(QStringLiteral("The database connection is closed"));
    const QByteArray q = sql.toUtf8();
    if (mysql_real_query(m_mysql, q.constData(), static_cast<unsigned long>(q.size())) != 0)
        throw EDatabaseError(what + QStringLiteral(": ") + QString::fromUtf8(mysql_error(m_mysql)));
    // Fetches the whole result to the client, which leaves the connection free for the next
    // command.
    MYSQL_RES *res = mysql_store_result(m_mysql);
    if (!res) {
        // A null result has two meanings: with a field count of 0 the statement returns no rows by
        // nature, otherwise fetching them failed.
        if (mysql_field_count(m_mysql) != 0)
            throw EDatabaseError(what + QStringLiteral(": ") + QString::fromUtf8(mysql_error(m_mysql)));
        return {};
    }
    TarkistusRivit out;
    const unsigned int n = mysql_num_fields(res);
    const MYSQL_FIELD *fields = mysql_fetch_fields(res);
    for (unsigned int c = 0; c < n; ++c)
        out.sarakkeet << QString::fromUtf8(fields[c].name, int(fields[c].name_length));
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // The lengths belong to the row just fetched and are read anew each time. With them a
        // value may contain a zero byte without being cut short.
        const unsigned long *lengths = mysql_fetch_lengths(res);
        QStringList r;
        // A database NULL becomes a null QString, which isEmpty() reports as empty just like an
        // empty text.
        for (unsigned int c = 0; c < n; ++c)
            r << (row[c] ? QString::fromUtf8(row[c], qsizetype(lengths[c])) : QString());
        out.rivit.push_back(r);
    }
    mysql_free_result(res);
    return out;
}

QString TulosYhteys::salaus()
{
    const TarkistusRivit r = kysely(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'"),
                                    QStringLiteral("Unable to read the connection's encryption"));
    // The status row is a name followed by its value, so the cipher is at index 1. A missing or
    // short row counts as no encryption.
    return r.rivit.empty() || r.rivit.front().size() < 2 ? QString() : r.rivit.front()[1];
}

QString TulosYhteys::tarkistusKysely() { return QStringLiteral("select * from Kilpailut where Nimi='Vaskela'"); }

// One loop builds the names and the question marks, so their counts agree. Two columns a and b
// would give (`a`, `b`) VALUES (?, ?). The order is that of TulosSarakkeet(), which the kind table
// in lisaa() has to match.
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

TarkistusRivit TulosYhteys::tarkistus() { return kysely(tarkistusKysely(), QStringLiteral("The check query failed")); }

void TulosYhteys::lisaa(const TulosRivi &r)
{
    if (!auki())
        throw EDatabaseError(QStringLiteral("The database connection is closed"));
    if (!m_insert) {
        m_insert = mysql_stmt_init(m_mysql);
        if (!m_insert)
            throw EDatabaseError(QStringLiteral("Inserting a result row failed: out of memory"));
        const QByteArray sql = lisaysLause().toUtf8();
        if (mysql_stmt_prepare(m_insert, sql.constData(), static_cast<unsigned long>(sql.size())) != 0) {
            const QString e = QString::fromUtf8(mysql_stmt_error(m_insert));
            // Run after the message is copied, since the text belongs to the statement. It also
            // resets m_insert, so the next call does not find a half-prepared statement.
            suljeLause();
            throw EDatabaseError(QStringLiteral("Unable to prepare the insert: ") + e);
        }
    }

    // The values in column order: texts as UTF-8, integers as 32-bit.
    const QString *texts[] = {&r.Alkupvm, &r.Loppupvm, &r.Paikka, &r.JSeura, &r.Level, &r.Laji, &r.Luokka,
                              &r.Nimi, &r.Seura, &r.Kansallisuus, &r.f1, &r.f2, &r.f3, &r.f4, &r.f5,
                              &r.Kaliiperi, &r.Malli};
    // Four bytes each, the size that MYSQL_TYPE_LONG reads from the buffer.
    const int32_t ints[] = {r.Shots, r.Positio, r.Kana, r.Sika, r.Kalkkuna, r.Passi, r.Yhteensa};
    // Per column: the index into texts (>= 0) or into ints (-1 - index).
    static constexpr int kind[TulosSarakkeita] = {0, 1, 2, 3, 4, -1, 5, 6, -2, 7, 8, 9,
                                                  -3, -4, -5, -6, -7, 10, 11, 12, 13, 14, 15, 16};
    // The bind entries hold pointers into these arrays, so the arrays have to stay in place until
    // mysql_stmt_execute() has returned.
    QByteArray utf8[std::size(texts)];
    unsigned long lengths[std::size(texts)];
    int32_t values[std::size(ints)];
    MYSQL_BIND bind[TulosSarakkeita];
    // Zero is the right start for the fields not set below: a null is_null pointer, for one, means
    // that the value is not NULL.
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
            // Turns the negative code back into an index: column 5 has -1, giving 0 and so Shots;
            // column 12 has -3, giving 2 and so Kana.
            const size_t n = size_t(-1 - kind[c]);
            values[n] = ints[n];
            bind[c].buffer_type = MYSQL_TYPE_LONG;
            bind[c].buffer = &values[n];
        }
    }
    // Bound again for each row because the buffers are locals at possibly new addresses. If
    // binding fails, execute is skipped and the same branch reports the error.
    if (mysql_stmt_bind_param(m_insert, bind) != 0 || mysql_stmt_execute(m_insert) != 0) {
        const QString e = QString::fromUtf8(mysql_stmt_error(m_insert));
        suljeLause(); // prepared again on the next row
        throw EDatabaseError(QStringLiteral("Inserting a result row failed: ") + e);
    }
}
