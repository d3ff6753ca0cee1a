// The printed lists after a real recompute: every printed row matches the row
// the main window's list view shows for the same list.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/shortdate.h"
#include "printfixtures.h"
#include "standings/discipline.h"
#include "standings/recompute.h"

using namespace printtest;

namespace {

// A view row as the print shows it: the cells after the caption, blanks
// dropped; a header row is its caption.
QString asPrinted(const ViewRow &row)
{
    if (row.size() == 1)
        return row[0];
    return row.mid(1).join(u' ').simplified();
}

class PrintAfterRecompute : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = ShortDateFormat::current();
        ShortDateFormat::setCurrent({u'.', QStringLiteral("d/m/yyyy")});
        match = NewMatch();
        const char *luokat[] = {"Int", "A", "B", "Eiluok", "Master"};
        for (int s = 1; s <= 14; ++s) {
            TKilpailija &k = AddCompetitor(*match, s, QStringLiteral("Ampuja%1 Etu").arg(s));
            k.Seura.set(QStringLiteral("C%1").arg(s % 3));
            for (int d : {FPP, FPPAS, BBRS, SBRL, APP}) {
                // Ties in pairs: slots 2k-1 and 2k have the same counts.
                const int v = 10 - (s - 1) / 2;
                SetResult(k, d, v, v % 4, (v + 1) % 5, v % 3);
                if (d != APP)
                    k.Luokka[d].set(QString::fromLatin1(luokat[(s + d) % 5]));
                k.Ase(d).set(QStringLiteral("Gun%1").arg(s));
            }
            k.f1[FPP].set(s == 9 ? QStringLiteral("3") : QString());
        }
        UpdateClick(*match, sink);
    }
    void TearDown() override { ShortDateFormat::setCurrent(saved); }

    ShortDateFormat saved;
    std::unique_ptr<Match> match;
    RecordingSink sink;
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintAfterRecompute, DisciplineRowsMatchTheListViews)
{
    struct Case {
        int section, d;
    };
    for (const Case c : {Case{1, FPP}, Case{2, FPPAS}, Case{12, SBRL}, Case{15, BBRS}, Case{3, APP}}) {
        const ReportDocument doc = Layout(*match, {c.section});
        const QString file = dir.filePath(QStringLiteral("d%1.pdf").arg(c.d));
        WriteReportPdf(doc, file);
        const PdfText t = ReadPdf(file);
        ASSERT_EQ(t.pages, 2);
        QStringList expected;
        const auto &rows = sink.rows(LajiRuutu(c.d));
        ASSERT_GT(rows.size(), 10u);
        for (size_t i = 1; i < rows.size(); ++i) // the view's first row is the discipline's header
            expected << asPrinted(rows[i]);
        EXPECT_EQ(t.body(0).mid(2), expected) << LajiKoodi(c.d).toStdString();
        EXPECT_EQ(t.body(0)[1], QString::fromLatin1(LajiTieto(c.d).title));
    }
}
