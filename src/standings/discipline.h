#pragma once
// Discipline standings: collection, automatic classes, ranking and the list
// fill of the discipline's view.
#include "model/match.h"
#include "standings/viewsink.h"

// The list view of discipline d: "BBPRRuutu" ...
QString LajiRuutu(int d);

// Update<D>: collects, classes and sorts discipline d, numbers the rows and
// fills its view.
void UpdateLaji(Match &match, ViewSink &sink, int d);
