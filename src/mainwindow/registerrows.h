#pragma once
// The register view, its sort by name and the match summary.
#include "model/match.h"
#include "standings/viewsink.h"

void UpdateKilpailijaruutu(Match &match, ViewSink &sink);
void SorttaaKilpailijaViewi(ViewSink &sink);
void UpdateKilpailunTiedot(Match &match, ViewSink &sink);
