#include "standings/discipline.h"

QString LajiRuutu(int d) { return LajiKoodi(d) + QStringLiteral("Ruutu"); }

void UpdateLaji(Match &, ViewSink &sink, int d)
{
    sink.clear(LajiRuutu(d));
    sink.addRow(LajiRuutu(d), {LajiKoodi(d)});
}
