// Switching the competitor shown in Add/Edit Results: the picker's rule finds
// the slot and the show assigns the 200 edits, running the rules of every
// edit whose text changes. The two competitors differ in every count and
// shoot-off mark of all 20 disciplines, so each switch changes every edit.
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "common/fixtures.h"
#include "entry/tulostenlisays.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/controls.h"
#include "platform/errorbox.h"

namespace {

void BM_SwitchShownCompetitor(benchmark::State &state)
{
    auto match = NewMatch();
    CreateForms(*match); // the main window's creation empties the register
    for (int s = 1; s < MaxKilpailijat; ++s)
        AddCompetitor(*match, s, QStringLiteral("Sukunimi%1 Etunimi").arg(s, 3, 10, QLatin1Char('0')));
    for (int d = 0; d < LajiCount; ++d) {
        SetResult(match->kilpailija(1), d, 10, 9, 8, 7);
        SetResult(match->kilpailija(499), d, 1, 2, 3, 4);
        for (int n = 1; n <= 5; ++n) {
            match->kilpailija(1).f(n, d).set(QStringLiteral("a%1").arg(n));
            match->kilpailija(499).f(n, d).set(QStringLiteral("b%1").arg(n));
        }
    }
    Form1->TaytakilpailijaCombo1();
    TTulostenLisays *w = TulostenLisays;
    w->showModeless();
    const QString names[2] = {match->kilpailija(499).Nimi.text(), match->kilpailija(1).Nimi.text()};
    int i = 0;
    for (auto _ : state) {
        SetPickerText(w->TulostenLisaysComboBox1, names[i]);
        w->TulostenLisaysComboBox1Change();
        i ^= 1;
    }
    // Each switch must have shown the other competitor.
    if (w->edit(BBPR, TulosKentta::Yhteensa)->text() != (i ? QStringLiteral("10") : QStringLiteral("34"))
        || w->edit(ARP, TulosKentta::f5)->text() != (i ? QStringLiteral("b5") : QStringLiteral("a5")))
        state.SkipWithError("the competitors were not shown in turn");
    DestroyForms();
}
BENCHMARK(BM_SwitchShownCompetitor)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
