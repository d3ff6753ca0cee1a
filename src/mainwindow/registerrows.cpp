#include "mainwindow/registerrows.h"

void UpdateKilpailijaruutu(Match &, ViewSink &sink) { sink.clear(QStringLiteral("KilpailijaView")); }
void SorttaaKilpailijaViewi(ViewSink &) {}
void UpdateKilpailunTiedot(Match &, ViewSink &sink) { sink.clear(QStringLiteral("Kilpailijalista")); }
