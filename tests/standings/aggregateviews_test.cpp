/*
 * Opens the main form on a match with one competitor entered in every discipline and compares the
 * aggregate list views with tables of expected captions, widths and alignments. UpdateClick fills
 * the views, and each is then found by the name that AggrRuutu gives. The forms are created and
 * destroyed around each test.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "standings/aggregates.h"

namespace {

// The columns of the aggregate list views: caption, width (0 = the default
// width of the first column's neighbours, "Club"), horizontal alignment.
struct Col {
    const char *caption;
    int width;
    Qt::Alignment align;
};

constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;

struct ViewCase {
    TAggr aggr;
    std::vector<Col> cols;
};

// Thirteen columns with four for disciplines, used by BBP, SBP and Standing, with the numbers from
// the first discipline onwards aligned right.
std::vector<Col> four(const char *a, const char *b, const char *c, const char *d)
{
    return {{"", 0, L},        {"Position", 45, C}, {"Name", 100, L}, {"Club", 0, L},   {a, 40, R},
            {b, 40, R},        {c, 40, R},          {d, 40, R},       {"Total", 40, R}, {"Chicken", 30, R},
            {"Pig", 30, R},    {"Turkey", 30, R},   {"Ram", 30, R}};
}

// Eleven columns, all aligned left. The blank first column and the discipline columns have their
// widths passed in, since these vary between the views.
std::vector<Col> two(int first, const char *a, const char *b, int w)
{
    return {{"", first, L}, {"Position", 45, L}, {"Name", 100, L}, {"Club", 0, L},
            {a, w, L},      {b, w, L},           {"Total", 40, L}, {"Chicken", 30, L},
            {"Pig", 30, L}, {"Turkey", 30, L},   {"Ram", 30, L}};
}

class AggregateViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = NewMatch();
        CreateForms(*m);
        Form1->show();
    }
    // Runs before the fixture's members are destroyed, so the forms go while the match they were
    // created with still exists.
    void TearDown() override { DestroyForms(); }
    std::unique_ptr<Match> m;
};

TEST_F(AggregateViews, ColumnsWidthsAndAlignments)
{
    const ViewCase cases[] = {
        {TAggr::BBP, four("P/C", "R", "S", "U")},
        {TAggr::SBP, four("P/C", "R", "S", "U")},
        {TAggr::Standing, four("BBPS", "SBPS", "FPP", "FPPAS")},
        {TAggr::FP, two(0, "FPP", "FPPAS", 46)},
        {TAggr::SBR, two(0, "SBRL", "SBRS", 42)},
        {TAggr::SBROS, two(0, "SBRLOS", "SBRSOS", 42)},
        {TAggr::BBR, two(40, "BBRH", "BBRS", 42)},
    };
    // One competitor in every aggregate, so that entry rows show their alignment.
    TKilpailija &k = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    for (int d = 0; d < LajiCount; ++d)
        SetResult(k, d, 1, 1, 1, 1);
    Form1->UpdateClick();

    for (const ViewCase &c : cases) {
        const QString name = AggrRuutu(c.aggr);
        QTreeWidget *v = Form1->listView(name);
        ASSERT_NE(v, nullptr) << name.toStdString();
        ASSERT_EQ(v->columnCount(), int(c.cols.size())) << name.toStdString();
        // Taken from the view itself, so a width of 0 in the table means equal to this column and
        // no pixel value is fixed.
        const int deflt = v->columnWidth(3); // "Club"
        ASSERT_EQ(v->topLevelItemCount(), 2) << name.toStdString();
        QTreeWidgetItem *row = v->topLevelItem(1);
        for (int i = 0; i < int(c.cols.size()); ++i) {
            const Col &col = c.cols[size_t(i)];
            const std::string where = name.toStdString() + " column " + std::to_string(i);
            EXPECT_EQ(v->headerItem()->text(i), QLatin1String(col.caption)) << where;
            EXPECT_EQ(v->columnWidth(i), col.width ? col.width : deflt) << where;
            if (i == 0)
                continue;
            // The mask drops vertical flags, which would otherwise break the comparison.
            Qt::Alignment shown = Qt::Alignment(row->textAlignment(i)) & Qt::AlignHorizontal_Mask;
            if (!shown)
                shown = Qt::AlignLeft; // an item without an alignment of its own
            EXPECT_EQ(shown, col.align) << where;
        }
    }
}

} // namespace
