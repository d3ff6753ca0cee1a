// The report writer's layout: page header, line counting, the writer's own
// page break, tab stops.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "printfixtures.h"

using namespace printtest;

namespace {
// These tests run the report writer with small bodies of their own, and most of them use this
// function as the page header. It moves down one line before it prints, so a page's body starts
// with line count 2, and the expected line numbers rest on that. Execute() runs the body and
// returns the document, whose texts are then checked for page, position and style. The last two
// tests write such documents to files, one to read them back and one to see the error.
void header(TBaseReport &r)
{
    r.SetFont(QStringLiteral("Arial"), 10.0);
    r.NewLine();
    r.GotoXY(0.2, 0.4);
    r.Print(QStringLiteral("HEADER %1").arg(r.PageNum()));
}
} // namespace

TEST(ReportWriter, HeaderOnEveryPageAndOwnBreakAtTheBottom)
{
    TBaseReport report;
    report.OnPrintHeader = header;
    std::vector<int> started;
    report.OnPageStart = [&](int p) { started.push_back(p); };
    std::vector<std::pair<int, int>> at; // (page, line) of each body line
    const ReportDocument doc = report.Execute([&](TBaseReport &r) {
        // This start height holds for page 1 only. After a page break the rows continue from the
        // header's line, not from 0.6.
        r.GotoXY(0.2, 0.6);
        for (int i = 1; i <= 150; ++i) {
            r.NewLine();
            // Page and line are noted after NewLine(), which may itself start a new page, so the
            // pair tells where the row is really printed.
            at.push_back({r.PageNum(), r.LineNum()});
            r.Print(QStringLiteral("row %1").arg(i));
        }
    });
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    // No text may lie below this limit, the last row before a break included.
    const double limit = doc.setup.bottomLimit();
    for (int p = 0; p < doc.pageCount(); ++p) {
        const auto &texts = doc.pages[size_t(p)].texts;
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().text, QStringLiteral("HEADER %1").arg(p + 1));
        for (const ReportText &t : texts)
            EXPECT_LE(t.y, limit) << t.text.toStdString();
    }
    // After the writer's own break the line follows the new page's header.
    const ReportText &first2 = doc.pages[1].texts[1];
    EXPECT_NEAR(first2.y, 0.4 + doc.setup.lineHeight, 1e-9);
    auto firstOnPage2 = std::find_if(at.begin(), at.end(), [](auto &pl) { return pl.first == 2; });
    // The iterator is used in the checks below, so the test must stop if no row reached page 2.
    // Row 1 is on page 1, so the element before it exists.
    ASSERT_NE(firstOnPage2, at.end());
    EXPECT_EQ(firstOnPage2->second, 3); // 1 at the page's start, 2 after the header's NewLine
    // The page holds more than 70 lines below the titles, so the page-full rule
    // (past line 65) comes first in the report sections.
    EXPECT_GT((firstOnPage2 - 1)->second, 70);
}

TEST(ReportWriter, TabStopsJustifyAndEmptyTextLeavesTheStopBlank)
{
    TBaseReport report;
    const ReportDocument doc = report.Execute([](TBaseReport &r) {
        r.ClearTabs();
        // The arguments used here are the stop's position, justification and width, as the checks
        // on the first text show.
        r.SetTab(0.2, pjRight, 0.5, 0, 0, 0);
        r.SetTab(1.0, pjLeft, 1.5, 0, 0, 0);
        r.SetTab(3.0, pjCenter, 0.3, 0, 0, 0);
        r.PrintTab(QStringLiteral("a"));
        // An empty text uses up its stop but adds nothing to the page. So "c" lands at 3.0 and not
        // 1.0, and five PrintTab() calls leave four texts.
        r.PrintTab(QString());
        r.Bold = true;
        r.PrintTab(QStringLiteral("c"));
        r.Bold = false;
        // A new line goes back to the first stop, so the next text is at 0.2 again.
        r.NewLine();
        r.PrintTab(QStringLiteral("again first"));
        // Clearing in mid-line also starts the stops afresh: one stop was already used on this
        // line, yet the next text takes the first new stop, 5.0.
        r.ClearTabs();
        r.SetTab(5.0, pjLeft, 1.0);
        r.PrintTab(QStringLiteral("new stops"));
    });
    ASSERT_EQ(doc.pageCount(), 1);
    const auto &t = doc.pages[0].texts;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(t[0].x, 0.2);
    EXPECT_EQ(t[0].justify, pjRight);
    EXPECT_DOUBLE_EQ(t[0].width, 0.5);
    EXPECT_FALSE(t[0].bold);
    EXPECT_EQ(t[1].text, QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(t[1].x, 3.0);
    EXPECT_EQ(t[1].justify, pjCenter);
    EXPECT_TRUE(t[1].bold);
    EXPECT_EQ(t[2].text, QStringLiteral("again first"));
    EXPECT_DOUBLE_EQ(t[2].x, 0.2);
    EXPECT_GT(t[2].y, t[1].y);
    EXPECT_DOUBLE_EQ(t[3].x, 5.0);
}

TEST(ReportWriter, NewPageRunsTheHeaderAndRestartsTheLineCount)
{
    TBaseReport report;
    report.OnPrintHeader = header;
    std::vector<int> lineNums;
    const ReportDocument doc = report.Execute([&](TBaseReport &r) {
        lineNums.push_back(r.LineNum());
        r.NewLine();
        r.NewLine();
        lineNums.push_back(r.LineNum());
        r.NewPage();
        lineNums.push_back(r.LineNum());
    });
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(lineNums, (std::vector<int>{2, 4, 2}));
    EXPECT_EQ(doc.pages[1].texts.size(), 1u);
}

TEST(ReportWriter, PdfAndHtmlHoldTheSamePages)
{
    TBaseReport report;
    report.OnPrintHeader = header;
    const ReportDocument doc = report.Execute([](TBaseReport &r) {
        r.GotoXY(0.2, 0.6);
        r.Print(QStringLiteral("Body & <text>"));
        // A page opened at the very end stays in the document, with just its header.
        r.NewPage();
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    WriteReportPdf(doc, pdf);
    const PdfText text = ReadPdf(pdf);
    ASSERT_EQ(text.pages, 2);
    EXPECT_EQ(text.lines(0), (QStringList{"HEADER 1", "Body & <text>"}));
    EXPECT_EQ(text.lines(1), (QStringList{"HEADER 2"}));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("ReportPrinter Report")));
    // A4 is 595 x 842 points. The size is accepted with or without decimals, or by the paper's
    // name.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))) ||
                info.contains(QStringLiteral("(A4)")))
        << info.toStdString();

    const QString html = QString::fromUtf8(ReportHtml(doc));
    EXPECT_EQ(html.count(QStringLiteral("<div class=\"page\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("Body &amp; &lt;text&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<text>")));
}

TEST(ReportWriter, UnwritableFileRaises)
{
    TBaseReport report;
    const ReportDocument doc = report.Execute({});
    QTemporaryDir dir;
    // The folders do not exist, so opening the file fails whatever rights the user running the
    // tests has.
    const QString bad = dir.filePath(QStringLiteral("no/such/folder/r.pdf"));
    EXPECT_THROW(WriteReportPdf(doc, bad), EInOutError);
    EXPECT_THROW(WriteReportHtml(doc, dir.filePath(QStringLiteral("no/such/r.html"))), EInOutError);
}
