/*
 * Drives the main window as a user would, through its named buttons and menu actions, and checks
 * tabs, lists, messages and the windows that open. Each test starts from a new match, whose forms
 * are created and shown before the test body runs. The scripted dialogs stand between the window
 * and the screen: they supply answers to questions and record messages, modal runs and file
 * dialogs, so nothing waits for input. A test therefore sets its answers first, clicks, and then
 * reads the record.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "entry/kilpsyotto.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/pagecontrol.h"
#include "platform/dialogs.h"
#include "standings/recompute.h"

namespace {
// The members exist before SetUp runs and outlive TearDown, so the script is in place when the
// forms are built, and the match is still there when they are destroyed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The match must come first, because the forms are built on a reference to it; Form1 is
        // used only after CreateForms.
        match = NewMatch();
        CreateForms(*match);
        Form1->show();
    }
    void TearDown() override { DestroyForms(); }

    // The name is a Qt object name, and the class counts too: a QAction's name finds nothing here
    // and has to go through trigger().
    void click(const char *name) { Form1->findChild<QToolButton *>(QLatin1String(name))->click(); }
    void trigger(const char *name) { Form1->findChild<QAction *>(QLatin1String(name))->trigger(); }

    std::unique_ptr<Match> match;
    Dialogs::Script script;
};
} // namespace

TEST_F(MainWindowTest, StartsWithTheCompetitorsTabAndEmptyLists)
{
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Ostrala"));
    EXPECT_EQ(Form1->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Form1->font().pointSize(), 8);
    PageControl *pages = Form1->PageControl1;
    // Stops the test on a wrong count, because the loop below reads indexes 0 to 27 of both the
    // pages and the captions.
    ASSERT_EQ(pages->count(), 28);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Competitors"));
    // Listed in tab index order, which other tests lean on: index 3 is BBPP and index 4 is BBPS.
    // These are display texts; "BBP Agg" with a space is not the name by which a sheet is shown or
    // hidden.
    const QStringList captions = {"Competitors", "BBPC",         "BBPR",      "BBPP",   "BBPS",     "BBPU",
                                  "BBP Agg",     "FPP",          "FPPAS",     "FPAgg",  "SBPR",     "SBPC",
                                  "SBPP",        "SBPS",         "SBPU",      "SBP Agg", "SBRL",    "SBRS",
                                  "SBR Agg",     "BBRH",         "BBRS",      "BBR Agg", "Standing Agg",
                                  "SBRLOS",      "SBRSOS",       "SBROS Agg", "APP",    "ARP"};
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(pages->tabText(i), captions[i]);
        EXPECT_TRUE(pages->isTabVisible(i));
    }
    EXPECT_EQ(Form1->Kilpailijalista->count(), 0);
    EXPECT_EQ(Form1->KilpailijaView->topLevelItemCount(), 0);
    EXPECT_EQ(Form1->KilpailijaView->headerItem()->text(0), QStringLiteral("Competitor Name"));
    QTreeWidget *bbpr = Form1->listView(QStringLiteral("BBPRRuutu"));
    ASSERT_NE(bbpr, nullptr);
    EXPECT_EQ(bbpr->columnCount(), 17);
    EXPECT_EQ(bbpr->headerItem()->text(16), QStringLiteral("Caliber"));
    EXPECT_EQ(Form1->listView(QStringLiteral("FPAggrRuutu"))->columnCount(), 11);
    EXPECT_EQ(Form1->listView(QStringLiteral("StandingAggrRuutu"))->headerItem()->text(4), QStringLiteral("BBPS"));
}

TEST_F(MainWindowTest, WindowsAreCreatedOnceWithTheirCaptions)
{
    EXPECT_EQ(KilpSyotto->windowTitle(), QStringLiteral("Add/Edit Competitor"));
    // The parent matters beyond ownership: windows below Form1 can be found with Form1->findChild,
    // as the command table test does for those shown modelessly.
    EXPECT_EQ(KilpSyotto->parent(), Form1);
    EXPECT_FALSE(KilpSyotto->isVisible());
}

TEST_F(MainWindowTest, ExitWithoutUnsavedChangesEndsAtOnce)
{
    click("Button5");
    EXPECT_TRUE(script.messages.empty());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindowTest, ExitWithUnsavedChangesAsks)
{
    match->Tallentamatta = true;
    // One answer for the one question expected. False means stay: the window remains and the
    // unsaved flag is kept.
    script.confirmAnswers = {false};
    click("Button5");
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, QStringLiteral("Talletitko tiedot?"));
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(match->Tallentamatta);

    // The flag is still set from the first round, so this click needs a new answer; true lets the
    // window close.
    script.confirmAnswers = {true};
    click("Button5");
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindowTest, FileExitDoesNotAsk)
{
    // The same flag makes Button5 ask, but Exit2 closes without a question, so the two exits
    // cannot share one handler as they stand.
    match->Tallentamatta = true;
    trigger("Exit2");
    EXPECT_TRUE(script.messages.empty());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindowTest, InformationNamesTheSupportAddress)
{
    trigger("Information1");
    ASSERT_EQ(script.messages.size(), 1u);
    // Only the opening words and an @ are checked, so the address itself can change without
    // touching this test.
    EXPECT_TRUE(script.messages[0].text.startsWith(
        QStringLiteral("This version is early beta. If you find any bugs please report to: ")));
    EXPECT_TRUE(script.messages[0].text.contains(u'@'));
}

TEST_F(MainWindowTest, ToolBarOpensTheCompetitorWindowModally)
{
    click("Button2");
    ASSERT_EQ(script.modalRuns.size(), 1u);
    EXPECT_EQ(script.modalRuns[0], QStringLiteral("KilpSyotto"));
}

TEST_F(MainWindowTest, ModalOpeningIsRefusedWhileOpenModelessly)
{
    // Shows the very window that Button2 wants to run modally. The refusal must leave an error
    // text, no modal run, and the window still open.
    trigger("LisKorjaa1");
    EXPECT_TRUE(KilpSyotto->isVisible());
    click("Button2");
    EXPECT_TRUE(script.modalRuns.empty());
    EXPECT_EQ(script.lastError(), QStringLiteral("Cannot make a visible window modal"));
    EXPECT_TRUE(KilpSyotto->isVisible());
}

TEST_F(MainWindowTest, RecomputeRunsTheStepsInTheirOrder)
{
    // Four positions are sampled, which is enough to notice a shift: a step inserted at index 5
    // would move UpdateBBPAggr from 12 to 13.
    const auto &steps = RecomputeSteps();
    EXPECT_STREQ(steps[0].name, "UpdateBBPR");
    EXPECT_STREQ(steps[12].name, "UpdateBBPAggr");
    EXPECT_STREQ(steps[27].name, "UpdateKilpailijaruutu");
    EXPECT_STREQ(steps[41].name, "JarjestaStandJoukkue");
    // No expectation follows; the whole recompute just has to get through on a match without
    // competitors.
    Form1->UpdateClick();
}

TEST_F(MainWindowTest, TabsWrapIntoRowsAndHiddenTabsLeaveThem)
{
    PageControl *pages = Form1->PageControl1;
    // Lets pending layout work finish, since the button positions read below depend on it.
    QApplication::processEvents();
    EXPECT_LE(Form1->width(), 1000);
    EXPECT_LT(pages->tabButton(0)->y(), pages->tabButton(27)->y()); // more than one row
    EXPECT_EQ(pages->tabButton(5)->height(), 20);

    pages->setCurrentIndex(3);
    // Hiding the current tab 3 selects its right neighbour. The result is 4, not 3, because a
    // hidden tab keeps its index and the later ones do not move down.
    Form1->setTabSheetVisible(QStringLiteral("BBPP"), false);
    EXPECT_FALSE(Form1->isTabSheetVisible(QStringLiteral("BBPP")));
    EXPECT_EQ(pages->currentIndex(), 4);
    Form1->setTabSheetVisible(QStringLiteral("BBPP"), true);
    EXPECT_TRUE(pages->isTabVisible(3));
}

TEST_F(MainWindowTest, ClientAreaKeepsItsSizeWithTheRegisterViewInIt)
{
    QApplication::processEvents();
    EXPECT_EQ(Form1->width(), 913);
    // The menu bar is part of the window height, so it is subtracted to get the client area of 913
    // by 637.
    EXPECT_EQ(Form1->height() - Form1->menuBar()->height(), 637);
    EXPECT_EQ(Form1->Kilpailijalista->height(), 115);
    EXPECT_EQ(Form1->KilpailijaView->height(), 404);
    EXPECT_EQ(Form1->Kilpailijalista->width(), Form1->KilpailijaView->width());
    QWidget *sheet = Form1->vanhaversiocheck->parentWidget();
    // geometry() is relative to the parent, so it can be compared directly with the parent's own
    // rect(); the check box must lie wholly inside the sheet.
    EXPECT_TRUE(sheet->rect().contains(Form1->vanhaversiocheck->geometry()));
    // QRect::bottom() is top + height - 1, so a greater y means the box starts below the last
    // pixel row of the list.
    EXPECT_GT(Form1->vanhaversiocheck->y(), Form1->KilpailijaView->geometry().bottom());
}

TEST_F(MainWindowTest, EveryCommandReachesItsWindowOrDialog)
{
    AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
    // Each row sets one of the three outcomes. A null modal or dialog is checked as "must not
    // happen"; a null modeless is not checked.
    struct Case {
        const char *control;
        const char *modal;    // window run modally
        const char *dialog;   // or file dialog shown
        const char *modeless; // or window shown modelessly
    };
    const Case cases[] = {
        {"Button2", "KilpSyotto", nullptr, nullptr},       {"Button3", "TulostenLisays", nullptr, nullptr},
        {"Button4", "Tulostus", nullptr, nullptr},         {"BitBtn2", nullptr, "Lataa tiedosto", nullptr},
        {"BitBtn3", nullptr, "Talleta tiedosto", nullptr}, {"BitBtn4", "KilpPerustiedot", nullptr, nullptr},
        {"JoukkueetNappi", "Joukkueet", nullptr, nullptr}, {"Open1", nullptr, "Lataa tiedosto", nullptr},
        {"Save1", nullptr, "Talleta tiedosto", nullptr},   {"Export1", nullptr, "Export file", nullptr},
        {"LisKorjaa1", nullptr, nullptr, "KilpSyotto"},    {"LisysKorjaus1", nullptr, nullptr, "TulostenLisays"},
        {"Databasebutton1", "Database", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        // The script lives through all rows, so old records would otherwise count against the next
        // control.
        script.modalRuns.clear();
        script.fileDialogs.clear();
        // Buttons of any class are tried first, then menu actions. An unknown name is a non-fatal
        // failure, so the remaining rows still run.
        if (auto *b = Form1->findChild<QAbstractButton *>(QLatin1String(c.control)))
            b->click();
        else if (auto *a = Form1->findChild<QAction *>(QLatin1String(c.control)))
            a->trigger();
        else
            ADD_FAILURE() << "no control";
        EXPECT_EQ(script.lastError(), QString());
        if (c.modal)
            EXPECT_EQ(script.modalRuns, std::vector<QString>{QLatin1String(c.modal)});
        else
            EXPECT_TRUE(script.modalRuns.empty());
        if (c.dialog) {
            ASSERT_EQ(script.fileDialogs.size(), 1u);
            EXPECT_EQ(script.fileDialogs[0].title, QLatin1String(c.dialog));
        } else {
            EXPECT_TRUE(script.fileDialogs.empty());
        }
        if (c.modeless) {
            QWidget *w = Form1->findChild<QWidget *>(QLatin1String(c.modeless));
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            // A visible window cannot be run modally, so leaving it open would make a later row
            // depend on the order of the table.
            w->hide();
        }
    }
}
