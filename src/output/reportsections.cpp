/*
 * Prints the standings report section by section onto a TBaseReport. Tulosta walks the fixed table
 * from TulosteOsiot and hands the chosen sections to TulostaOsio, which prints the title, calls
 * the routine for the section's kind and closes the page. Those routines set the tab stops, print
 * the headings and then fill one tab cell after another, so a row must print a cell for every
 * column, even an empty one. The lists are read from entry 1 in the order they are stored; nothing
 * is sorted here. Printing teams also writes their places back into the match.
 */
#include "output/reportsections.h"

#include "model/disciplines.h"
#include "output/reportcolumns.h"
#include "platform/intconv.h"
#include "platform/shortdate.h"

namespace {

// Fillers for the fields a section does not use. They equal the real value BBP, so osio.laji must
// be looked at before aggr or ryhma is read.
constexpr TAggr NoAggr = TAggr::BBP;
constexpr TJoukkueRyhma NoRyhma = TJoukkueRyhma::BBP;

TulosteOsio laji(int n, const char *box, int d, bool labelChecks = false)
{
    return {n, box, LajiTieto(d).title, OsioLaji::Laji, d, NoAggr, NoRyhma, labelChecks};
}
TulosteOsio ilma(int n, const char *box, int d)
{
    return {n, box, LajiTieto(d).title, OsioLaji::Ilma, d, NoAggr, NoRyhma, false};
}
TulosteOsio aggr(int n, const char *box, const char *title, TAggr a)
{
    // d is -1 here and for teams, as these sections have no single discipline; it must not reach a
    // lookup by discipline.
    return {n, box, title, OsioLaji::Aggr, -1, a, NoRyhma, false};
}
TulosteOsio joukkue(int n, const char *box, const char *title, TJoukkueRyhma r)
{
    return {n, box, title, OsioLaji::Joukkue, -1, NoAggr, r, false};
}

// Page-full rule.
void sivuTaynna(TBaseReport &r)
{
    // Called before the NewLine that starts a row, so the row that no longer fits becomes the
    // first one on the new page.
    if (r.LineNum() > SivunRivit)
        r.NewPage();
}

template <class Row>
void tulostaRivi(TBaseReport &r, const std::vector<ReportColumn<Row>> &columns, const Row &row)
{
    // Bold is switched on for one cell and off again at once, so it does not spill into the next
    // column.
    for (const ReportColumn<Row> &c : columns) {
        if (c.bold)
            r.Bold = true;
        r.PrintTab(c.value(row));
        if (c.bold)
            r.Bold = false;
    }
}

void asetaSarakkeet(TBaseReport &r, const std::vector<TabColumn> &tabs)
{
    // The stops of the previous section go first, or its columns would mix with the new ones. All
    // stops are set before the first heading is printed, since the headings already use them.
    r.ClearTabs();
    for (const TabColumn &t : tabs)
        r.SetTab(t.pos, t.justify, t.width, 0, 0, 0);
    for (const TabColumn &t : tabs)
        r.PrintTab(t.heading);
}

template <class Row>
std::vector<TabColumn> tabsOf(const std::vector<ReportColumn<Row>> &columns)
{
    std::vector<TabColumn> tabs;
    tabs.reserve(columns.size());
    for (const auto &c : columns)
        tabs.push_back(c.tab);
    return tabs;
}

// The highest entry with a name, 0 when none. The sort's exchange space holds
// no name after a recompute, unless a full register ranked a 500th competitor
// there.
template <class Lista>
int viimeinenNimetty(const Lista &lista)
{
    // The search runs down from the top, so gaps below the last name are counted: names at 1, 2
    // and 5 give 5.
    for (int i = MaxKilpailijat; i >= 1; --i)
        if (!lista[size_t(i)].Nimi.isEmpty())
            return i;
    return 0;
}

void tulostaLaji(TBaseReport &r, const Match &m, const TulosteOsio &osio)
{
    const auto &columns = LajiSarakkeet(LajinAsettelu(osio.d));
    asetaSarakkeet(r, tabsOf(columns));
    const TLajiLista &lista = m.lista(osio.d);
    // The first three entries are printed ahead of the class blocks whatever their class, and also
    // when they are empty.
    for (int i = 1; i <= 3; ++i) {
        r.NewLine();
        tulostaRivi(r, columns, lista[size_t(i)]);
    }
    for (const QString &label : LuokkaLohkot(osio.d)) {
        // The label is put into the type of the entry's class field, so that both sides of the
        // comparison below have the same form.
        FixedText<6> luokka;
        luokka.set(label);
        r.NewLine();
        // Only a section with luokkaTarkistus set, which is FPP in the table below, tests for a
        // full page before a label, and not before "Int". In the others the test comes with the
        // rows.
        if (osio.luokkaTarkistus && label != QLatin1String("Int") && r.LineNum() > SivunRivit) {
            r.NewPage();
            // The label goes on the first line under the new page's header.
            r.NewLine();
        }
        r.PrintTab(label);
        // Starts at 4 because entries 1 to 3 are already printed. The list is scanned anew for
        // each label, so rows keep their list order within a block, and an entry whose class
        // matches no label is left out.
        for (int k = 4; k <= MaxKilpailijat; ++k) {
            const TLajiKilpailija &e = lista[size_t(k)];
            if (!(e.Luokka == luokka))
                continue;
            sivuTaynna(r);
            r.NewLine();
            tulostaRivi(r, columns, e);
        }
    }
}

void tulostaIlma(TBaseReport &r, const Match &m, const TulosteOsio &osio)
{
    const auto &columns = LajiSarakkeet(LajiAsettelu::Air);
    asetaSarakkeet(r, tabsOf(columns));
    const TLajiLista &lista = m.lista(osio.d);
    // An unnamed entry below the last name still gets its line here, while tulostaAggr skips such
    // entries.
    const int n = viimeinenNimetty(lista);
    for (int i = 1; i <= n; ++i) {
        sivuTaynna(r);
        r.NewLine();
        tulostaRivi(r, columns, lista[size_t(i)]);
    }
}

void tulostaAggr(TBaseReport &r, const Match &m, const TulosteOsio &osio)
{
    const auto &columns = AggrSarakkeet(osio.aggr);
    asetaSarakkeet(r, tabsOf(columns));
    const TAggrLista &lista = m.aggrLista(osio.aggr);
    const int n = viimeinenNimetty(lista);
    for (int i = 1; i <= n; ++i) {
        const TAggrKilpailija &e = lista[size_t(i)];
        if (e.Nimi.isEmpty())
            continue;
        sivuTaynna(r);
        r.NewLine();
        tulostaRivi(r, columns, e);
    }
}

void tulostaJasen(TBaseReport &r, const JoukkueAsettelu &a, const TNelilajiJoukkue &t, int m)
{
    // The caller must have filled the first two cells, with place and team or with blanks, so that
    // the name lands in the third lead column.
    r.PrintTab(t.JKilpailija(m).text());
    for (const JoukkueColumn &c : a.values) {
        if (c.total)
            r.Bold = true;
        r.PrintTab(QString::number(c.value(t, m)));
        if (c.total)
            r.Bold = false;
    }
}

void tulostaJoukkue(TBaseReport &r, Match &m, const TulosteOsio &osio)
{
    const JoukkueAsettelu &a = JoukkueSarakkeet(osio.ryhma);
    std::vector<TabColumn> tabs = a.lead;
    for (const JoukkueColumn &c : a.values)
        tabs.push_back(c.tab);
    asetaSarakkeet(r, tabs);
    TJoukkueLista &lista = m.joukkueLista(osio.ryhma);
    int n = 0;
    // Counting stops at the first entry without a name, so teams after a gap are not printed. The
    // bound is tested first and keeps n + 1 within MaxJoukkueet.
    while (n < MaxJoukkueet && !lista[size_t(n + 1)].JoukkNimi.isEmpty())
        ++n;
    // The blanks push the dashes to the right, toward the value columns; the line is printed as
    // plain text and not through the tabs.
    static const QString viiva = QString(85, u' ') + QString(84, u'-');
    for (int k = 1; k <= n; ++k) {
        TNelilajiJoukkue &t = lista[size_t(k)];
        // Tested once per team and not between its lines, so this rule does not split the three
        // members, the dashes and the sum line, which may run past SivunRivit.
        sivuTaynna(r);
        r.NewLine();
        // The place is stored in the match's own list, which is why this routine takes a Match
        // that is not const.
        t.Sijoitus = k;
        r.Bold = true;
        r.PrintTab(QString::number(k));
        r.Bold = false;
        r.PrintTab(JoukkueenNimi(t.JoukkNimi));
        tulostaJasen(r, a, t, 1);
        for (int j = 2; j <= 3; ++j) {
            r.NewLine();
            r.PrintTab(QString());
            r.PrintTab(QString());
            tulostaJasen(r, a, t, j);
        }
        r.NewLine();
        r.Print(viiva);
        r.NewLine();
        // Three empty cells step over the lead columns, so the sums fall under the values they add
        // up.
        for (int i = 0; i < 3; ++i)
            r.PrintTab(QString());
        for (const JoukkueColumn &c : a.values) {
            if (c.total) {
                r.Bold = true;
                r.PrintTab(QString::number(t.Yhteensa[4]));
                r.Bold = false;
            } else {
                // Members with 120, 110 and 95 give 325 here, while the total column above takes
                // its stored value from index 4, past the members at 1 to 3.
                r.PrintTab(QString::number(CheckedAdd(CheckedAdd(c.value(t, 1), c.value(t, 2)), c.value(t, 3))));
            }
        }
        r.NewLine();
    }
}

QString pvm(const QDate &d) { return d.isValid() ? DateToStr(d) : QString(); }

} // namespace

const std::array<TulosteOsio, TulosteOsioCount> &TulosteOsiot()
{
    // The table order is the print order. A list longer than TulosteOsioCount does not compile,
    // but a shorter one leaves default entries at the end, so the count must change together with
    // the rows.
    static const std::array<TulosteOsio, TulosteOsioCount> osiot = {
        laji(1, "FPPCheckBox16", FPP, true),
        laji(2, "FPPASCheckBox17", FPPAS),
        ilma(3, "APP", APP),
        ilma(4, "ARP", ARP),
        laji(5, "BBPPCheckBox3", BBPP),
        laji(6, "BBPRCheckBox1", BBPR),
        laji(7, "BBPSCheckBox4", BBPS),
        laji(8, "BBPUCheckBox5", BBPU),
        laji(9, "BBPCCheckBox2", BBPC),
        laji(10, "SBRLOS", SBRLOS),
        laji(11, "SBRSOS", SBRSOS),
        laji(12, "SBRLCheckBox15", SBRL),
        laji(13, "SBRSCheckBox14", SBRS),
        laji(14, "BBRHCheckBox12", BBRH),
        laji(15, "BBRSCheckBox11", BBRS),
        laji(16, "SBPPCheckBox3", SBPP),
        laji(17, "SBPRCheckBox1", SBPR),
        laji(18, "SBPSCheckBox4", SBPS),
        laji(19, "SBPUCheckBox5", SBPU),
        laji(20, "SBPCCheckBox2", SBPC),
        aggr(21, "FPAggrCheckBox18", "Field Pistol Aggregate", TAggr::FP),
        aggr(22, "BBPAggrCheckBox19", "Big Bore Pistol Aggregate", TAggr::BBP),
        aggr(23, "SBPAggrCheckBox6", "Small Bore Pistol Aggregate", TAggr::SBP),
        aggr(24, "StandAggrCheckBox1", "Standing Aggregate", TAggr::Standing),
        aggr(25, "SBRAggrCheckBox21", "Small Bore Rifle Aggregate", TAggr::SBR),
        aggr(26, "SBROSAggr", "Small Bore Rifle Open Sight Aggregate", TAggr::SBROS),
        aggr(27, "BBRAggrCheckBox13", "Big Bore Rifle Aggregate", TAggr::BBR),
        joukkue(28, "BBPJoukkueCheckBox1", "Big Bore Pistol Teams", TJoukkueRyhma::BBP),
        joukkue(29, "SBPJoukkueCheckBox1", "Small Bore Pistol Teams", TJoukkueRyhma::SBP),
        joukkue(30, "FPJoukkueCheckBox1", "Field Pistol Teams", TJoukkueRyhma::FP),
        joukkue(31, "SBRJoukkueCheckBox1", "Small Bore Rifle Teams", TJoukkueRyhma::SBR),
        joukkue(32, "BBRJoukkueCheckBox1", "Big Bore Rifle Teams", TJoukkueRyhma::BBR),
        joukkue(33, "StandJoukkueCheckBox1", "Standing Teams", TJoukkueRyhma::Stand),
    };
    return osiot;
}

void TulostaOsio(TBaseReport &r, Match &match, const TulosteOsio &osio)
{
    // The title goes 0.2 in below the page header, which stands at 0.4 in. The two line feeds
    // leave an empty line before the column headings.
    r.GotoXY(0.2, 0.6);
    r.Print(QString::fromLatin1(osio.otsikko));
    r.NewLine();
    r.NewLine();
    switch (osio.laji) {
    case OsioLaji::Laji:
        tulostaLaji(r, match, osio);
        break;
    case OsioLaji::Ilma:
        tulostaIlma(r, match, osio);
        break;
    case OsioLaji::Aggr:
        tulostaAggr(r, match, osio);
        break;
    case OsioLaji::Joukkue:
        tulostaJoukkue(r, match, osio);
        break;
    }
    // Each section closes its own page, so the next one starts on a fresh one.
    r.NewPage();
}

void Tulosta(TBaseReport &report, Match &match, const std::function<bool(int numero)> &valittu)
{
    // The callback is asked section by section in table order. An empty one selects nothing;
    // calling it without the test would throw.
    for (const TulosteOsio &osio : TulosteOsiot())
        if (valittu && valittu(osio.numero))
            TulostaOsio(report, match, osio);
}

QString OtsikonKilpailu(const Match &match)
{
    // An invalid date becomes an empty text but the dash stays, so a match without dates ends in "
    // - ".
    return match.JSeura + u' ' + match.Paikka + u' ' + pvm(match.Alkupvm) + QStringLiteral(" - ") + pvm(match.LoppuPvm);
}

QString OtsikonAika(const QDateTime &nyt)
{
    const QDate d = nyt.date();
    const QTime t = nyt.time();
    // The numbers are not padded with zeros: five past nine and seven seconds prints as 9:5:7.
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(d.day())
        .arg(d.month())
        .arg(d.year())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

void TulostaSivunOtsikko(TBaseReport &r, const Match &match, const QDateTime &nyt)
{
    // No other code here sets a font, so what is printed after the header keeps this one. The time
    // is passed in, so the caller decides whether the pages show the same moment.
    r.SetFont(QStringLiteral("Arial"), 10.0);
    r.NewLine();
    r.GotoXY(0.2, 0.4);
    r.Print(OtsikonKilpailu(match));
    r.GotoXY(6.9, 0.4);
    r.Print(OtsikonAika(nyt));
}

QString JoukkueenNimi(const FixedText<10> &joukkNimi)
{
    const QByteArray b = joukkNimi.bytes();
    // The key is cut before it is decoded: "ABC 2" gives "ABC", a key without a blank stays whole,
    // and one that starts with a blank gives an empty name.
    const int blank = int(b.indexOf(' '));
    return Ansi::decode(blank < 0 ? b : b.left(blank));
}
