/*
 * Turns the standings into semicolon-separated text files, one per discipline, aggregate and team
 * group. For each kind of file a column table pairs a heading with a function that appends the
 * value, so the heading line and the data rows come from the same list and stay aligned. The text
 * is built whole in memory, in the ANSI code page, and then written in one go. The standings are
 * taken as they stand, so the recompute has to run before the export.
 */
#include "output/export.h"

#include <QFile>
#include <charconv>
#include <functional>
#include <vector>

#include "platform/ansi.h"
#include "platform/errors.h"

namespace {

// The longest value, -2147483648, takes 11 characters, so the buffer always suffices and the
// result needs no error check. The digits carry no grouping and do not depend on the locale.
void putNum(QByteArray &o, int32_t v)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    o.append(buf, r.ptr - buf);
}
template <int N>
void putText(QByteArray &o, const FixedText<N> &t) { o.append(t.data, t.length()); }
void putQuoted(QByteArray &o, const QByteArray &t)
{
    o += '"';
    o += t;
    o += '"';
}

// The cast matters where char is signed: a letter such as Ä has a code above 127, would compare as
// negative and be trimmed away as a blank.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

QByteArray trimmed(const QByteArray &t)
{
    int b = 0, e = int(t.size());
    while (b < e && isBlankOrControl(t[b]))
        ++b;
    // The bound b stops this loop when the text was all blanks, which gives an empty result.
    while (e > b && isBlankOrControl(t[e - 1]))
        --e;
    return t.mid(b, e - b);
}

// Creates (or truncates) the file and writes its content.
void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    // Reads the error text at the moment of failure and always throws, so the code after a call to
    // it is not reached.
    auto fail = [&] {
        throw EInOutError(QStringLiteral("Cannot write file \"%1\": %2").arg(fileName, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail();
    // write may only fill the buffer; the flush brings out errors such as a full disk while they
    // can still be reported.
    if (file.write(content) != content.size() || !file.flush())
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
    // The size counts the unused element 0, so a list of 501 starts at 500. Gaps below the highest
    // name are included: names at 1 and 3 give 3.
    for (int i = int(lista.size()) - 1; i >= 1; --i)
        if (!name(lista[size_t(i)]).isEmpty())
            return i;
    return 0;
}

// ---- discipline files ----

struct LajiColumn {
    const char *heading;
    // Appends the entry's value; luokka is the row's class field.
    void (*value)(QByteArray &o, const TLajiKilpailija &e, const QByteArray &luokka);
};

// Values go out unquoted and in the code page bytes the records already hold. The class comes from
// the caller rather than from e.Luokka, which lets the first three rows leave it empty.
const std::vector<LajiColumn> &lajiColumns()
{
    using E = TLajiKilpailija;
    using B = QByteArray;
    static const std::vector<LajiColumn> cols = {
        {"Category", [](B &o, const E &e, const B &) { putText(o, e.Sarja); }},
        {"Sport ID", [](B &o, const E &e, const B &) { putText(o, e.ID); }},
        {"Position", [](B &o, const E &e, const B &) { putNum(o, e.Sijoitus); }},
        {"Last Name", [](B &o, const E &e, const B &) { o += JaaNimi(e.Nimi.bytes()).first; }},
        {"First Name", [](B &o, const E &e, const B &) { o += JaaNimi(e.Nimi.bytes()).second; }},
        {"Organization", [](B &o, const E &e, const B &) { putText(o, e.Seura); }},
        {"Result", [](B &o, const E &e, const B &) { putNum(o, e.Yhteensa); }},
        {"luokitus-1", [](B &o, const E &, const B &luokka) { o += luokka; }},
        {"Chic-1", [](B &o, const E &e, const B &) { putNum(o, e.Kana); }},
        {"Pig-1", [](B &o, const E &e, const B &) { putNum(o, e.Sika); }},
        {"Turk-1", [](B &o, const E &e, const B &) { putNum(o, e.Kalkkuna); }},
        {"Ram-1", [](B &o, const E &e, const B &) { putNum(o, e.Passi); }},
        {"fin-1", [](B &o, const E &e, const B &) { putText(o, e.f1); }},
        {"fin-2", [](B &o, const E &e, const B &) { putText(o, e.f2); }},
        {"fin-3", [](B &o, const E &e, const B &) { putText(o, e.f3); }},
        {"fin-4", [](B &o, const E &e, const B &) { putText(o, e.f4); }},
        {"fin-5", [](B &o, const E &e, const B &) { putText(o, e.f5); }},
    };
    return cols;
}

// ---- aggregate files ----

struct AggrColumn {
    // A std::function is needed here because the total columns capture their discipline; the other
    // two column types manage with plain function pointers.
    QByteArray heading;
    std::function<void(QByteArray &o, const TAggrKilpailija &e)> value;
};

struct AggrFile {
    TAggr aggr;
    const char *suffix;
    std::vector<std::pair<const char *, TLaji>> totals; // heading, discipline
};

// The order here is the order of writing and differs from the order of TAggr, so entries are found
// by their aggr value and not by index.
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

// The columns are six fixed ones, the aggregate's discipline totals, then five sums: FP with two
// disciplines gets 13 columns, BBP with four gets 15.
std::vector<AggrColumn> aggrColumns(const AggrFile &file)
{
    using E = TAggrKilpailija;
    using B = QByteArray;
    std::vector<AggrColumn> cols = {
        {"Category", [](B &o, const E &) { o += 'Y'; }},
        {"Position", [](B &o, const E &e) { putNum(o, e.Sijoitus); }},
        {"Last name", [](B &o, const E &e) { putQuoted(o, JaaNimi(e.Nimi.bytes()).first); }},
        {"Fist Name", [](B &o, const E &e) { putQuoted(o, JaaNimi(e.Nimi.bytes()).second); }},
        {"Sport ID", [](B &o, const E &e) { putQuoted(o, e.ID.bytes()); }},
        {"Organization", [](B &o, const E &e) { putQuoted(o, Ansi::encode(e.Seura)); }},
    };
    // The discipline is copied into the function, which outlives this loop.
    for (const auto &[heading, laji] : file.totals)
        cols.push_back({heading, [laji = laji](B &o, const E &e) { putNum(o, e.LajiYhteensa[size_t(laji)]); }});
    const std::pair<const char *, int32_t E::*> tail[] = {
        {"Result", &E::Yhteensa}, {"chic-1", &E::Kana}, {"pig-1", &E::Sika}, {"turk-1", &E::Kalkkuna}, {"ram-1", &E::Passi}};
    for (const auto &[heading, field] : tail)
        cols.push_back({heading, [field = field](B &o, const E &e) { putNum(o, e.*field); }});
    return cols;
}

// ---- team files ----

struct JoukkueColumn {
    const char *heading;
    // Appends the value of the k-th row's team.
    void (*value)(QByteArray &o, const TNelilajiJoukkue &e, int k);
};

const std::vector<JoukkueColumn> &joukkueColumns()
{
    using E = TNelilajiJoukkue;
    using B = QByteArray;
    // The position is the row number k and not the entry's Sijoitus. The result is element 4 of
    // Yhteensa, the team sum.
    static const std::vector<JoukkueColumn> cols = {
        {"Category", [](B &o, const E &, int) { o += "YJ"; }},
        {"team_members",
         [](B &o, const E &e, int) {
             // The three member IDs share one field, so they are joined by a comma and a blank
             // instead of the field separator.
             putText(o, e.JKilpailijaID1);
             o += ", ";
             putText(o, e.JKilpailijaID2);
             o += ", ";
             putText(o, e.JKilpailijaID3);
         }},
        {"team_name", [](B &o, const E &e, int) { o += JoukkueenNayttoNimi(e.JoukkNimi.bytes()); }},
        {"position", [](B &o, const E &, int k) { putNum(o, k); }},
        {"organization", [](B &o, const E &e, int) { o += JoukkueenNayttoNimi(e.JoukkNimi.bytes()); }},
        {"result", [](B &o, const E &e, int) { putNum(o, e.Yhteensa[4]); }},
    };
    return cols;
}

// A file's text: lines of fields joined by ";", each line ended by CR LF.
class Lines {
public:
    // The callback appends its field straight to the text, after any separator. An empty field
    // still keeps its place between separators, so later columns do not shift.
    template <class Cols, class Fn>
    void add(const Cols &cols, Fn put)
    {
        for (size_t i = 0; i < cols.size(); ++i) {
            if (i)
                m_text += ';';
            put(cols[i]);
        }
        m_text += "\r\n";
    }
    QByteArray &text() { return m_text; }

private:
    QByteArray m_text;
};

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

// All seven TAggr values have an entry, so the fallback serves only a value outside the enum.
const AggrFile &aggrFile(TAggr aggr)
{
    for (const AggrFile &f : aggrFiles())
        if (f.aggr == aggr)
            return f;
    return aggrFiles().front();
}

} // namespace

// Splits at the first blank, and both halves include it until they are trimmed. "Doe John Paul"
// has p = 4, giving "Doe " and " John Paul", so the result is "Doe" and "John Paul". A name
// without a blank goes whole into the second part and leaves the surname empty.
std::pair<QByteArray, QByteArray> JaaNimi(const QByteArray &nimi)
{
    const int p = int(nimi.indexOf(' ')) + 1; // 1-based, 0 when none
    const QByteArray surname = p > 0 ? nimi.left(p) : QByteArray();
    const QByteArray first = nimi.mid(p > 0 ? p - 1 : 0);
    return {trimmed(surname), trimmed(first)};
}

// Drops the group from a team key: "Club BBP" becomes "Club". A key without a blank, such as one
// whose name alone fills the ten characters, is returned whole.
QByteArray JoukkueenNayttoNimi(const QByteArray &joukkNimi)
{
    const int blank = int(joukkNimi.indexOf(' '));
    return blank < 0 ? joukkNimi : joukkNimi.left(blank);
}

void VieLaji(const TLajiLista &lista, const QString &fileName, const QStringList &labels)
{
    const int n = highestEntry(lista, [](const TLajiKilpailija &e) { return e.Nimi; });
    // Without a named entry no file is written, and one left by an earlier export stays as it is.
    if (n == 0)
        return;
    const auto &cols = lajiColumns();
    Lines lines;
    lines.text().reserve(128 * (n + 4));
    lines.add(cols, [&](const LajiColumn &c) { lines.text() += c.heading; });
    auto row = [&](const TLajiKilpailija &e, const QByteArray &luokka) {
        lines.add(cols, [&](const LajiColumn &c) { c.value(lines.text(), e, luokka); });
    };
    // No class blocks, as for the air disciplines: the entries go out in ranked order.
    if (labels.isEmpty()) {
        for (int i = 1; i <= n; ++i)
            row(lista[size_t(i)], QByteArray());
    } else {
        // The three leading rows stand apart from the classes. They are written whatever n is; the
        // list has 501 elements, so the indexes are valid.
        for (int i = 1; i <= 3; ++i)
            row(lista[size_t(i)], QByteArray());
        // From entry 4 on, rows are grouped by class in label order and keep their ranking within
        // a block. With classes B, Int and A at 4, 5 and 6, the rows come out as 5, 6, 4. An entry
        // is written only when its class equals a label byte for byte, hence the encoding first.
        for (const QString &label : labels) {
            const QByteArray l = Ansi::encode(label);
            for (int i = 4; i <= n; ++i)
                if (lista[size_t(i)].Luokka.bytes() == l)
                    row(lista[size_t(i)], l);
        }
    }
    writeFile(fileName, lines.text());
}

void VieAggr(const TAggrLista &lista, TAggr aggr, const QString &fileName)
{
    // Entry 1 decides alone whether there is a file, unlike VieLaji, which looks for a name
    // anywhere in the list.
    if (lista[1].Nimi.isEmpty())
        return;
    const std::vector<AggrColumn> cols = aggrColumns(aggrFile(aggr));
    Lines lines;
    lines.add(cols, [&](const AggrColumn &c) { putQuoted(lines.text(), c.heading); });
    const int n = highestEntry(lista, [](const TAggrKilpailija &e) { return e.Nimi; });
    lines.text().reserve(128 * (n + 1));
    for (int i = 1; i <= n; ++i) {
        const TAggrKilpailija &e = lista[size_t(i)];
        // Unnamed entries below n are left out, so the rows can be fewer than n.
        if (!e.Nimi.isEmpty())
            lines.add(cols, [&](const AggrColumn &c) { c.value(lines.text(), e); });
    }
    writeFile(fileName, lines.text());
}

void VieJoukkue(const TJoukkueLista &lista, const QString &fileName)
{
    if (lista[1].JoukkNimi.isEmpty())
        return;
    const auto &cols = joukkueColumns();
    Lines lines;
    lines.add(cols, [&](const JoukkueColumn &c) { lines.text() += c.heading; });
    const int n = highestEntry(lista, [](const TNelilajiJoukkue &e) { return e.JoukkNimi; });
    // Each index up to n gets a row, which keeps the written position equal to the place in the
    // list.
    for (int k = 1; k <= n; ++k)
        lines.add(cols, [&](const JoukkueColumn &c) { c.value(lines.text(), lista[size_t(k)], k); });
    writeFile(fileName, lines.text());
}

// Lists the names in the order VieTulokset uses, from the same three tables: 18 discipline, 7
// aggregate and 6 team files. Names appear even when the standings are empty and the export would
// write no such file.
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

// The base is put directly in front of each name, so it must carry the folder and any separator.
// The first file that cannot be written ends the export with an exception; the files before it
// remain.
void VieTulokset(const Match &match, const QString &base)
{
    for (TLaji d : kLajiFiles)
        VieLaji(match.lista(d), base + LajiKoodi(d) + QStringLiteral(".csv"), LuokkaLohkot(d));
    for (const AggrFile &f : aggrFiles())
        VieAggr(match.aggrLista(f.aggr), f.aggr, base + QString::fromLatin1(f.suffix));
    for (const TeamFile &t : kTeamFiles)
        VieJoukkue(match.joukkueLista(t.ryhma), base + QString::fromLatin1(t.suffix));
}
