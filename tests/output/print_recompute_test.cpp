// The printed lists after a real recompute: every printed row matches the row
// the main window's list view shows for the same list.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "printfixtures.h"
#include "standings/aggregates.h"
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
    // simplified() squeezes runs of blanks into one, so an empty cell leaves no gap: the cells
    // "1", "", "Lahti" become "1 Lahti".
    return row.mid(1).join(u' ').simplified();
}

// Builds a small match with ties, mixed classes, an incomplete team and uneven aggregates, and
// then recomputes it. The sink keeps the list-view rows, which the tests use as the expected text
// for the PDF. Data changed after SetUp would not be in the lists or in the sink.
class PrintAfterRecompute : public ::testing::Test {
protected:
    void SetUp() override
    {
        match = NewMatch();
        const char *luokat[] = {"Int", "A", "B", "Eiluok", "Master"};
        for (int s = 1; s <= 14; ++s) {
            TKilpailija &k = AddCompetitor(*match, s, QStringLiteral("Ampuja%1 Etu").arg(s));
            k.Seura.set(QStringLiteral("C%1").arg(s % 3));
            for (int d = 0; d < LajiCount; ++d) {
                // Ties in pairs: slots 2k-1 and 2k have the same counts.
                const int v = 10 - (s - 1) / 2;
                // Slots 1 and 2 get v = 10 and the counts 10, 2, 1, 1, which make 14. Slots 5 and
                // 6 get v = 8 and the counts 8, 0, 4, 2, also 14. So there are ties on the sum
                // with different counts as well as full ties.
                SetResult(k, d, v, v % 4, (v + 1) % 5, v % 3);
                // The class shifts with slot and discipline, so slot 1 is "A" in discipline 0 and
                // "B" in discipline 1. Luokka has no entry for disciplines from LuokkaLajiCount
                // on, hence the bound.
                if (d < LuokkaLajiCount)
                    k.Luokka[d].set(QString::fromLatin1(luokat[(s + d) % 5]));
                k.Ase(d).set(QStringLiteral("Gun%1").arg(s));
            }
            // Slots 9 and 10 have equal counts, which makes them the one FPP pair that differs in
            // f1.
            k.f1[FPP].set(s == 9 ? QStringLiteral("3") : QString());
            // Every other competitor counts BBPC, not BBPP, in the BBP aggregate.
            k.BBPCAggr = s % 2;
            k.BBPPAggr = !k.BBPCAggr;
        }
        // The member numbers are register slots, and 0 leaves the place empty. The weaker FP team
        // stands first, so the ranking has to swap the two.
        team(1, "Beta FP", "FP", {12, 13, 14});
        team(2, "Alpha FP", "FP", {1, 2, 3});
        team(3, "Gamma BBP", "BBP", {8, 2, 0});
        team(4, "Delta Stan", "Stand", {4, 9, 10});
        // Positions a print wrote earlier give way to the recompute's.
        match->joukkueLista(TJoukkueRyhma::FP)[1].Sijoitus = 55;
        UpdateClick(*match, sink);
    }

    void team(int slot, const char *name, const char *laji, std::initializer_list<int> members)
    {
        TJoukkue &t = match->joukkue(slot);
        // A marker that neither FP position (1 or 2) equals, so the later checks can tell a copied
        // value from one set by printing.
        t.Sijoitus = 9;
        t.JoukkNimi.set(QString::fromLatin1(name));
        t.JLaji.set(QString::fromLatin1(laji));
        int m = 1;
        for (int s : members)
            t.JKilpailija(m++).set(s ? match->kilpailija(s).Nimi.text() : QString());
    }
    PdfText print(const std::set<int> &sections, const QString &name)
    {
        const ReportDocument doc = Layout(*match, sections);
        const QString file = dir.filePath(name);
        WriteReportPdf(doc, file);
        return ReadPdf(file);
    }

    DotDates dates;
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
        // Guards against comparing an empty view with an empty page, which would pass.
        ASSERT_GT(rows.size(), 10u);
        for (size_t i = 1; i < rows.size(); ++i) // the view's first row is the discipline's header
            expected << asPrinted(rows[i]);
        // The first two body lines are page heading, the second being the discipline title; the
        // rows start at index 2.
        EXPECT_EQ(t.body(0).mid(2), expected) << LajiKoodi(c.d).toStdString();
        EXPECT_EQ(t.body(0)[1], QString::fromLatin1(LajiTieto(c.d).title));
    }
}

TEST_F(PrintAfterRecompute, AggregateRowsMatchTheListViews)
{
    struct Case {
        int section;
        TAggr a;
    };
    for (const Case c : {Case{21, TAggr::FP}, Case{22, TAggr::BBP}, Case{23, TAggr::SBP}, Case{24, TAggr::Standing},
                         Case{25, TAggr::SBR}, Case{26, TAggr::SBROS}, Case{27, TAggr::BBR}}) {
        const PdfText t = print({c.section}, QStringLiteral("a%1.pdf").arg(c.section));
        ASSERT_EQ(t.pages, 2);
        QStringList expected;
        const auto &rows = sink.rows(AggrRuutu(c.a));
        // One header and 14 competitors: nobody may be missing from an aggregate view.
        ASSERT_EQ(rows.size(), 15u) << AggrRuutu(c.a).toStdString();
        for (size_t i = 1; i < rows.size(); ++i)
            expected << asPrinted(rows[i]);
        EXPECT_EQ(t.body(0).mid(2), expected) << AggrRuutu(c.a).toStdString();
    }
}

TEST_F(PrintAfterRecompute, TeamsPrintInRankingOrderWithTheirPositions)
{
    // FP aggregate values of a competitor, straight from the register.
    auto fpRow = [this](int s) {
        const TKilpailija &k = match->kilpailija(s);
        // An aggregate count is the sum over both field pistol disciplines, taken from whichever
        // table is passed in.
        auto sum = [&](const int32_t *v) { return v[FPP] + v[FPPAS]; };
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
            .arg(k.Nimi.text())
            .arg(k.Yhteensa[FPP])
            .arg(k.Yhteensa[FPPAS])
            .arg(k.Yhteensa[FPP] + k.Yhteensa[FPPAS])
            .arg(sum(k.Kana))
            .arg(sum(k.Sika))
            .arg(sum(k.Kalkkuna))
            .arg(sum(k.Passi));
    };
    const TJoukkueLista &fp = match->joukkueLista(TJoukkueRyhma::FP);
    // After the recompute the list still holds the register's 9. Printing then writes the ranking
    // position into the list, as the checks below show.
    EXPECT_EQ(fp[1].Sijoitus, 9);
    const PdfText t = print({28, 30, 33}, QStringLiteral("teams.pdf"));
    ASSERT_EQ(t.pages, 4);
    const QStringList lines = t.body(1);
    // Two heading lines, then five lines for each of two teams: three members from index 2, the
    // team total on index 6, and the second team from index 7.
    ASSERT_EQ(lines.size(), 2 + 2 * 5);
    EXPECT_EQ(lines[1], QStringLiteral("Field Pistol Teams"));
    // Alpha, with the stronger members, ranks first.
    EXPECT_EQ(lines[2], QStringLiteral("1 Alpha ") + fpRow(1));
    EXPECT_EQ(lines[3], fpRow(2));
    EXPECT_EQ(lines[4], fpRow(3));
    // The blanks around the number keep a total such as 28 from matching inside 128.
    EXPECT_TRUE(lines[6].contains(QStringLiteral(" %1 ").arg(fp[1].Yhteensa[4])));
    EXPECT_EQ(lines[7], QStringLiteral("2 Beta ") + fpRow(12));
    EXPECT_EQ(fp[1].Sijoitus, 1);
    EXPECT_EQ(fp[2].Sijoitus, 2);
    EXPECT_EQ(fp[1].JoukkNimi.text(), QStringLiteral("Alpha FP"));
    // The first two words are position and team name. Gamma has just two members and is still
    // ranked and printed.
    EXPECT_EQ(t.body(0)[2].section(u' ', 0, 1), QStringLiteral("1 Gamma"));
    EXPECT_EQ(t.body(2)[2].section(u' ', 0, 1), QStringLiteral("1 Delta"));
    EXPECT_EQ(match->joukkueLista(TJoukkueRyhma::BBP)[1].Sijoitus, 1);
    // The team register keeps its own positions.
    EXPECT_EQ(match->joukkue(1).Sijoitus, 9);
}

TEST(PrintFullRegister, EveryRankedCompetitorOfAFullRegisterIsPrinted)
{
    auto match = NewMatch();
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        TKilpailija &k = AddCompetitor(*match, s, QStringLiteral("Ampuja%1 Etu").arg(s));
        SetResult(k, APP, s % 7, 0, 0, 0);
        SetResult(k, FPP, s % 9, 0, 0, 0);
    }
    RecordingSink sink;
    UpdateClick(*match, sink);
    QTemporaryDir dir;
    // Covers a discipline with classes (section 1, FPP) and one without (section 3, APP).
    for (int section : {1, 3}) {
        const QString file = dir.filePath(QStringLiteral("full%1.pdf").arg(section));
        WriteReportPdf(Layout(*match, {section}), file);
        const PdfText t = ReadPdf(file);
        int rows = 0;
        // Each competitor's name contains "Ampuja" once, so counting the word over all pages
        // counts the printed rows, wherever the page breaks fall.
        for (const QString &page : t.pageTexts)
            rows += int(page.count(QStringLiteral("Ampuja")));
        EXPECT_EQ(rows, MaxKilpailijat) << section;
    }
}
