#pragma once
// The register view, its sort by name and the match summary.
#include <QString>

#include "model/match.h"
#include "standings/viewsink.h"

// The disciplines column of a competitor: the word of each discipline entered,
// each followed by a blank, in the column's own order (FP after BBP, SBRSOS
// before SBRLOS).
QString LajitTeksti(const TKilpailija &k);

// KilpailijaView: one row per slot in use (Kilpnumero not 0), in slot order.
void UpdateKilpailijaruutu(Match &match, ViewSink &sink);
// Sorts KilpailijaView by name with VertaaKilpailijaViewi.
void SorttaaKilpailijaViewi(ViewSink &sink);
// The register view's comparison: the locale-aware comparison of two names.
int VertaaKilpailijaViewi(const QString &nimi1, const QString &nimi2);
// Kilpailijalista: the five lines of the match summary.
void UpdateKilpailunTiedot(Match &match, ViewSink &sink);
