#pragma once
// The seven aggregates: builder, sort and list fill. One family for all seven,
// driven by the table of aggregates (AggrTieto).
#include "model/match.h"
#include "standings/viewsink.h"

// How the builder places the qualifying competitors in the table.
enum class AggrAsettelu {
    Rinnakkain, // entry s belongs to register slot s; gaps stay empty (BBP, SBP, Standing)
    Pakattu,    // entries 1, 2, 3, ... in slot order (FP, SBR, SBROS, BBR)
};

// How Yhteensa is formed.
enum class AggrSumma {
    Osumat,      // Kana + Sika + Kalkkuna + Passi of the entry
    Lajisummat,  // the sum of the stored discipline totals
};

// A discipline of an aggregate that is either fixed or the competitor's choice
// between the P and the C discipline (BBPP/BBPC, SBPP/SBPC).
constexpr int ValintaLaji = -1;

struct AggrTieto {
    TAggr aggr;
    const char *otsikko;        // header row text, "BBPAggr"
    int vaaditut[4];            // entered in all of these ...
    int vaaditutN;
    int pLaji, cLaji;           // ... and in one of these (-1: no choice)
    Boolean TKilpailija::*pValinta;   // the competitor's choices of the pair
    Boolean TKilpailija::*cValinta;
    int summatut[4];            // summed disciplines; ValintaLaji = the chosen one
    int summatutN;
    int talletetut[5];          // discipline totals copied into the entry
    int talletetutN;
    AggrSumma summa;
    AggrAsettelu asettelu;
    int sarakkeet[4];           // the discipline columns; ValintaLaji = "P/C"
    int sarakkeetN;

    bool valinnainen() const { return pLaji >= 0; }
    // The discipline total that a column (or a team's discipline) shows for an
    // entry: the P total when the entry's P choice is set, else the C total.
    int32_t lajiSumma(const TAggrKilpailija &e, int laji) const;
};

const AggrTieto &AggrTiedot(TAggr a);

// The list view of an aggregate: "BBPAggrRuutu" ...
QString AggrRuutu(TAggr a);

// Tyhjenna<A>AggrApu and the builder's clear: everything but Sijoitus and Maa.
void TyhjennaAggr(TAggrKilpailija &e);

// Plokkaa<A>Aggr: clears the table and fills it from register slots 1 to the
// last named slot below 500.
void PlokkaaAggr(Match &match, TAggr a);

// Jarjesta<A>Aggr: the exchange sort through entry 500, which is cleared after
// every exchange.
void JarjestaAggr(TAggrLista &lista);

// The cells of the row of an entry at position p.
ViewRow AggrRivi(const AggrTieto &t, const TAggrKilpailija &e, int p);

// Update<A>Aggr: builds and sorts the aggregate, numbers and shows it.
void UpdateAggr(Match &match, ViewSink &sink, TAggr a);
