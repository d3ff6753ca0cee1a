// Printing all 33 report sections of a full match (499 competitors in every
// discipline and aggregate, 99 teams in every team group) to a PDF file and to
// an HTML file: the layout of the report and the writing of the file.
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "common/fixtures.h"
#include "output/reportrender.h"
#include "output/reportsections.h"
#include "platform/errorbox.h"

namespace {

// Result tables are filled by hand, laid out as a paged report and written to a file, once per
// iteration. FillFullMatch runs before the timing and writes the ranked lists directly, so no
// recompute is needed. LayoutAll turns the match into a ReportDocument, and BM_PrintAllSections
// passes that document to the PDF or the HTML writer as its flag says. Layout and writing are both
// inside the timed loop.
void FillFullMatch(Match &m)
{
    m.JSeura = QStringLiteral("Ostrala Shooting Club");
    m.Paikka = QStringLiteral("Hämeenlinna");
    m.Alkupvm = QDate(2012, 3, 5);
    m.LoppuPvm = QDate(2012, 3, 6);
    for (int d = 0; d < LajiCount; ++d) {
        const QStringList &luokat = LuokkaLohkot(d);
        for (int i = 1; i < MaxKilpailijat; ++i) {
            TLajiKilpailija &e = m.lista(d)[size_t(i)];
            e.Sijoitus = i;
            e.Nimi.set(QStringLiteral("Sukunimi%1 Etunimi").arg(i, 3, 10, QLatin1Char('0')));
            e.Seura.set(QStringLiteral("Club%1").arg(i % 40));
            // Some disciplines have no classes; the test also keeps the modulus below from
            // dividing by zero.
            if (!luokat.isEmpty())
                e.Luokka.set(luokat[i % luokat.size()]);
            e.Kana = i % 10;
            e.Sika = i % 9;
            e.Kalkkuna = i % 8;
            e.Passi = i % 7;
            e.Yhteensa = e.Kana + e.Sika + e.Kalkkuna + e.Passi;
            e.f1.set(QStringLiteral("%1").arg(i % 10));
            e.Ase.set(QStringLiteral("Ruger"));
            e.Malli.set(QStringLiteral("MkII"));
            if (LajiTieto(d).kaliiperi)
                e.Kaliiperi.set(QStringLiteral(".22"));
        }
    }
    for (int a = 0; a < AggrCount; ++a)
        for (int i = 1; i < MaxKilpailijat; ++i) {
            TAggrKilpailija &e = m.aggrLista(TAggr(a))[size_t(i)];
            e.Sijoitus = i;
            e.Nimi.set(QStringLiteral("Sukunimi%1 Etunimi").arg(i, 3, 10, QLatin1Char('0')));
            e.Seura = QStringLiteral("Club%1").arg(i % 40);
            e.Kana = 10;
            e.Sika = 20;
            e.Kalkkuna = 30;
            e.Passi = i % 40;
            // 60 is the sum of the three fixed counts above, so the total matches its parts: i =
            // 45 gives Passi 5 and a total of 65.
            e.Yhteensa = 60 + i % 40;
            for (auto &t : e.LajiYhteensa)
                t = i % 40;
            e.CAggr = i % 2 == 0;
        }
    for (int r = 0; r < JoukkueRyhmaCount; ++r)
        for (int k = 1; k < MaxJoukkueet; ++k) {
            TNelilajiJoukkue &t = m.joukkueLista(TJoukkueRyhma(r))[size_t(k)];
            t.JoukkNimi.set(QStringLiteral("Team%1 X").arg(k));
            for (int j = 1; j <= 3; ++j) {
                t.JKilpailija(j).set(QStringLiteral("Member%1 %2").arg(k).arg(j));
                for (int l = 1; l <= 4; ++l)
                    t.LajiYhteensa(l, j) = 10 + l + j;
                t.Kana[j] = j;
                t.Sika[j] = j;
                t.Kalkkuna[j] = j;
                t.Passi[j] = j;
                t.Yhteensa[j] = 4 * j;
            }
            // Index 4 holds the team's total after the three members' own: 4 + 8 + 12 = 24.
            t.Yhteensa[4] = 24;
        }
}

ReportDocument LayoutAll(Match &m)
{
    // A fixed time keeps the page header the same in every run.
    const QDateTime now(QDate(2013, 2, 1), QTime(9, 5, 3));
    TBaseReport report;
    // Must be set before Execute, which produces the pages. The match is captured by reference and
    // outlives the report; the time is copied.
    report.OnPrintHeader = [&m, now](TBaseReport &r) { TulostaSivunOtsikko(r, m, now); };
    return report.Execute([&m](TBaseReport &r) { Tulosta(r, m, [](int) { return true; }); });
}

void BM_PrintAllSections(benchmark::State &state, bool html)
{
    auto match = NewMatch();
    FillFullMatch(*match);
    QTemporaryDir dir;
    const QString file = dir.filePath(html ? QStringLiteral("report.html") : QStringLiteral("report.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const ReportDocument doc = LayoutAll(*match);
        if (html)
            WriteReportHtml(doc, file);
        else
            WriteReportPdf(doc, file);
        // Kept outside the loop because the document is destroyed at the end of each iteration.
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
    // Size of the file left by the last iteration, in millions of bytes.
    state.counters["MB"] = double(QFileInfo(file).size()) / 1e6;
    // Turns a report that came out too short into an error, so that lost content does not pass for
    // a fast run.
    if (pages < 34)
        state.SkipWithError("too few pages");
}
BENCHMARK_CAPTURE(BM_PrintAllSections, pdf, false)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PrintAllSections, html, true)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
