#include "output/export.h"

#include <QFile>
#include <functional>
#include <vector>

#include "platform/ansi.h"
#include "platform/errors.h"

namespace {

QByteArray num(int32_t v) { return QByteArray::number(v); }
QByteArray quoted(const QByteArray &t) { return '"' + t + '"'; }

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

QByteArray trimmed(const QByteArray &t)
{
    int b = 0, e = int(t.size());
    while (b < e && isBlankOrControl(t[b]))
        ++b;
    while (e > b && isBlankOrControl(t[e - 1]))
        --e;
    return t.mid(b, e - b);
}

// Creates (or truncates) the file and writes every line with CR LF.
void writeLines(const QString &fileName, const std::vector<QByteArray> &lines)
{
    QFile file(fileName);
    auto fail = [&] {
        throw EInOutError(QStringLiteral("Cannot write file \"%1\": %2").arg(fileName, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail();
    for (const QByteArray &line : lines)
        if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
            fail();
    if (!file.flush())
        fail();
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail();
}

// The highest entry whose name is not empty, 0 when none. After a recompute
// the sort's exchange space holds no name, unless a full register ranked a
// 500th competitor (or a 100th team) there.
template <class Lista, class Name>
int highestEntry(const Lista &lista, Name name)
{
    for (int i = int(lista.size()) - 1; i >= 1; --i)
        if (!name(lista[size_t(i)]).isEmpty())
            return i;
    return 0;
}

// ---- discipline files ----

struct LajiColumn {
    const char *heading;
    // entry, the class field of the row
    std::function<QByteArray(const TLajiKilpailija &, const QByteArray &)> value;
};

const std::vector<LajiColumn> &lajiColumns()
{
    using E = TLajiKilpailija;
    using B = QByteArray;
    static const std::vector<LajiColumn> cols = {
        {"Category", [](const E &e, const B &) { return e.Sarja.bytes(); }},
        {"Sport ID", [](const E &e, const B &) { return e.ID.bytes(); }},
        {"Position", [](const E &e, const B &) { return num(e.Sijoitus); }},
        {"Last Name", [](const E &e, const B &) { return JaaNimi(e.Nimi.bytes()).first; }},
        {"First Name", [](const E &e, const B &) { return JaaNimi(e.Nimi.bytes()).second; }},
        {"Organization", [](const E &e, const B &) { return e.Seura.bytes(); }},
        {"Result", [](const E &e, const B &) { return num(e.Yhteensa); }},
        {"luokitus-1", [](const E &, const B &luokka) { return luokka; }},
        {"Chic-1", [](const E &e, const B &) { return num(e.Kana); }},
        {"Pig-1", [](const E &e, const B &) { return num(e.Sika); }},
        {"Turk-1", [](const E &e, const B &) { return num(e.Kalkkuna); }},
        {"Ram-1", [](const E &e, const B &) { return num(e.Passi); }},
        {"fin-1", [](const E &e, const B &) { return e.f1.bytes(); }},
        {"fin-2", [](const E &e, const B &) { return e.f2.bytes(); }},
        {"fin-3", [](const E &e, const B &) { return e.f3.bytes(); }},
        {"fin-4", [](const E &e, const B &) { return e.f4.bytes(); }},
        {"fin-5", [](const E &e, const B &) { return e.f5.bytes(); }},
    };
    return cols;
}

// ---- aggregate files ----

struct AggrColumn {
    QByteArray heading;
    std::function<QByteArray(const TAggrKilpailija &)> value;
};

struct AggrFile {
    TAggr aggr;
    const char *suffix;
    std::vector<std::pair<const char *, TLaji>> totals; // heading, discipline
};

const std::vector<AggrFile> &aggrFiles()
{
    static const std::vector<AggrFile> files = {
        {TAggr::BBP, "BBPAggr.csv", {{"bbpr-1", BBPR}, {"bbpp-1", BBPP}, {"bbps-1", BBPS}, {"bbpu-1", BBPU}}},
        {TAggr::SBP, "SBPAggr.csv", {{"sbpr-1", SBPR}, {"sbpp-1", SBPP}, {"sbps-1", SBPS}, {"sbpu-1", SBPU}}},
        {TAggr::FP, "FPAggr.csv", {{"fpp-1", FPP}, {"fppas-1", FPPAS}}},
        {TAggr::SBR, "SBRAggr.csv", {{"sbrs-1", SBRS}, {"sbrl-2", SBRL}}},
        {TAggr::SBROS, "SBROSAggr.csv", {{"sbrsos-1", SBRSOS}, {"sbrlos-2", SBRLOS}}},
        {TAggr::BBR, "BBRAggr.csv", {{"bbrs-1", BBRS}, {"bbrh-1", BBRH}}},
        {TAggr::Standing, "StandAggr.csv", {{"bbps-1", BBPS}, {"sbps-1", SBPS}, {"fpp-1", FPP}, {"fppas-1", FPPAS}}},
    };
    return files;
}

std::vector<AggrColumn> aggrColumns(TAggr aggr)
{
    using E = TAggrKilpailija;
    std::vector<AggrColumn> cols = {
        {"Category", [](const E &) { return QByteArray("Y"); }},
        {"Position", [](const E &e) { return num(e.Sijoitus); }},
        {"Last name", [](const E &e) { return quoted(JaaNimi(e.Nimi.bytes()).first); }},
        {"Fist Name", [](const E &e) { return quoted(JaaNimi(e.Nimi.bytes()).second); }},
        {"Sport ID", [](const E &e) { return quoted(e.ID.bytes()); }},
        {"Organization", [](const E &e) { return quoted(Ansi::encode(e.Seura)); }},
    };
    for (const AggrFile &f : aggrFiles())
        if (f.aggr == aggr)
            for (const auto &[heading, laji] : f.totals)
                cols.push_back({heading, [laji = laji](const E &e) { return num(e.LajiYhteensa[size_t(laji)]); }});
    const std::pair<const char *, int32_t E::*> tail[] = {
        {"Result", &E::Yhteensa}, {"chic-1", &E::Kana}, {"pig-1", &E::Sika}, {"turk-1", &E::Kalkkuna}, {"ram-1", &E::Passi}};
    for (const auto &[heading, field] : tail)
        cols.push_back({heading, [field = field](const E &e) { return num(e.*field); }});
    return cols;
}

// ---- team files ----

struct JoukkueColumn {
    const char *heading;
    std::function<QByteArray(const TNelilajiJoukkue &, int)> value;
};

const std::vector<JoukkueColumn> &joukkueColumns()
{
    using E = TNelilajiJoukkue;
    static const std::vector<JoukkueColumn> cols = {
        {"Category", [](const E &, int) { return QByteArray("YJ"); }},
        {"team_members",
         [](const E &e, int) {
             return e.JKilpailijaID1.bytes() + ", " + e.JKilpailijaID2.bytes() + ", " + e.JKilpailijaID3.bytes();
         }},
        {"team_name", [](const E &e, int) { return JoukkueenNayttoNimi(e.JoukkNimi.bytes()); }},
        {"position", [](const E &, int k) { return num(k); }},
        {"organization", [](const E &e, int) { return JoukkueenNayttoNimi(e.JoukkNimi.bytes()); }},
        {"result", [](const E &e, int) { return num(e.Yhteensa[4]); }},
    };
    return cols;
}

template <class Cols, class Fn>
QByteArray joined(const Cols &cols, Fn value)
{
    QByteArray line;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i)
            line += ';';
        line += value(cols[i]);
    }
    return line;
}

struct TeamFile {
    TJoukkueRyhma ryhma;
    const char *suffix;
};
const TeamFile kTeamFiles[] = {
    {TJoukkueRyhma::FP, "FPTeams.csv"},   {TJoukkueRyhma::SBR, "SBRTeams.csv"}, {TJoukkueRyhma::BBR, "BBRTeams.csv"},
    {TJoukkueRyhma::Stand, "StandTeams.csv"}, {TJoukkueRyhma::SBP, "SBPTeams.csv"}, {TJoukkueRyhma::BBP, "BBPTeams.csv"},
};

// The discipline files in the order they are written.
const TLaji kLajiFiles[] = {BBPR, BBPP, BBPS, BBPU, SBPR, SBPP, SBPS, SBPU, FPP,
                            FPPAS, SBRS, SBRSOS, SBRLOS, SBRL, BBRS, BBRH, APP, ARP};

} // namespace

std::pair<QByteArray, QByteArray> JaaNimi(const QByteArray &nimi)
{
    const int p = int(nimi.indexOf(' ')) + 1; // 1-based, 0 when none
    const QByteArray surname = p > 0 ? nimi.left(p) : QByteArray();
    const QByteArray first = nimi.mid(p > 0 ? p - 1 : 0);
    return {trimmed(surname), trimmed(first)};
}

QByteArray JoukkueenNayttoNimi(const QByteArray &joukkNimi)
{
    const int blank = int(joukkNimi.indexOf(' '));
    return blank < 0 ? joukkNimi : joukkNimi.left(blank);
}

void VieLaji(const TLajiLista &lista, const QString &fileName, const QStringList &labels)
{
    const int n = highestEntry(lista, [](const TLajiKilpailija &e) { return e.Nimi; });
    if (n == 0)
        return;
    const auto &cols = lajiColumns();
    std::vector<QByteArray> lines;
    lines.push_back(joined(cols, [](const LajiColumn &c) { return QByteArray(c.heading); }));
    auto row = [&](const TLajiKilpailija &e, const QByteArray &luokka) {
        lines.push_back(joined(cols, [&](const LajiColumn &c) { return c.value(e, luokka); }));
    };
    if (labels.isEmpty()) {
        for (int i = 1; i <= n; ++i)
            row(lista[size_t(i)], QByteArray());
    } else {
        for (int i = 1; i <= 3; ++i)
            row(lista[size_t(i)], QByteArray());
        for (const QString &label : labels) {
            const QByteArray l = Ansi::encode(label);
            for (int i = 4; i <= n; ++i)
                if (lista[size_t(i)].Luokka.bytes() == l)
                    row(lista[size_t(i)], l);
        }
    }
    writeLines(fileName, lines);
}

void VieAggr(const TAggrLista &lista, TAggr aggr, const QString &fileName)
{
    if (lista[1].Nimi.isEmpty())
        return;
    const std::vector<AggrColumn> cols = aggrColumns(aggr);
    std::vector<QByteArray> lines;
    lines.push_back(joined(cols, [](const AggrColumn &c) { return quoted(c.heading); }));
    const int n = highestEntry(lista, [](const TAggrKilpailija &e) { return e.Nimi; });
    for (int i = 1; i <= n; ++i) {
        const TAggrKilpailija &e = lista[size_t(i)];
        if (!e.Nimi.isEmpty())
            lines.push_back(joined(cols, [&](const AggrColumn &c) { return c.value(e); }));
    }
    writeLines(fileName, lines);
}

void VieJoukkue(const TJoukkueLista &lista, const QString &fileName)
{
    if (lista[1].JoukkNimi.isEmpty())
        return;
    const auto &cols = joukkueColumns();
    std::vector<QByteArray> lines;
    lines.push_back(joined(cols, [](const JoukkueColumn &c) { return QByteArray(c.heading); }));
    const int n = highestEntry(lista, [](const TNelilajiJoukkue &e) { return e.JoukkNimi; });
    for (int k = 1; k <= n; ++k)
        lines.push_back(joined(cols, [&](const JoukkueColumn &c) { return c.value(lista[size_t(k)], k); }));
    writeLines(fileName, lines);
}

QStringList VientiTiedostot()
{
    QStringList out;
    for (TLaji d : kLajiFiles)
        out << LajiKoodi(d) + QStringLiteral(".csv");
    for (const AggrFile &f : aggrFiles())
        out << QString::fromLatin1(f.suffix);
    for (const TeamFile &t : kTeamFiles)
        out << QString::fromLatin1(t.suffix);
    return out;
}

void VieTulokset(const Match &match, const QString &base)
{
    for (TLaji d : kLajiFiles)
        VieLaji(match.lista(d), base + LajiKoodi(d) + QStringLiteral(".csv"), LuokkaLohkot(d));
    for (const AggrFile &f : aggrFiles())
        VieAggr(match.aggrLista(f.aggr), f.aggr, base + QString::fromLatin1(f.suffix));
    for (const TeamFile &t : kTeamFiles)
        VieJoukkue(match.joukkueLista(t.ryhma), base + QString::fromLatin1(t.suffix));
}
