/*
 * Builds, ranks and shows the lists that combine several disciplines per competitor. What differs
 * between the aggregates sits in the rows of kAggr, which the shared functions read. UpdateAggr()
 * runs the whole path: PlokkaaAggr() refills the match's table from the register, JarjestaAggr()
 * sorts it in place, and AggrRivi() makes a view row of each named entry. An empty Nimi marks an
 * unused entry, and the last entry of the table is kept as exchange space for the sort.
 */
#include "standings/aggregates.h"

#include "platform/intconv.h"

namespace {

constexpr int V = ValintaLaji;
constexpr auto R = AggrAsettelu::Rinnakkain;
constexpr auto P = AggrAsettelu::Pakattu;
constexpr auto O = AggrSumma::Osumat;
constexpr auto L = AggrSumma::Lajisummat;

// In TAggr order.
const AggrTieto kAggr[AggrCount] = {
    {TAggr::BBP, "BBPAggr", {BBPR, BBPS, BBPU}, 3, BBPP, BBPC, &TKilpailija::BBPPAggr, &TKilpailija::BBPCAggr,
     {BBPR, V, BBPS, BBPU}, 4, {BBPR, BBPC, BBPP, BBPS, BBPU}, 5, O, R, {V, BBPR, BBPS, BBPU}, 4},
    {TAggr::FP, "FPAggr", {FPP, FPPAS}, 2, -1, -1, nullptr, nullptr,
     {FPP, FPPAS}, 2, {FPP, FPPAS}, 2, L, P, {FPP, FPPAS}, 2},
    {TAggr::SBP, "SBPAggr", {SBPR, SBPS, SBPU}, 3, SBPP, SBPC, &TKilpailija::SBPPAggr, &TKilpailija::SBPCAggr,
     {SBPR, V, SBPS, SBPU}, 4, {SBPR, SBPC, SBPP, SBPS, SBPU}, 5, O, R, {V, SBPR, SBPS, SBPU}, 4},
    {TAggr::Standing, "StandingAggr", {BBPS, SBPS, FPP, FPPAS}, 4, -1, -1, nullptr, nullptr,
     {BBPS, SBPS, FPP, FPPAS}, 4, {BBPS, SBPS, FPP, FPPAS}, 4, O, R, {BBPS, SBPS, FPP, FPPAS}, 4},
    {TAggr::SBR, "SBRAggr", {SBRS, SBRL}, 2, -1, -1, nullptr, nullptr,
     {SBRL, SBRS}, 2, {SBRS, SBRL}, 2, L, P, {SBRL, SBRS}, 2},
    {TAggr::SBROS, "SBROSAggr", {SBRLOS, SBRSOS}, 2, -1, -1, nullptr, nullptr,
     {SBRLOS, SBRSOS}, 2, {SBRLOS, SBRSOS}, 2, L, P, {SBRLOS, SBRSOS}, 2},
    {TAggr::BBR, "BBRAggr", {BBRS, BBRH}, 2, -1, -1, nullptr, nullptr,
     {BBRH, BBRS}, 2, {BBRS, BBRH}, 2, L, P, {BBRH, BBRS}, 2},
};

// Goes by entry in the disciplines, not by results, so a zero total still qualifies. BBPAggr needs
// BBPR, BBPS and BBPU plus either BBPP or BBPC. The valinnainen() test must come first, since
// pLaji and cLaji are -1 without a choice and would index outside the array.
bool qualifies(const AggrTieto &t, const TKilpailija &k)
{
    for (int i = 0; i < t.vaaditutN; ++i)
        if (!k.Osallistuu[t.vaaditut[i]])
            return false;
    return !t.valinnainen() || k.Osallistuu[t.pLaji] || k.Osallistuu[t.cLaji];
}

// Fills entry e from competitor k, summing the chosen discipline `valittu` in
// place of ValintaLaji.
void fill(const AggrTieto &t, TAggrKilpailija &e, const TKilpailija &k, int valittu)
{
    e.Kilpnumero = k.Kilpnumero;
    e.Nimi = k.Nimi;
    e.ID = k.ID;
    e.Seura = k.Seura.text();
    // Totals not listed in talletetut keep the zero left by TyhjennaAggr().
    for (int i = 0; i < t.talletetutN; ++i)
        e.LajiYhteensa[size_t(t.talletetut[i])] = k.Yhteensa[t.talletetut[i]];
    if (t.valinnainen()) {
        e.PAggr = k.*t.pValinta != 0;
        e.CAggr = k.*t.cValinta != 0;
    }

    int32_t kana = 0, sika = 0, kalkkuna = 0, passi = 0, yhteensa = 0;
    for (int i = 0; i < t.summatutN; ++i) {
        // The -1 passed for an aggregate without a choice never becomes an index, because the
        // summatut of those rows hold no ValintaLaji.
        const int d = t.summatut[i] == ValintaLaji ? valittu : t.summatut[i];
        kana = CheckedAdd(kana, k.Kana[d]);
        sika = CheckedAdd(sika, k.Sika[d]);
        kalkkuna = CheckedAdd(kalkkuna, k.Kalkkuna[d]);
        passi = CheckedAdd(passi, k.Passi[d]);
        // Here the total comes from the stored discipline totals, not the four hit counts: 30 in
        // FPP and 28 in FPPAS give 58 whatever the counts add up to.
        if (t.summa == AggrSumma::Lajisummat)
            yhteensa = CheckedAdd(yhteensa, k.Yhteensa[d]);
    }
    if (t.summa == AggrSumma::Osumat)
        yhteensa = CheckedAdd(CheckedAdd(CheckedAdd(kana, sika), kalkkuna), passi);
    e.Kana = kana;
    e.Sika = sika;
    e.Kalkkuna = kalkkuna;
    e.Passi = passi;
    e.Yhteensa = yhteensa;
}

// Entry j ranks above entry i. Kana is never compared.
bool ranksAbove(const TAggrKilpailija &j, const TAggrKilpailija &i)
{
    if (j.Yhteensa != i.Yhteensa)
        return j.Yhteensa > i.Yhteensa;
    if (j.Passi != i.Passi)
        return j.Passi > i.Passi;
    if (j.Kalkkuna != i.Kalkkuna)
        return j.Kalkkuna > i.Kalkkuna;
    // A full tie gives false in both directions, so tied entries are not exchanged with each
    // other.
    return j.Sika > i.Sika;
}

// The last named entry (slot) below 500, or 1.
template <class Named>
int lastNamed(Named named)
{
    // The step comes before the test, so slot 500 is never looked at. A result of 1 does not prove
    // that entry 1 is named.
    int n = MaxKilpailijat;
    do
        --n;
    while (!named(n) && n != 1);
    return n;
}

} // namespace

// The lookup is by position, so a row placed out of TAggr order would be served for the wrong
// aggregate.
const AggrTieto &AggrTiedot(TAggr a) { return kAggr[int(a)]; }

int32_t AggrTieto::lajiSumma(const TAggrKilpailija &e, int laji) const
{
    // The choice is resolved per entry, so one "P/C" column can show the P discipline for one
    // competitor and the C discipline for the next.
    if (laji == ValintaLaji)
        laji = e.PAggr ? pLaji : cLaji;
    return e.LajiYhteensa[size_t(laji)];
}

QString AggrRuutu(TAggr a) { return QLatin1String(kAggr[int(a)].otsikko) + QStringLiteral("Ruutu"); }

void TyhjennaAggr(TAggrKilpailija &e)
{
    e.Kilpnumero = 0;
    e.Nimi.clear();
    e.ID.clear();
    e.Seura.clear();
    e.Kana = e.Sika = e.Kalkkuna = e.Passi = e.Yhteensa = 0;
    e.LajiYhteensa = {};
    e.CAggr = false;
    e.PAggr = false;
}

void PlokkaaAggr(Match &match, TAggr a)
{
    const AggrTieto &t = kAggr[int(a)];
    TAggrLista &lista = match.aggrLista(a);
    for (int i = 1; i <= MaxKilpailijat; ++i)
        TyhjennaAggr(lista[size_t(i)]);

    const int n = lastNamed([&](int s) { return !match.kilpailija(s).Nimi.isEmpty(); });
    int k = 1;
    for (int s = 1; s <= n; ++s) {
        const TKilpailija &kilp = match.kilpailija(s);
        if (!qualifies(t, kilp))
            continue;
        // If slots 1 and 3 qualify, Rinnakkain fills entries 1 and 3 and leaves 2 empty, while
        // Pakattu fills 1 and 2. k moves on only in the packed case.
        TAggrKilpailija &e = lista[size_t(t.asettelu == AggrAsettelu::Rinnakkain ? s : k++)];
        if (!t.valinnainen()) {
            fill(t, e, kilp, -1);
            continue;
        }
        // The P variant first; a C choice then fills the entry again and
        // replaces the P sums. With neither choice the entry stays empty.
        if (kilp.*t.pValinta)
            fill(t, e, kilp, t.pLaji);
        if (kilp.*t.cValinta)
            fill(t, e, kilp, t.cLaji);
    }
}

void JarjestaAggr(TAggrLista &lista)
{
    const int n = lastNamed([&](int e) { return !lista[size_t(e)].Nimi.isEmpty(); });
    TAggrKilpailija *const t = lista.data();
    // The spare entry belongs to the table itself; n is at most 499, so it never takes part in the
    // ranking.
    TAggrKilpailija &apu = t[MaxKilpailijat];
    // After each pass of i, entry i holds the best of the entries from i to n. The order of ties
    // can change: totals 90 (first), 90 (second), 95 end as 95, 90 (second), 90 (first).
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (ranksAbove(t[j], t[i])) {
                // Vaihda<A>Aggr, then Tyhjenna<A>AggrApu.
                apu = t[i];
                t[i] = t[j];
                t[j] = apu;
                TyhjennaAggr(apu);
            }
}

ViewRow AggrRivi(const AggrTieto &t, const TAggrKilpailija &e, int p)
{
    ViewRow row;
    // Four leading cells and five sums make the nine; BBPAggr adds four discipline columns for 13.
    row.reserve(9 + t.sarakkeetN);
    row << QString() << QString::number(p) << e.Nimi.text() << e.Seura;
    for (int i = 0; i < t.sarakkeetN; ++i)
        row << QString::number(t.lajiSumma(e, t.sarakkeet[i]));
    row << QString::number(e.Yhteensa) << QString::number(e.Kana) << QString::number(e.Sika)
        << QString::number(e.Kalkkuna) << QString::number(e.Passi);
    return row;
}

void UpdateAggr(Match &match, ViewSink &sink, TAggr a)
{
    const AggrTieto &t = kAggr[int(a)];
    const QString ruutu = AggrRuutu(a);
    sink.clear(ruutu);

    PlokkaaAggr(match, a);
    TAggrLista &lista = match.aggrLista(a);
    JarjestaAggr(lista);

    sink.addRow(ruutu, {QLatin1String(t.otsikko)});
    const int n = lastNamed([&](int e) { return !lista[size_t(e)].Nimi.isEmpty(); });
    int p = 1;
    for (int i = 1; i <= n; ++i) {
        TAggrKilpailija &e = lista[size_t(i)];
        // A named entry with zero sums ties with an empty one and is not moved ahead of it, so
        // gaps can remain between names. They use up no position.
        if (e.Nimi.isEmpty())
            continue;
        // Positions follow the sorted order alone, so tied entries get consecutive numbers, not a
        // shared one.
        e.Sijoitus = p;
        sink.addRow(ruutu, AggrRivi(t, e, p));
        ++p;
    }
}
