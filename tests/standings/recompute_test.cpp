/*
 * Runs the whole recompute from the Open1 action of the main window, once with a result that
 * overflows and once after it is put right. Because the recompute works in a fixed order, the
 * views and team lists show how far it got before the error. The script object records the
 * messages that would be shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>
#include <climits>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/dialogs.h"
#include "standings/aggregates.h"

namespace {

class RecomputeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = NewMatch();
        CreateForms(*m);
    }
    // Runs before the members are destroyed, so the forms are gone before the match they display.
    void TearDown() override { DestroyForms(); }

    int rows(const char *view) { return Form1->listView(QLatin1String(view))->topLevelItemCount(); }
    // The load with its file dialog cancelled: it recomputes all the same.
    void openCancelled() { Form1->findChild<QAction *>(QStringLiteral("Open1"))->trigger(); }

    std::unique_ptr<Match> m;
    Dialogs::Script script;
};

TEST_F(RecomputeWindow, AnOverflowEndsTheRecomputeAndIsShown)
{
    TKilpailija &a = AddCompetitor(*m, 1, QStringLiteral("Aalto Aki"));
    for (int d : {BBPR, BBPP, BBPS, BBPU})
        SetResult(a, d, 1, 1, 1, 1);
    // The list of one discipline does not add this count to others; the BBP aggregate does, and
    // INT_MAX + 1 overflows there.
    a.Kana[BBPR] = INT_MAX;
    TKilpailija &b = AddCompetitor(*m, 2, QStringLiteral("Berg Bo"));
    SetResult(b, FPP, 5, 5, 5, 5);
    SetResult(b, FPPAS, 5, 5, 5, 5);
    TJoukkue &j = m->joukkue(1);
    j.JoukkNimi.set(QStringLiteral("Kotka FP"));
    j.JLaji.set(QStringLiteral("FP"));
    j.JKilpailija1.set(QStringLiteral("Berg Bo"));

    openCancelled();
    EXPECT_EQ(script.lastError(), QStringLiteral("Integer overflow"));
    // The discipline lists before the BBP aggregate are there; the FP
    // aggregate and the teams after it are not rebuilt.
    EXPECT_EQ(rows("BBPRRuutu") > 1, true);
    EXPECT_EQ(rows("BBPAggrRuutu"), 0);
    EXPECT_EQ(rows("FPAggrRuutu"), 0);
    EXPECT_TRUE(m->joukkueLista(TJoukkueRyhma::FP)[1].JoukkNimi.isEmpty());

    a.Kana[BBPR] = 1;
    // The first error would otherwise still be recorded and hide whether the second run is silent.
    script.messages.clear();
    openCancelled();
    EXPECT_TRUE(script.messages.empty());
    QTreeWidget *bbp = Form1->listView(QStringLiteral("BBPAggrRuutu"));
    ASSERT_EQ(bbp->topLevelItemCount(), 2);
    EXPECT_EQ(bbp->topLevelItem(0)->text(0), QStringLiteral("BBPAggr"));
    EXPECT_EQ(bbp->topLevelItem(1)->text(1), QStringLiteral("1"));
    EXPECT_EQ(bbp->topLevelItem(1)->text(2), QStringLiteral("Aalto Aki"));
    // Four disciplines of 1 + 1 + 1 + 1 each.
    EXPECT_EQ(bbp->topLevelItem(1)->text(8), QStringLiteral("16"));
    EXPECT_EQ(rows("FPAggrRuutu"), 2);
    // The only member has 20 in FPP and 20 in FPPAS.
    EXPECT_EQ(m->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4], 40);
}

} // namespace
