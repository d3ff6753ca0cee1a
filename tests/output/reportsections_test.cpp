// The report sections and the page header, written to PDF and HTML and read
// back from the files.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "printfixtures.h"

using namespace printtest;

namespace {

// These tests put standings into a match, print chosen sections and compare the text read back
// from the written file with the expected lines. The usual path is entries into the match, section
// numbers into pdf(), which lays out, writes and reads back, then checks on the returned text. The
// layout stays in doc, so positions, tab stops and bold can be checked too, which the plain text
// does not show. Page indexes count from 0, and the expected page counts include a last page that
// holds only the header.
class ReportSections : public ::testing::Test {
protected:
    void SetUp() override { match = HeaderMatch(QStringLiteral("OSK"), QStringLiteral("Hämeenlinna")); }

    // Writes the sections to a PDF file and reads it back.
    PdfText pdf(const std::set<int> &sections)
    {
        // The layout goes into the member, not a local, because Headings(), Baselines() and the
        // bold checks read it after pdf() returns. Another call to pdf() replaces it.
        doc = Layout(*match, sections);
        // The name is the same for each call, so a later pdf() writes over the file. Tests that
        // run pdffonts on report.pdf see the result of the last call.
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        WriteReportPdf(doc, file);
        PdfText t = ReadPdf(file);
        // The count that pdfinfo reports must match the layout. An ASSERT macro cannot stand here,
        // since it returns without a value and this method returns a PdfText.
        EXPECT_EQ(t.pages, doc.pageCount());
        return t;
    }

    // The match text and the time are two separate texts of the header. lines() squeezes the gap
    // between them to one blank, so they compare as one string.
    const QString header = QStringLiteral("OSK Hämeenlinna 5.3.2012 - 6.3.2012 1.2.2013 9:5:3");
    // The header strings depend on this date format, which is shared state. Its destructor puts
    // the earlier format back, also after a test that sets another one in its body.
    DotDates dates;
    std::unique_ptr<Match> match;
    QTemporaryDir dir;
    ReportDocument doc;
};

// This is compared with Headings(), which joins the texts of the layout with single blanks. The
// PDF text would not do, as wide headings run into each other there.
const QString disciplineHeadings =
    QStringLiteral("Pos. Name Club Chicken Pig Turkey Ram Total f1 f2 f3 f4 f5 Gun Model Caliber");
// An entry without a name prints its numbers only: position, the four counts and the total, all
// zero.
const QString emptyRow = QStringLiteral("0 0 0 0 0 0");

} // namespace

TEST_F(ReportSections, NoBoxTickedGivesOneHeaderOnlyPage)
{
    const PdfText t = pdf({});
    ASSERT_EQ(t.pages, 1);
    EXPECT_EQ(t.lines(0), QStringList{header});
    // pdffonts lists the fonts a file uses, so the missing bold font shows that the header is set
    // in plain type.
    EXPECT_FALSE(RunTool(QStringLiteral("pdffonts"), {dir.filePath(QStringLiteral("report.pdf"))})
                     .contains(QStringLiteral("Bold")));
}

TEST_F(ReportSections, HeaderTexts)
{
    struct Case {
        QDateTime now;
        const char *text;
    };
    // Hours, minutes, seconds, days and months come without leading zeros: 9:05:03 gives "9:5:3"
    // and midnight "0:0:0".
    const Case cases[] = {
        {QDateTime(QDate(2013, 2, 1), QTime(9, 5, 3)), "1.2.2013 9:5:3"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), "31.12.2026 23:59:59"},
        {QDateTime(QDate(2012, 3, 5), QTime(0, 0, 0)), "5.3.2012 0:0:0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OtsikonAika(c.now), QString::fromLatin1(c.text));

    EXPECT_EQ(OtsikonKilpailu(*match), QStringLiteral("OSK Hämeenlinna 5.3.2012 - 6.3.2012"));
    // The "/" in the pattern stands for the separator given beside it, so 5 March 2012 becomes
    // 2012-03-05. The fixture's date member resets the format when the test ends.
    ShortDateFormat::setCurrent({u'-', QStringLiteral("yyyy/mm/dd")});
    EXPECT_EQ(OtsikonKilpailu(*match), QStringLiteral("OSK Hämeenlinna 2012-03-05 - 2012-03-06"));
    // The blanks around club and place are written even when both are empty, which is why the
    // expected text begins with two blanks.
    match->JSeura.clear();
    match->Paikka.clear();
    // The layout is checked directly, since reading a PDF back through lines() would strip the
    // leading blanks and lose the positions.
    const ReportDocument d = Layout(*match, {});
    ASSERT_EQ(d.pages[0].texts.size(), 2u);
    EXPECT_EQ(d.pages[0].texts[0].text, QStringLiteral("  2012-03-05 - 2012-03-06"));
    EXPECT_DOUBLE_EQ(d.pages[0].texts[0].x, 0.2);
    EXPECT_DOUBLE_EQ(d.pages[0].texts[0].y, 0.4);
    EXPECT_DOUBLE_EQ(d.pages[0].texts[1].x, 6.9);
    EXPECT_DOUBLE_EQ(d.pages[0].texts[1].y, 0.4);
}

TEST_F(ReportSections, DisciplineWithFewEntriesPrintsZeroRowsAndEmptyLabels)
{
    // None, or two named entries: the top three always print three rows.
    for (int named : {0, 2}) {
        // Each pass starts from a new match, so entries of one pass cannot show up in the other.
        match = HeaderMatch(QStringLiteral("OSK"), QStringLiteral("Hämeenlinna"));
        if (named == 2) {
            LajiEntry(*match, BBPR, 1, QStringLiteral("Aalto Antti"), QStringLiteral("OSK"), QStringLiteral("A"), 10, 9,
                      8, 7, 1);
            LajiEntry(*match, BBPR, 2, QStringLiteral("Berg Bo"), QStringLiteral("HSA"), QStringLiteral("B"), 5, 4, 3,
                      2, 2);
        }
        // Section 6 prints discipline BBPR. The section takes one page and the header-only page
        // follows, hence two pages.
        const PdfText t = pdf({6});
        ASSERT_EQ(t.pages, 2);
        EXPECT_EQ(Headings(doc, 0), disciplineHeadings);
        QStringList expected = {header, QStringLiteral("Big Bore Pistol Revolver")};
        if (named == 2)
            expected << QStringLiteral("1 Aalto Antti OSK 10 9 8 7 34") << QStringLiteral("2 Berg Bo HSA 5 4 3 2 14")
                     << emptyRow;
        else
            expected << emptyRow << emptyRow << emptyRow;
        // The class labels print even when no entry follows them. With at most two entries there
        // is nothing from entry 4 on, so all three stand bare.
        expected << "Int" << "A" << "B";
        EXPECT_EQ(t.body(0), expected) << named;
        EXPECT_EQ(t.lines(1), QStringList{header});
    }
}

TEST_F(ReportSections, DisciplineClassBlocksStartAtEntryFour)
{
    // The eight entries cover the ways a row is placed. The first three print at the top whatever
    // their class, and the later ones print under the label that equals their class. The position
    // shown is the stored one, so it can start again at 1 in each class.
    const int d = BBRS;
    auto &e1 = LajiEntry(*match, d, 1, QStringLiteral("Aalto Antti"), QStringLiteral("OSK"), QStringLiteral("A"), 10, 9,
                         8, 7, 1);
    e1.f1.set(QStringLiteral("5"));
    e1.f2.set(QStringLiteral("3"));
    e1.Ase.set(QStringLiteral("Ruger"));
    e1.Malli.set(QStringLiteral("M77"));
    e1.Kaliiperi.set(QStringLiteral(".308"));
    LajiEntry(*match, d, 2, QStringLiteral("Berg Bo"), QStringLiteral("HSA"), QStringLiteral("Int"), 10, 9, 8, 6, 2);
    LajiEntry(*match, d, 3, QStringLiteral("Cid Carl"), QStringLiteral("TSA"), QStringLiteral("B"), 9, 9, 8, 6, 3);
    LajiEntry(*match, d, 4, QStringLiteral("Dahl Dan"), QStringLiteral("OSK"), QStringLiteral("A"), 9, 8, 8, 6, 1);
    // The class "Eiluok" matches none of the printed labels, so this entry appears nowhere in the
    // expected lines, although its total of 30 is above those of the entries after it.
    LajiEntry(*match, d, 5, QStringLiteral("Eiluokka Eero"), QStringLiteral("OSK"), QStringLiteral("Eiluok"), 9, 8, 7,
              6, 9);
    LajiEntry(*match, d, 6, QStringLiteral("Fors Fred"), QStringLiteral("OSK"), QStringLiteral("Master"), 8, 8, 7, 6, 1);
    LajiEntry(*match, d, 7, QStringLiteral("Gren Gus"), QStringLiteral("OSK"), QStringLiteral("Int"), 8, 7, 7, 6, 1);
    // The class comparison is case-sensitive: "a" is not "A", so this row must not appear under
    // the "A" label.
    LajiEntry(*match, d, 8, QStringLiteral("Small Sam"), QStringLiteral("OSK"), QStringLiteral("a"), 8, 7, 6, 6, 1);
    // Entry 500, the sort's exchange space, never prints.
    LajiEntry(*match, d, 500, QStringLiteral(""), QStringLiteral("X"), QStringLiteral(""), 1, 1, 1, 1, 77);
    const PdfText t = pdf({15});
    ASSERT_EQ(t.pages, 2);
    // "B" stands without a row because the one entry of that class, Cid Carl, is already among the
    // top three. Berg Bo of "Int" is likewise not repeated under "Int".
    const QStringList expected = {
        header,
        QStringLiteral("Big Bore Rifle Silhouette"),
        QStringLiteral("1 Aalto Antti OSK 10 9 8 7 34 5 3 Ruger M77 .308"),
        QStringLiteral("2 Berg Bo HSA 10 9 8 6 33"),
        QStringLiteral("3 Cid Carl TSA 9 9 8 6 32"),
        QStringLiteral("Int"),
        QStringLiteral("1 Gren Gus OSK 8 7 7 6 28"),
        QStringLiteral("Master"),
        QStringLiteral("1 Fors Fred OSK 8 8 7 6 29"),
        QStringLiteral("A"),
        QStringLiteral("1 Dahl Dan OSK 9 8 8 6 31"),
        QStringLiteral("B"),
    };
    EXPECT_EQ(t.body(0), expected);
    EXPECT_EQ(Headings(doc, 0), disciplineHeadings);
    // Only the totals are bold.
    EXPECT_TRUE(RunTool(QStringLiteral("pdffonts"), {dir.filePath(QStringLiteral("report.pdf"))})
                    .contains(QStringLiteral("Bold")));
    // Column 4.9 holds the totals. Its heading sits at the same stop but is plain, so it is
    // excluded by its text.
    for (const ReportText &x : doc.pages[0].texts)
        EXPECT_EQ(x.bold, x.tab && x.x == 4.9 && x.text != QLatin1String("Total")) << x.text.toStdString();
    // The rifle layout's first column is 0.5 in wide.
    EXPECT_EQ(LajiSarakkeet(LajiAsettelu::Rifle)[0].tab.width, 0.5);
    EXPECT_EQ(LajiSarakkeet(LajiAsettelu::Pistol)[0].tab.width, 0.2);
}

TEST_F(ReportSections, PageFullRuleContinuesBelowTheHeaderWithoutTitle)
{
    for (int i = 1; i <= 103; ++i)
        LajiEntry(*match, BBPP, i, QStringLiteral("Ampuja %1").arg(i), QStringLiteral("OSK"), QStringLiteral("Int"), 1,
                  1, 1, 1, i);
    const PdfText t = pdf({5});
    ASSERT_EQ(t.pages, 3);
    // Page 2 is read with lines() and not body(), because body() drops column headings and would
    // hide one printed there by mistake.
    const QStringList p1 = t.body(0), p2 = t.lines(1);
    // Page 1: header, title, (headings,) the top three, "Int", then rows up to line 66.
    ASSERT_EQ(p1.size(), 2 + 3 + 1 + 58);
    // Entries 1 to 3 are the top three, so the 58 rows under "Int" are entries 4 to 61. The line
    // of headings is on the page but not counted here, as body() leaves it out.
    EXPECT_EQ(p1.back(), QStringLiteral("61 Ampuja 61 OSK 1 1 1 1 4"));
    // The size is asserted first because the next checks index the list. Entries 62 to 103 give 42
    // rows, so with the header and two labels the page has 45 lines.
    ASSERT_GE(p2.size(), 2);
    EXPECT_EQ(p2[0], header);
    EXPECT_EQ(p2[1], QStringLiteral("62 Ampuja 62 OSK 1 1 1 1 4"));
    EXPECT_EQ(p2.mid(p2.size() - 3), (QStringList{"103 Ampuja 103 OSK 1 1 1 1 4", "A", "B"}));
    EXPECT_FALSE(t.pageTexts[1].contains(QStringLiteral("Pos.")));
    EXPECT_FALSE(t.pageTexts[1].contains(QStringLiteral("Big Bore Pistol Production")));
    EXPECT_EQ(t.lines(2), QStringList{header});
    // The first row of page 2 sits on the line right below the header.
    EXPECT_DOUBLE_EQ(Baselines(doc, 1)[1], 0.4 + doc.setup.lineHeight);
}

TEST_F(ReportSections, OnlyTheFppSectionChecksThePageBeforeItsLabels)
{
    // Three top entries and 58 of "Int" fill the first page to line 66; the
    // "A" label comes next.
    for (int d : {FPP, FPPAS}) {
        // Both disciplines get the same entries, so a difference between the two printouts can
        // only come from how their sections handle the page end.
        for (int i = 1; i <= 61; ++i)
            LajiEntry(*match, d, i, QStringLiteral("Int %1").arg(i), QStringLiteral("OSK"), QStringLiteral("Int"), 1, 1,
                      1, 1, i);
        LajiEntry(*match, d, 62, QStringLiteral("Aaa"), QStringLiteral("OSK"), QStringLiteral("A"), 0, 0, 0, 1, 1);
    }
    const PdfText fpp = pdf({1});
    ASSERT_EQ(fpp.pages, 3);
    EXPECT_EQ(fpp.lines(0).back(), QStringLiteral("61 Int 61 OSK 1 1 1 1 4"));
    // With the page full after entry 61, section 1 starts the new page before the label, so "A"
    // and its row stay together.
    EXPECT_EQ(fpp.lines(1), (QStringList{header, "A", "1 Aaa OSK 0 0 0 1 1", "B"}));
    // The label stands on the first line under the header, not on the header's line.
    EXPECT_DOUBLE_EQ(Baselines(doc, 1)[1], 0.4 + doc.setup.lineHeight);

    const PdfText fppas = pdf({2});
    ASSERT_EQ(fppas.pages, 3);
    // Section 2 writes the label without looking at the page first, so "A" ends page 1. The check
    // before the row then moves the row to page 2.
    EXPECT_EQ(fppas.lines(0).back(), QStringLiteral("A"));
    EXPECT_EQ(fppas.lines(1), (QStringList{header, "1 Aaa OSK 0 0 0 1 1", "B"}));
}

TEST_F(ReportSections, AirSectionPrintsUpToTheLastNamedEntryWithoutCaliber)
{
    // Entry 6 is left without a name and entry 7 has one. The section runs to the last named
    // entry, so the gap prints as a row of zeros and not as the end of the list.
    for (int i = 1; i <= 5; ++i) {
        auto &e = LajiEntry(*match, APP, i, QStringLiteral("Air %1").arg(i), QStringLiteral("ASK"), QString(), 3, 2, 1,
                            0, i);
        e.Ase.set(QStringLiteral("Feinw"));
        // The caliber is filled in on purpose: the expected rows end with the gun, while the
        // "Caliber" heading is still there.
        e.Kaliiperi.set(QStringLiteral("4.5"));
    }
    LajiEntry(*match, APP, 7, QStringLiteral("Air 7"), QStringLiteral("ASK"), QString(), 1, 0, 0, 0, 7);
    const PdfText t = pdf({3});
    ASSERT_EQ(t.pages, 2);
    EXPECT_EQ(Headings(doc, 0), disciplineHeadings);
    QStringList expected = {header, QStringLiteral("Air Pistol Production")};
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("%1 Air %1 ASK 3 2 1 0 6 Feinw").arg(i);
    expected << emptyRow << QStringLiteral("7 Air 7 ASK 1 0 0 0 1");
    EXPECT_EQ(t.body(0), expected);
}

TEST_F(ReportSections, AggregateLayouts)
{
    // BBP: entry 7 empty, 8 and 9 named; the P/C column follows the C choice.
    for (int i = 1; i <= 9; ++i) {
        if (i == 7)
            continue;
        // Positions close the gap at entry 7: entry 8 gets position 7 and entry 9 gets 8. The row
        // number and the position therefore differ from there on.
        auto &e = AggrEntry(*match, TAggr::BBP, i, QStringLiteral("Bbp %1").arg(i), QStringLiteral("OSK"), i < 7 ? i : i - 1,
                            i, 1, 1, 1);
        e.LajiYhteensa[BBPR] = 1;
        e.LajiYhteensa[BBPC] = 2;
        e.LajiYhteensa[BBPP] = 3;
        e.LajiYhteensa[BBPS] = 4;
        e.LajiYhteensa[BBPU] = 5;
        // Only entry 2 has the C choice. Its P/C column shows the BBPC total 2, where the other
        // rows show the BBPP total 3.
        e.CAggr = i == 2;
        e.PAggr = i != 2;
    }
    auto &fp = AggrEntry(*match, TAggr::FP, 1, QStringLiteral("Fp One"), QStringLiteral("FSK"), 1, 10, 10, 5, 5);
    fp.LajiYhteensa[FPP] = 30;
    fp.LajiYhteensa[FPPAS] = 28;
    // AggrEntry() has set the total to 10 + 10 + 5 + 5 = 30. It is replaced by 30 + 28 = 58, and
    // the expected row shows that the stored total is printed.
    fp.Yhteensa = 58;
    auto &st = AggrEntry(*match, TAggr::Standing, 1, QStringLiteral("Stand One"), QStringLiteral("SSK"), 1, 1, 2, 3, 4);
    st.LajiYhteensa[BBPS] = 11;
    st.LajiYhteensa[SBPS] = 12;
    st.LajiYhteensa[FPP] = 13;
    st.LajiYhteensa[FPPAS] = 14;
    auto &sbr = AggrEntry(*match, TAggr::SBR, 1, QStringLiteral("Sbr One"), QStringLiteral("RSK"), 1, 1, 1, 1, 1);
    sbr.LajiYhteensa[SBRL] = 21;
    sbr.LajiYhteensa[SBRS] = 22;

    const PdfText t = pdf({21, 22, 24, 25});
    ASSERT_EQ(t.pages, 5);
    EXPECT_EQ(t.body(0), (QStringList{header, "Field Pistol Aggregate", "1 Fp One FSK 30 28 58 10 10 5 5"}));
    EXPECT_EQ(Headings(doc, 0), QStringLiteral("Pos. Name Club FPP FPPAS Total Chicken Pig Turkey Ram"));
    QStringList bbp = {header, "Big Bore Pistol Aggregate"};
    // Unlike the air section, the aggregate skips the empty entry 7 without a row of zeros. The
    // total is i + 3, from the counts i, 1, 1, 1, so entry 2 reads "2 Bbp 2 OSK 2 1 4 5 5 2 1 1
    // 1".
    for (int i = 1; i <= 9; ++i)
        if (i != 7)
            bbp << QStringLiteral("%1 Bbp %2 OSK %3 1 4 5 %4 %2 1 1 1")
                       .arg(i < 7 ? i : i - 1)
                       .arg(i)
                       .arg(i == 2 ? 2 : 3)
                       .arg(i + 3);
    EXPECT_EQ(t.body(1), bbp);
    EXPECT_EQ(Headings(doc, 1), QStringLiteral("Pos. Name Club P/C R S U Total Chicken Pig Turkey Ram"));
    EXPECT_EQ(t.body(2), (QStringList{header, "Standing Aggregate", "1 Stand One SSK 11 12 13 14 10 1 2 3 4"}));
    EXPECT_EQ(Headings(doc, 2), QStringLiteral("Pos. Name Club BBPS SBPS FPP FPPAS Total Chicken Pig Turkey Ram"));
    EXPECT_EQ(t.body(3), (QStringList{header, "Small Bore Rifle Aggregate", "1 Sbr One RSK 21 22 4 1 1 1 1"}));
    EXPECT_EQ(Headings(doc, 3), QStringLiteral("Pos. Name Club SBRL SBRS Total Chicken Pig Turkey Ram"));
    EXPECT_EQ(t.lines(4), QStringList{header});

    // FP is right-justified from its discipline columns on, SBR, SBROS and BBR centred.
    struct Case {
        TAggr a;
        TPrintJustify j;
    };
    // Column 3 is right-justified in all six layouts. The layouts differ from index 4 on, where FP
    // and BBP stay right-justified and the other four are centred.
    for (const Case c : {Case{TAggr::FP, pjRight}, Case{TAggr::SBR, pjCenter}, Case{TAggr::SBROS, pjCenter},
                         Case{TAggr::BBR, pjCenter}, Case{TAggr::Standing, pjCenter}, Case{TAggr::BBP, pjRight}}) {
        const auto &cols = AggrSarakkeet(c.a);
        EXPECT_EQ(cols[3].tab.justify, pjRight);
        for (size_t i = 4; i < cols.size(); ++i)
            EXPECT_EQ(cols[i].tab.justify, c.j) << int(c.a) << " " << i;
    }
    EXPECT_EQ(AggrSarakkeet(TAggr::BBR)[4].tab.heading, QStringLiteral("BBRH"));
    EXPECT_EQ(AggrSarakkeet(TAggr::SBROS)[5].tab.heading, QStringLiteral("SBRSOS"));
}

TEST_F(ReportSections, TeamBlocksWritePositionsAndKeepTheNames)
{
    const TJoukkueRyhma r = TJoukkueRyhma::BBP;
    // The stored team total is set to 99, away from the members' sum 10 + 14 + 18 = 42, to show
    // that the print takes it as stored.
    TeamEntry(*match, r, 1, QStringLiteral("Ostrala BBP"), {"Member A", "Member B", "Member C"}).Yhteensa[4] = 99;
    TeamEntry(*match, r, 2, QStringLiteral("ABCDEFGHIJ"), {"One", "", ""});
    // The team name is printed up to its first blank. "Ostrala BBP" prints as "Ostrala", this name
    // with its leading blank prints as nothing, and the ten letters of team 2 print whole.
    TeamEntry(*match, r, 3, QStringLiteral(" Alku BBP"), {"Two"});
    // Entry 4 stays empty, and the print stops there. This team must not appear, and its position
    // 7 must survive the print.
    TeamEntry(*match, r, 5, QStringLiteral("After Gap"), {"Three"}).Sijoitus = 7;
    // These stored positions 41 to 43 must be replaced: printing the section writes 1, 2, 3 back
    // into the list.
    for (int i = 1; i <= 3; ++i)
        match->joukkueLista(r)[size_t(i)].Sijoitus = 40 + i;

    const PdfText t = pdf({28});
    ASSERT_EQ(t.pages, 2);
    const QStringList lines = t.body(0);
    const QString dashes(84, u'-');
    // The discipline columns are not in index order: P/C takes the second total and R the first,
    // so Member A reads 12 11 13 14. The sums follow suit, 12 + 22 + 32 = 66 before 11 + 21 + 31 =
    // 63.
    const QStringList block1 = {"1 Ostrala Member A 12 11 13 14 10 1 2 3 4", "Member B 22 21 23 24 14 2 3 4 5",
                                "Member C 32 31 33 34 18 3 4 5 6", dashes, "66 63 69 72 99 6 9 12 15"};
    // A block gives five lines of text: three members, the rule and the sums. The blank line
    // between blocks is dropped by lines().
    ASSERT_EQ(lines.size(), 2 + 3 * 5);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{header, "Big Bore Pistol Teams"}));
    EXPECT_EQ(Headings(doc, 0), QStringLiteral("Pos. Team P/C R S U Total Chicken Pig Turkey Ram"));
    EXPECT_EQ(lines.mid(2, 5), block1);
    EXPECT_EQ(lines[7], QStringLiteral("2 ABCDEFGHIJ One 12 11 13 14 10 1 2 3 4"));
    // A member without a name still prints the numbers, so the line starts straight with the
    // discipline totals.
    EXPECT_EQ(lines[8], QStringLiteral("22 21 23 24 14 2 3 4 5"));
    EXPECT_EQ(lines[12], QStringLiteral("3 Two 12 11 13 14 10 1 2 3 4"));
    EXPECT_FALSE(t.pageTexts[0].contains(QStringLiteral("After")));

    const TJoukkueLista &l = match->joukkueLista(r);
    EXPECT_EQ(l[1].Sijoitus, 1);
    EXPECT_EQ(l[2].Sijoitus, 2);
    EXPECT_EQ(l[3].Sijoitus, 3);
    EXPECT_EQ(l[5].Sijoitus, 7);
    EXPECT_EQ(l[1].JoukkNimi.text(), QStringLiteral("Ostrala BB"));
    EXPECT_EQ(l[3].JoukkNimi.text(), QStringLiteral(" Alku BBP"));

    // The rule line: 85 blanks and 84 "-" from the line's start; the blocks
    // are six lines apart; position and totals bold.
    int rules = 0;
    for (const ReportText &x : doc.pages[0].texts) {
        if (x.text.endsWith(dashes)) {
            ++rules;
            EXPECT_EQ(x.text, QString(85, u' ') + dashes);
            EXPECT_DOUBLE_EQ(x.x, doc.setup.leftMargin);
        }
        // Totals and positions are recognised by their tab stops at 5.1 and 0.2. The headings
        // share those stops but are plain, so they are excluded by text.
        const bool total = x.tab && std::abs(x.x - 5.1) < 1e-9 && x.text != QLatin1String("Total");
        const bool position = x.tab && x.x == 0.2 && x.text != QLatin1String("Pos.");
        EXPECT_EQ(x.bold, total || position) << x.text.toStdString();
    }
    EXPECT_EQ(rules, 3);
    // A second print shows the same names and positions.
    const PdfText again = pdf({28});
    // The raw page texts are compared, spacing included. This matters because the first print
    // changed the stored positions.
    EXPECT_EQ(again.pageTexts, t.pageTexts);
}

TEST_F(ReportSections, TwoDisciplineTeamLayout)
{
    // SBR has two discipline columns, so only the first two totals of each member print, 11 and 12
    // for R1. The total still comes from the counts, 1 + 2 + 3 + 4 = 10.
    TeamEntry(*match, TJoukkueRyhma::SBR, 1, QStringLiteral("Rifles SBR"), {"R1", "R2", "R3"});
    TeamEntry(*match, TJoukkueRyhma::Stand, 1, QStringLiteral("Stand Stan"), {"S1", "S2", "S3"});
    const PdfText t = pdf({31, 33});
    ASSERT_EQ(t.pages, 3);
    EXPECT_EQ(t.body(0).mid(1), (QStringList{"Small Bore Rifle Teams", "1 Rifles R1 11 12 10 1 2 3 4",
                                             "R2 21 22 14 2 3 4 5", "R3 31 32 18 3 4 5 6", QString(84, u'-'),
                                             "63 66 42 6 9 12 15"}));
    EXPECT_EQ(Headings(doc, 0), QStringLiteral("Pos. Team SBRL SBRS Total Chicken Pig Turkey Ram"));
    EXPECT_EQ(t.body(1).mid(1, 2), (QStringList{"Standing Teams", "1 Stand S1 11 12 13 14 10 1 2 3 4"}));
    EXPECT_EQ(Headings(doc, 1), QStringLiteral("Pos. Team BBPS SBPS FPP FPPAS Total Chicken Pig Turkey Ram"));
}

TEST_F(ReportSections, TeamSumOverflowRaises)
{
    auto &t = TeamEntry(*match, TJoukkueRyhma::FP, 1, QStringLiteral("Big FP"), {"A", "B", "C"});
    // The members' counts now add up to 2147483647 + 2 + 3, more than an int holds. The sum must
    // raise an error and not wrap to a negative number.
    t.Kana[1] = 2147483647;
    EXPECT_THROW(Layout(*match, {30}), EIntOverflow);
}

TEST_F(ReportSections, AllSectionsInTheirFixedOrder)
{
    const PdfText t = pdf(AllSections());
    // With no entries each of the 33 sections fits on one page, and the header-only page makes 34.
    ASSERT_EQ(t.pages, 34);
    QStringList titles;
    for (int p = 0; p < 33; ++p) {
        const QStringList lines = t.lines(p);
        // A page needs at least the header, the title and one further line. The title is read by
        // index, so a shorter page stops the test here.
        ASSERT_GE(lines.size(), 3) << p;
        EXPECT_EQ(lines[0], header);
        titles << lines[1];
    }
    const QStringList expected = {
        "Field Pistol Production", "Field Pistol Production Any Sight", "Air Pistol Production", "Air Rifle Production",
        "Big Bore Pistol Production", "Big Bore Pistol Revolver", "Big Bore Pistol Standing",
        "Big Bore Pistol Unlimited", "Big Bore Pistol Conventional", "Small Bore Rifle Light Open Sight",
        "Small Bore Rifle Silhouette Open Sight", "Small Bore Rifle Light", "Small Bore Rifle Silhouette",
        "Big Bore Rifle Hunter", "Big Bore Rifle Silhouette", "Small Bore Pistol Production",
        "Small Bore Pistol Revolver", "Small Bore Pistol Standing", "Small Bore Pistol Unlimited",
        "Small Bore Pistol Conventional", "Field Pistol Aggregate", "Big Bore Pistol Aggregate",
        "Small Bore Pistol Aggregate", "Standing Aggregate", "Small Bore Rifle Aggregate",
        "Small Bore Rifle Open Sight Aggregate", "Big Bore Rifle Aggregate", "Big Bore Pistol Teams",
        "Small Bore Pistol Teams", "Field Pistol Teams", "Small Bore Rifle Teams", "Big Bore Rifle Teams",
        "Standing Teams"};
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(t.lines(33), QStringList{header});
    // Rifle sections have the "Master" label, pistol sections not.
    EXPECT_TRUE(t.lines(12).contains(QStringLiteral("Master")));
    // Page indexes are one less than section numbers: page 12 is section 13, Small Bore Rifle
    // Silhouette, and page 4 is section 5, Big Bore Pistol Production.
    EXPECT_FALSE(t.lines(4).contains(QStringLiteral("Master")));
}

TEST_F(ReportSections, HtmlHoldsTheSamePagesEscaped)
{
    LajiEntry(*match, ARP, 1, QStringLiteral("Smith & <Jones>"), QStringLiteral("A&B"), QString(), 1, 2, 3, 4, 1);
    // The club is changed before the layout, because the header text is built while the pages are
    // laid out.
    match->JSeura = QStringLiteral("<b>Club</b>");
    const ReportDocument d = Layout(*match, AllSections());
    const QString file = dir.filePath(QStringLiteral("report.html"));
    WriteReportHtml(d, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_EQ(html.count(QStringLiteral("<div class=\"page\"")), d.pageCount());
    // The header repeats on each page, so its escaped form must occur once per page. A single
    // unescaped page would lower the count.
    EXPECT_EQ(html.count(QStringLiteral("&lt;b&gt;Club&lt;/b&gt; Hämeenlinna 5.3.2012 - 6.3.2012")), d.pageCount());
    EXPECT_EQ(html.count(QStringLiteral(">1.2.2013 9:5:3<")), d.pageCount());
    EXPECT_TRUE(html.contains(QStringLiteral(">Smith &amp; &lt;Jones&gt;<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">A&amp;B<")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Jones>")));
    // The club holds the one "<b>" of the input, so this also shows that the writer marks its bold
    // totals in some other way.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Air Rifle Production<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Standing Teams<")));
}
