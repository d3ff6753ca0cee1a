// Exporting a full match: 18 discipline files of 499 entries, 7 aggregates of
// 499 and 6 team files of 99 teams.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "common/fixtures.h"
#include "output/export.h"

namespace {

// Ranked lists are written straight into a match, with no register and no recompute, so the timing
// covers the export of ready tables. fullTables fills the discipline, aggregate and team lists
// from slot 1, leaving slot 0 as NewMatch made it. BM_ExportFullMatch builds that match once
// before its loop, and every iteration hands the same base path in a temporary directory to
// VieTulokset.
std::unique_ptr<Match> fullTables()
{
    auto m = NewMatch();
    const char *classes[] = {"Int", "A", "B", "Master"};
    for (int d = 0; d < LajiCount; ++d) {
        TLajiLista &l = m->lista(d);
        for (int i = 1; i < MaxKilpailijat; ++i) {
            TLajiKilpailija &e = l[size_t(i)];
            e.Nimi.set(QStringLiteral("Sukunimi%1 Etunimi").arg(i));
            e.Seura.set(QStringLiteral("Seura %1").arg(i % 40));
            e.ID.set(QStringLiteral("FIN%1").arg(i));
            e.Sarja.set(QStringLiteral("Y"));
            // Master is the last class, so the modulus of 3 keeps it out of the disciplines before
            // BBRS.
            if (d < LuokkaLajiCount)
                e.Luokka.set(QString::fromLatin1(classes[i % (d >= BBRS ? 4 : 3)]));
            // Falls as the rank number grows, so totals agree with placings: 40 at rank 1, 39 from
            // rank 13, 2 at rank 499.
            e.Yhteensa = 40 - i / 13;
            e.Sijoitus = i;
            e.f1.set(QStringLiteral("1"));
        }
    }
    for (int a = 0; a < AggrCount; ++a)
        for (int i = 1; i < MaxKilpailijat; ++i) {
            TAggrKilpailija &e = m->aggrLista(TAggr(a))[size_t(i)];
            e.Nimi.set(QStringLiteral("Sukunimi%1 Etunimi").arg(i));
            e.Seura = QStringLiteral("Seura");
            e.Sijoitus = i;
            e.Yhteensa = 160 - i / 4;
        }
    for (int r = 0; r < JoukkueRyhmaCount; ++r)
        for (int i = 1; i < MaxJoukkueet; ++i) {
            TNelilajiJoukkue &t = m->joukkueLista(TJoukkueRyhma(r))[size_t(i)];
            t.JoukkNimi.set(QStringLiteral("Team%1 BBP").arg(i));
            t.Yhteensa[4] = 300 - i;
        }
    return m;
}

void BM_ExportFullMatch(benchmark::State &state)
{
    const auto match = fullTables();
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/kisa");
    for (auto _ : state)
        VieTulokset(*match, base);
}
BENCHMARK(BM_ExportFullMatch)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

