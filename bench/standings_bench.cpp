// The 20 discipline standings of a full register: 499 competitors entered in
// every discipline, with many equal totals and shoot-off marks.
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/errorbox.h"
#include "standings/discipline.h"

namespace {

void fillRegister(Match &match)
{
    Match *m = &match;
    m->TyhjennaKilpRekisteri();
    m->shots(TLajiRyhma::BBP) = 60;
    const char *classes[] = {"Int", "A", "B", "Eiluok", "Master"};
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int s = 1; s < MaxKilpailijat; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, QStringLiteral("Sukunimi%1 Etunimi").arg(s));
        k.Seura.set(QStringLiteral("Seura %1").arg(s % 40));
        k.ID.set(QStringLiteral("FIN%1").arg(s));
        k.Sarja.set(QStringLiteral("Y"));
        for (int d = 0; d < LajiCount; ++d) {
            // Ten animals of each kind: totals 0..40, few distinct values.
            SetResult(k, d, int(next(11)), int(next(11)), int(next(11)), int(next(11)));
            if (d < LuokkaLajiCount)
                k.Luokka[d].set(QString::fromLatin1(classes[next(d >= BBRS ? 5 : 4)]));
            k.Ase(d).set(QStringLiteral("Ase %1").arg(s % 17));
            k.Malli(d).set(QStringLiteral("Malli %1").arg(s % 13));
            if (k.hasKaliiperi(d))
                k.Kaliiperi(d).set(QStringLiteral(".44"));
            if (next(4) == 0) {
                k.f(1, d).set(QString::number(next(12)));
                if (next(2) == 0)
                    k.f(2, d).set(QString::number(next(12)));
            }
        }
    }
}

std::unique_ptr<Match> fullRegister()
{
    auto m = NewMatch();
    fillRegister(*m);
    return m;
}

// (a) The 20 table rebuilds without views.
void BM_DisciplineTables(benchmark::State &state)
{
    const auto m = fullRegister();
    NullSink sink;
    for (auto _ : state)
        for (int d = 0; d < LajiCount; ++d)
            UpdateLaji(*m, sink, d);
}
BENCHMARK(BM_DisciplineTables)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// (b) The 20 list fills into the main window's views.
void BM_DisciplineViews(benchmark::State &state)
{
    const auto m = NewMatch();
    CreateForms(*m); // the main window starts with an empty register
    fillRegister(*m);
    for (auto _ : state) {
        for (int d = 0; d < LajiCount; ++d)
            UpdateLaji(*m, *Form1, d);
        Form1->flushRows();
    }
    DestroyForms();
}
BENCHMARK(BM_DisciplineViews)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
