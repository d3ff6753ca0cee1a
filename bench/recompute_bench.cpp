// The full recompute (all 42 steps) of a full match into the main window's
// list views: 499 competitors entered in every discipline and a full team
// register. The register holds 100 teams, so "99 teams in a group" is run once
// per group (99 teams of that group and one of another), besides a register
// spread over all six groups.
#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/errorbox.h"
#include "standings/aggregates.h"
#include "standings/teams.h"

namespace {

QString nimi(int s) { return QStringLiteral("Sukunimi%1 Etunimi").arg(s); }

// Fills the register of m (after the main window's creation has reset it).
void fullMatch(Match *m, int ryhma)
{
    const char *pistol[] = {"Int", "A", "B", "Eiluok"};
    const char *rifle[] = {"Int", "Master", "A", "B", "Eiluok"};
    for (int s = 1; s < MaxKilpailijat; ++s) {
        TKilpailija &k = AddCompetitor(*m, s, nimi(s));
        k.Seura.set(QStringLiteral("Seura %1").arg(s % 40));
        k.Maa.set(QStringLiteral("FIN"));
        k.ID.set(QStringLiteral("FIN%1").arg(s));
        k.Sarja.set(QStringLiteral("Y"));
        for (int d = 0; d < LajiCount; ++d) {
            const int v = (s * 7 + d * 13) % 11;
            SetResult(k, d, v, (s + d) % 10, (s * 3 + d) % 10, (s * 5 + d) % 10);
            if (d < LuokkaLajiCount)
                k.Luokka[d].set(QLatin1String(d >= BBRS ? rifle[s % 5] : pistol[s % 4]));
            k.Ase(d).set(QStringLiteral("Ase"));
            k.Malli(d).set(QStringLiteral("Malli"));
            if (s % 9 == 0)
                k.f(1, d).set(QStringLiteral("1"));
        }
        const bool c = s % 3 == 0;
        k.BBPPAggr = k.SBPPAggr = !c;
        k.BBPCAggr = k.SBPCAggr = c;
    }
    for (int t = 1; t <= MaxJoukkueet; ++t) {
        const int r = ryhma < 0 ? t % JoukkueRyhmaCount
                                : (t < MaxJoukkueet ? ryhma : (ryhma + 1) % JoukkueRyhmaCount);
        const QString jlaji = QLatin1String(JoukkueTiedot(TJoukkueRyhma(r)).jlaji);
        TJoukkue &j = m->joukkue(t);
        j.JoukkNimi.set(QStringLiteral("J%1 ").arg(t) + jlaji);
        j.JLaji.set(jlaji);
        j.JKilpailija1.set(nimi(t));
        j.JKilpailija2.set(nimi(t + 150));
        j.JKilpailija3.set(nimi(t + 300));
    }
}

int teamCount(const Match &m, int ryhma)
{
    const TJoukkueLista &l = m.joukkueLista(TJoukkueRyhma(ryhma < 0 ? 0 : ryhma));
    int n = 0;
    for (int e = 1; e <= MaxJoukkueet; ++e)
        n += !l[size_t(e)].JoukkNimi.isEmpty();
    return n;
}

// Arg: the group of 99 teams, or -1 for teams spread over the six groups.
void BM_FullRecompute(benchmark::State &state)
{
    auto match = NewMatch();
    CreateForms(*match);
    fullMatch(match.get(), int(state.range(0)));
    Form1->show();
    QApplication::processEvents();
    for (auto _ : state) {
        Form1->UpdateClick();
        QApplication::processEvents();
    }
    state.counters["bbpr_rows"] = Form1->listView(QStringLiteral("BBPRRuutu"))->topLevelItemCount();
    state.counters["bbpaggr_rows"] = Form1->listView(QStringLiteral("BBPAggrRuutu"))->topLevelItemCount();
    state.counters["teams_in_group"] = teamCount(*match, int(state.range(0)));
    DestroyForms();
}
BENCHMARK(BM_FullRecompute)
    ->ArgName("teams99")
    ->DenseRange(-1, JoukkueRyhmaCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The aggregate and team steps alone, without views.
void BM_AggregatesAndTeams(benchmark::State &state)
{
    auto match = NewMatch();
    fullMatch(match.get(), int(state.range(0)));
    NullSink sink;
    for (auto _ : state) {
        for (int a = 0; a < AggrCount; ++a)
            UpdateAggr(*match, sink, TAggr(a));
        for (int r = 0; r < JoukkueRyhmaCount; ++r) {
            PlokkaaJoukkue(*match, TJoukkueRyhma(r));
            JarjestaJoukkue(*match, TJoukkueRyhma(r));
        }
    }
}
BENCHMARK(BM_AggregatesAndTeams)
    ->ArgName("teams99")
    ->Arg(-1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
