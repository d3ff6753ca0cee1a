#pragma once
// The seven aggregates: builder, sort and list fill.
#include "model/match.h"
#include "standings/viewsink.h"

// The list view of an aggregate: "BBPAggrRuutu" ...
QString AggrRuutu(TAggr a);

// Update<A>Aggr: builds and sorts the aggregate, numbers and shows it.
void UpdateAggr(Match &match, ViewSink &sink, TAggr a);
