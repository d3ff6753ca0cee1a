#pragma once
// The six team standings: builder and sort. One family for all six, driven by
// the table of groups (JoukkueTieto).
#include "model/match.h"

struct JoukkueTieto {
    TJoukkueRyhma ryhma;
    const char *jlaji;   // the exact JLaji of the group's teams: "BBP" ...
    TAggr aggr;          // the aggregate the members are looked up in
    int lajit[4];        // Laji1Yhteensa.. from these; ValintaLaji = P or C by choice
    int lajitN;
};

const JoukkueTieto &JoukkueTiedot(TJoukkueRyhma r);

// Plokkaa<G>Joukkue: clears the table and copies into it, from entry 1 in
// register order, every team whose JLaji is exactly the group's text, with
// each member's values from the last aggregate entry of his name.
void PlokkaaJoukkue(Match &match, TJoukkueRyhma r);

// Jarjesta<G>Joukkue: the exchange sort through entry 100, whose Sijoitus and
// texts are emptied after every exchange. When entry 100 itself holds a team
// (the group has 100 of them), the unused entry 0 is the exchange space and
// all 100 are ranked.
void JarjestaJoukkue(TJoukkueLista &lista);
void JarjestaJoukkue(Match &match, TJoukkueRyhma r);
