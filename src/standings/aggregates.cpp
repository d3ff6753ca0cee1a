#include "standings/aggregates.h"

QString AggrRuutu(TAggr a)
{
    static const char *const names[AggrCount] = {"BBPAggrRuutu", "FPAggrRuutu", "SBPAggrRuutu",
                                                 "StandingAggrRuutu", "SBRAggrRuutu", "SBROSAggrRuutu",
                                                 "BBRAggrRuutu"};
    return QString::fromLatin1(names[int(a)]);
}

void UpdateAggr(Match &, ViewSink &sink, TAggr a) { sink.clear(AggrRuutu(a)); }
