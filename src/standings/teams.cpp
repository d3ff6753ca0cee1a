/*
 * Builds and ranks the team tables of the six groups from one table of group data. PlokkaaJoukkue
 * copies a group's teams out of the register, fetches each member's results from the group's
 * aggregate list and adds up the team sums; JarjestaJoukkue then sorts by those sums. The
 * aggregate list must therefore be up to date before the build, and the build must precede the
 * sort. In the per-member arrays index 1 to 3 is the member and index 4 the team.
 */
#include "standings/teams.h"

#include <cstring>

#include "platform/intconv.h"
#include "standings/aggregates.h"

namespace {

constexpr int V = ValintaLaji;

// In TJoukkueRyhma order.
const JoukkueTieto kRyhmat[JoukkueRyhmaCount] = {
    {TJoukkueRyhma::BBP, "BBP", TAggr::BBP, {BBPR, V, BBPS, BBPU}, 4},
    {TJoukkueRyhma::FP, "FP", TAggr::FP, {FPP, FPPAS}, 2},
    {TJoukkueRyhma::SBP, "SBP", TAggr::SBP, {SBPR, V, SBPS, SBPU}, 4},
    {TJoukkueRyhma::SBR, "SBR", TAggr::SBR, {SBRL, SBRS}, 2},
    {TJoukkueRyhma::BBR, "BBR", TAggr::BBR, {BBRH, BBRS}, 2},
    {TJoukkueRyhma::Stand, "Stand", TAggr::Standing, {BBPS, SBPS, FPP, FPPAS}, 4},
};

// The lengths are compared first, so a longer text that merely starts with s does not match; case
// counts too.
template <int N>
bool equalsAscii(const FixedText<N> &t, const char *s)
{
    const size_t n = std::strlen(s);
    return size_t(t.length()) == n && std::memcmp(t.data, s, n) == 0;
}

void clearTexts(TNelilajiJoukkue &e)
{
    e.JoukkNimi.clear();
    e.JLaji.clear();
    for (int m = 1; m <= 3; ++m) {
        e.JKilpailija(m).clear();
        e.JKilpailijaID(m).clear();
    }
}

void clearAll(TNelilajiJoukkue &e)
{
    e.Sijoitus = 0;
    clearTexts(e);
    for (int i = 0; i <= 4; ++i)
        e.Kana[i] = e.Sika[i] = e.Kalkkuna[i] = e.Passi[i] = e.Yhteensa[i] = 0;
    for (int k = 1; k <= 4; ++k)
        for (int m = 0; m <= 3; ++m)
            e.LajiYhteensa(k, m) = 0;
}

// Adds members 1 to 3; v[0] is not read and v[4] is where the caller puts the result. {0, 50, 40,
// 30, 0} gives 120.
int32_t teamSum(const int32_t (&v)[5])
{
    return CheckedAdd(CheckedAdd(v[1], v[2]), v[3]);
}

// Team j ranks above team i. Kana[4] is never compared.
bool ranksAbove(const TNelilajiJoukkue &j, const TNelilajiJoukkue &i)
{
    // Total first, then Passi, Kalkkuna and Sika. With all four equal the result is false both
    // ways, so the sort leaves such a pair alone.
    if (j.Yhteensa[4] != i.Yhteensa[4])
        return j.Yhteensa[4] > i.Yhteensa[4];
    if (j.Passi[4] != i.Passi[4])
        return j.Passi[4] > i.Passi[4];
    if (j.Kalkkuna[4] != i.Kalkkuna[4])
        return j.Kalkkuna[4] > i.Kalkkuna[4];
    return j.Sika[4] > i.Sika[4];
}

} // namespace

const JoukkueTieto &JoukkueTiedot(TJoukkueRyhma r) { return kRyhmat[int(r)]; }

void PlokkaaJoukkue(Match &match, TJoukkueRyhma r)
{
    const JoukkueTieto &t = kRyhmat[int(r)];
    const AggrTieto &at = AggrTiedot(t.aggr);
    const TAggrLista &aggr = match.aggrLista(t.aggr);
    TJoukkueLista &lista = match.joukkueLista(r);
    for (int i = 1; i <= MaxJoukkueet; ++i)
        clearAll(lista[size_t(i)]);

    // k is the next free entry. It grows on a match and so never passes s, which keeps it within
    // the table.
    int k = 1;
    for (int s = 1; s <= MaxJoukkueet; ++s) {
        const TJoukkue &j = match.joukkue(s);
        if (!equalsAscii(j.JLaji, t.jlaji))
            continue;
        TNelilajiJoukkue &e = lista[size_t(k)];
        e.Sijoitus = j.Sijoitus;
        e.JoukkNimi = j.JoukkNimi;
        e.JLaji = j.JLaji;
        e.JKilpailija1 = j.JKilpailija1;
        e.JKilpailija2 = j.JKilpailija2;
        e.JKilpailija3 = j.JKilpailija3;
        e.JKilpailijaID1 = j.JKilpailijaID1;
        e.JKilpailijaID2 = j.JKilpailijaID2;
        e.JKilpailijaID3 = j.JKilpailijaID3;

        // Every matching entry overwrites the earlier ones: the last match wins.
        for (int a = 1; a <= MaxKilpailijat; ++a) {
            const TAggrKilpailija &ae = aggr[size_t(a)];
            for (int m = 1; m <= 3; ++m) {
                // A member found in the aggregate list gets the ID from there; one not found keeps
                // the register's ID and the zeros set by clearAll.
                if (!(ae.Nimi == e.JKilpailija(m)))
                    continue;
                e.JKilpailijaID(m) = ae.ID;
                e.Kana[m] = ae.Kana;
                e.Sika[m] = ae.Sika;
                e.Kalkkuna[m] = ae.Kalkkuna;
                e.Passi[m] = ae.Passi;
                e.Yhteensa[m] = ae.Yhteensa;
                // lajit counts from 0, LajiYhteensa from 1. A group with two disciplines, such as
                // FP, leaves rows 3 and 4 at zero.
                for (int l = 0; l < t.lajitN; ++l)
                    e.LajiYhteensa(l + 1, m) = at.lajiSumma(ae, t.lajit[l]);
            }
        }

        e.Kana[4] = teamSum(e.Kana);
        e.Sika[4] = teamSum(e.Sika);
        e.Kalkkuna[4] = teamSum(e.Kalkkuna);
        e.Passi[4] = teamSum(e.Passi);
        e.Yhteensa[4] = teamSum(e.Yhteensa);
        ++k;
    }
}

void JarjestaJoukkue(TJoukkueLista &lista)
{
    // Finds the last used entry, relying on the table being packed from 1. With 7 teams n stops at
    // 7; with none it stops at 1 and the loops below do nothing.
    int n = MaxJoukkueet;
    size_t vaihto = MaxJoukkueet;
    if (lista[MaxJoukkueet].JoukkNimi.isEmpty()) {
        do
            --n;
        while (lista[size_t(n)].JoukkNimi.isEmpty() && n != 1);
    } else {
        vaihto = 0;
    }

    TNelilajiJoukkue &apu = lista[vaihto];
    // After pass i, entry i holds the best of entries i to n. Equal teams may change order: totals
    // 10, 10, 20 exchange entries 1 and 3, which puts the former first team behind the second.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (ranksAbove(lista[size_t(j)], lista[size_t(i)])) {
                // Vaihda<G>Joukkue, then Tyhjenna<G>JoukkueApu.
                apu = lista[size_t(i)];
                lista[size_t(i)] = lista[size_t(j)];
                lista[size_t(j)] = apu;
                // The emptied name also keeps entry 100 counting as unused when the table is
                // sorted again. Its scores stay behind from the last exchange.
                apu.Sijoitus = 0;
                clearTexts(apu);
            }
}

void JarjestaJoukkue(Match &match, TJoukkueRyhma r) { JarjestaJoukkue(match.joukkueLista(r)); }
