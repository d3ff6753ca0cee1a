// Sending a full match (18 lists of 499 ranked competitors, 8982 rows) to a
// local results server, one INSERT per row, side by side with the mariadb
// command-line client running the same INSERT statements one by one against
// the same server over the same kind of connection (TCP, TLS with the CA
// checked). The server is the throwaway one of the tests
// (scripts/test-mariadb.sh), started and stopped by this program.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

#include "common/fixtures.h"
#include "upload/lahetys.h"
#include "upload/tulosyhteys.h"

namespace {

// Two senders insert the same rows into one database server, and their speeds are compared as rows
// per second. main starts the server through the script, reads its connection details into
// g_server, runs the benchmark and stops the server again. Both senders take their rows from
// Lahetys: Sending inserts them through an open TulosYhteys, while Collecting turns them into SQL
// text beforehand for the client process to read. The order matters, since g_server is empty until
// readState has run and everything that connects depends on it.
const QString kState = QStringLiteral(OSTRALA_BENCH_DIR "/upload-bench-db.env");

struct Server {
    QString port, socket, password, ca, client, dir;
} g_server;

// Zero until the benchmark has finished, which is how main knows whether there is a result to
// print, for example when a filter left the benchmark out.
double g_ostralaRate = 0, g_clientRate = 0;

void script(const char *command)
{
    // A script that cannot be started or that crashes gives a negative code, so it throws here
    // just like one that exits with an error.
    if (QProcess::execute(QStringLiteral("bash"), {QStringLiteral(OSTRALA_DB_SCRIPT), QLatin1String(command), kState}) != 0)
        throw std::runtime_error(std::string("test-mariadb.sh ") + command + " failed");
}

void readState()
{
    QFile f(kState);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no server state");
    // Takes the text between the outer quotes: PORT='3307' gives the key PORT and the value 3307.
    // Lines of another shape are skipped, including the empty piece after the last newline.
    const QRegularExpression line(QStringLiteral("^(\\w+)='(.*)'$"));
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const auto m = line.match(QString::fromUtf8(raw));
        if (!m.hasMatch())
            continue;
        const QString k = m.captured(1), v = m.captured(2);
        if (k == u"PORT") g_server.port = v;
        else if (k == u"SOCKET") g_server.socket = v;
        else if (k == u"PASSWORD") g_server.password = v;
        else if (k == u"CA") g_server.ca = v;
        else if (k == u"CLIENT") g_server.client = v;
        else if (k == u"DIR") g_server.dir = v;
    }
}

void emptyTable()
{
    {
        // The handle and the query live in an inner block so that they are gone before
        // removeDatabase, which expects no open use of the connection. The separate name keeps
        // this administrator login apart from the connection being measured.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bench-admin"));
        db.setHostName(QStringLiteral("localhost"));
        db.setUserName(QStringLiteral("root"));
        db.setDatabaseName(QStringLiteral("Tulokset"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + g_server.socket);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery(db).exec(QStringLiteral("TRUNCATE TABLE Kilpailut"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-admin"));
}

// Every list full: 499 ranked entries, all of them in a class that is sent.
std::unique_ptr<Match> fullMatch()
{
    auto m = NewMatch();
    m->Alkupvm = QDate(2012, 3, 5);
    m->LoppuPvm = QDate(2012, 3, 6);
    m->Paikka = QStringLiteral("Hämeenlinna");
    m->JSeura = QStringLiteral("HäSA");
    m->Taso = QStringLiteral("SM");
    for (int g = 0; g < AsetusRyhmaCount; ++g)
        m->Shots[size_t(g)] = 40;
    // The country is set here in the register and not in the list entries below, which carry the
    // same names.
    for (int s = 1; s < MaxKilpailijat; ++s)
        AddCompetitor(*m, s, QStringLiteral("Sukunimi%1 Etunimi").arg(s)).Maa.set(QStringLiteral("FIN"));
    const char *pistol[] = {"Int", "A", "B"};
    const char *rifle[] = {"Master", "Int", "A", "B"};
    for (int d = 0; d < LajiCount; ++d) {
        TLajiLista &l = m->lista(d);
        for (int i = 1; i < MaxKilpailijat; ++i) {
            TLajiKilpailija &e = l[size_t(i)];
            e.Sijoitus = i;
            e.Nimi.set(QStringLiteral("Sukunimi%1 Etunimi").arg(i));
            e.Seura.set(QStringLiteral("Seura %1").arg(i % 40));
            // A discipline of neither kind keeps its class unset.
            const LuokkaLaji k = LajiTieto(d).luokat;
            if (k == LuokkaLaji::Pistol)
                e.Luokka.set(QString::fromLatin1(pistol[i % 3]));
            else if (k == LuokkaLaji::Rifle)
                e.Luokka.set(QString::fromLatin1(rifle[i % 4]));
            e.Kana = 10;
            e.Sika = 9;
            e.Kalkkuna = 8;
            // Drops by one for every hundred ranks, so the total goes from 34 at rank 1 to 30 at
            // rank 499 and does not rise down the list.
            e.Passi = 7 - i / 100;
            e.Yhteensa = e.Kana + e.Sika + e.Kalkkuna + e.Passi;
            e.Ase.set(QStringLiteral("Ruger"));
            if (LajiTieto(d).kaliiperi)
                e.Kaliiperi.set(QStringLiteral(".44"));
        }
    }
    return m;
}

// Shared by both senders, so they select the same rows.
constexpr std::array<bool, LahetysRyhmia> kAll{true, true, true, true, true, true};

YhteysAsetukset settings()
{
    YhteysAsetukset a;
    // The numeric address makes the connection use TCP; the name localhost would let the client
    // library choose the Unix socket.
    a.host = QStringLiteral("127.0.0.1");
    a.port = g_server.port.toInt();
    a.tls = true;
    a.caFile = g_server.ca;
    return a;
}

// Passes each row to the connection as it arrives and builds a progress text alongside. It holds a
// reference, so the connection must outlive it. A row is counted after lisaa returns, so an insert
// that throws is not counted.
class Sending : public LahetysKohde {
public:
    explicit Sending(TulosYhteys &y) : m_y(y) {}
    void ennenRivia() override { memo += u'.'; }
    void suorita(const TulosRivi &r) override { m_y.lisaa(r); ++rows; }
    void valmis() override { memo += QStringLiteral("Siirto valmis!"); }
    QString memo;
    int rows = 0;

private:
    TulosYhteys &m_y;
};

// A text literal for the client's statements.
QString literal(const QString &s)
{
    QString out = QStringLiteral("'");
    for (QChar c : s) {
        // Backslash escapes as the server reads them inside single quotes. Escaping line breaks
        // also keeps each statement on one line.
        switch (c.unicode()) {
        case 0: out += QStringLiteral("\\0"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case 0x1A: out += QStringLiteral("\\Z"); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\'': out += QStringLiteral("\\'"); break;
        default: out += c;
        }
    }
    return out + u'\'';
}

// Builds the client's input instead of sending anything.
class Collecting : public LahetysKohde {
public:
    void ennenRivia() override {}
    void suorita(const TulosRivi &r) override
    {
        // The order must follow the columns of lisaysLause, because the values are matched by
        // position.
        const QStringList v{literal(r.Alkupvm), literal(r.Loppupvm), literal(r.Paikka), literal(r.JSeura),
                            literal(r.Level), QString::number(r.Shots), literal(r.Laji), literal(r.Luokka),
                            QString::number(r.Positio), literal(r.Nimi), literal(r.Seura), literal(r.Kansallisuus),
                            QString::number(r.Kana), QString::number(r.Sika), QString::number(r.Kalkkuna),
                            QString::number(r.Passi), QString::number(r.Yhteensa), literal(r.f1), literal(r.f2),
                            literal(r.f3), literal(r.f4), literal(r.f5), literal(r.Kaliiperi), literal(r.Malli)};
        QString sql = TulosYhteys::lisaysLause();
        // The placeholder text must match the statement exactly, spaces included; otherwise
        // nothing is replaced and the question marks stay in the SQL. The values are joined first,
        // so a question mark inside a name is left alone.
        sql.replace(QStringLiteral("VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    QStringLiteral("VALUES (") + v.join(QStringLiteral(", ")) + u')');
        text += sql.toUtf8() + ";\n";
        ++rows;
    }
    void valmis() override {}
    QByteArray text;
    int rows = 0;
};

// The client's input: the same rows as INSERT statements with literal values,
// one per line, and its password in an option file only the user can read.
struct ClientFiles {
    // Created when the struct is, so g_server.dir must already be set. The directory and its files
    // are removed with the struct.
    QTemporaryDir dir{g_server.dir + QStringLiteral("/bench-XXXXXX")};
    QString sql, options;
    int rows = 0;
};

void writeClientFiles(const Match &match, ClientFiles &f)
{
    Collecting statements;
    Lahetys(match).lahetaRyhmat(kAll, statements);
    f.rows = statements.rows;
    f.sql = f.dir.filePath(QStringLiteral("inserts.sql"));
    f.options = f.dir.filePath(QStringLiteral("client.cnf"));
    // Both files are flushed and closed when the function returns, before runClient reads them.
    QFile sql(f.sql), options(f.options);
    if (!sql.open(QIODevice::WriteOnly) || !options.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the client's files");
    sql.write(statements.text);
    // Set before the password is written, while the file is still empty.
    options.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    options.write(QStringLiteral("[client]\npassword=%1\n").arg(g_server.password).toUtf8());
}

double runClient(const ClientFiles &f)
{
    QElapsedTimer t;
    t.start();
    QProcess client;
    client.setStandardInputFile(f.sql);
    // The defaults file has to be the first option, or the client rejects it.
    client.start(g_server.client,
                 {QStringLiteral("--defaults-file=") + f.options, QStringLiteral("-h127.0.0.1"),
                  QStringLiteral("-P") + g_server.port, QStringLiteral("-uruvo"),
                  QStringLiteral("--ssl-ca=") + g_server.ca, QStringLiteral("--ssl-verify-server-cert"),
                  QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("Tulokset")});
    // Waits up to ten minutes. A client that failed to start also ends up here.
    if (!client.waitForFinished(600000) || client.exitCode() != 0)
        throw std::runtime_error(client.readAllStandardError().toStdString());
    // Covers the start of the process and its login as well as the inserts.
    return t.nsecsElapsed() / 1e9;
}

double runOstrala(const Match &match, TulosYhteys &yhteys, int &rows)
{
    QElapsedTimer t;
    t.start();
    Sending kohde(yhteys);
    Lahetys(match).lahetaRyhmat(kAll, kohde);
    rows = kohde.rows;
    return t.nsecsElapsed() / 1e9;
}

// Each iteration sends the match once from the program and once through the
// client, in turns, so that both meet the same load of the machine.
void BM_SendSideBySide(benchmark::State &state)
{
    const auto match = fullMatch();
    ClientFiles files;
    writeClientFiles(*match, files);
    TulosYhteys yhteys;
    // Opened once before the loop, so the login is not part of the program's time.
    yhteys.avaa(settings(), QStringLiteral("ruvo"), g_server.password);
    double ostralaSeconds = 0, clientSeconds = 0;
    int64_t ostralaRows = 0, clientRows = 0;
    for (auto _ : state) {
        // Each sender starts from an empty table. Emptying it falls outside both stopwatches,
        // though the benchmark's own time includes it.
        emptyTable();
        int rows = 0;
        ostralaSeconds += runOstrala(*match, yhteys, rows);
        ostralaRows += rows;
        emptyTable();
        clientSeconds += runClient(files);
        clientRows += files.rows;
    }
    // Total rows over total seconds, not a mean of rates: four rounds of 8982 rows in 12 s give
    // 2994 rows/s.
    g_ostralaRate = double(ostralaRows) / ostralaSeconds;
    g_clientRate = double(clientRows) / clientSeconds;
    state.counters["rows"] = double(ostralaRows) / double(state.iterations());
    state.counters["ostrala_rows_per_s"] = g_ostralaRate;
    state.counters["client_rows_per_s"] = g_clientRate;
    state.counters["ratio"] = g_ostralaRate / g_clientRate;
}

// Real time is used because the work is mostly waiting for the server and the client process,
// which this process's CPU time would miss.
BENCHMARK(BM_SendSideBySide)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int rc = 0;
    // Exceptions thrown inside the benchmark arrive here too and become exit code 1.
    try {
        script("start");
        readState();
        benchmark::RunSpecifiedBenchmarks();
        if (g_ostralaRate > 0 && g_clientRate > 0)
            std::printf("Ostrala %.0f rows/s, mariadb client %.0f rows/s, ratio %.2f\n", g_ostralaRate, g_clientRate,
                        g_ostralaRate / g_clientRate);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    benchmark::Shutdown();
    // A separate try, so the server is told to stop even after a failed start or run; an earlier
    // error code is kept.
    try {
        script("stop");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    return rc;
}
