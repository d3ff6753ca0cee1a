// The save and the load of the four match files for a full match (499
// competitors, 100 teams), the load without the recompute.
// Run: ./bench/matchfiles_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "matchfiles/fullmatch.h"
#include "matchfiles/matchfiles.h"
#include "platform/shortdate.h"

namespace {

void BM_SaveMatchFiles(benchmark::State &state)
{
    ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
    QTemporaryDir dir;
    auto match = fullmatch::FullMatch();
    const QStringList summary = {QStringLiteral("Club: HäMAS"), QStringLiteral("Place: Hämeenlinna")};
    const QString name = dir.filePath(QStringLiteral("kisa.vkt"));
    for (auto _ : state)
        SaveMatchFiles(*match, name, summary);
}
BENCHMARK(BM_SaveMatchFiles)->Unit(benchmark::kMillisecond);

void BM_LoadMatchFiles(benchmark::State &state)
{
    ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("kisa.vkt"));
    SaveMatchFiles(*fullmatch::FullMatch(), name, {QStringLiteral("Club: HäMAS")});
    auto match = NewMatch();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadMatchFiles(*match, name, false));
}
BENCHMARK(BM_LoadMatchFiles)->Unit(benchmark::kMillisecond);

} // namespace

