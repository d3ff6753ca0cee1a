#pragma once
// Discipline standings: collection, automatic classes, ranking and the list
// fill of the discipline's view. One family for all 20 disciplines, driven by
// the discipline table.
#include "model/match.h"
#include "standings/ranking.h"
#include "standings/viewsink.h"

// The list view of discipline d: "BBPRRuutu" ...
QString LajiRuutu(int d);

// Plokkaa<D>: clears the table of discipline d and copies into it, packed
// from entry 1 in slot order, every named register slot entered in d.
void PlokkaaLaji(Match &match, int d);

// Luokittele<D>: gives each entry whose class is exactly "Eiluok" the class of
// the band its total falls in. Nothing for the air disciplines.
void LuokitteleLaji(Match &match, int d);

// Jarjesta<D>: the exchange sort into ranking order. Entries are exchanged
// through entry 500, which is cleared afterwards but for its Sijoitus, Ase,
// Malli and Kaliiperi. When all 500 entries hold a competitor, the unused
// entry 0 is the exchange space instead, and all 500 are ranked.
void JarjestaLaji(TLajiLista &lista);

// The 17 cells of a data row of a discipline view; air disciplines leave the
// caliber cell empty.
ViewRow LajiRivi(const TLajiKilpailija &e, bool kaliiperi);

// Update<D>: collects, classes and sorts discipline d, numbers the rows, writes
// the positions into Sijoitus and fills its view.
void UpdateLaji(Match &match, ViewSink &sink, int d);
