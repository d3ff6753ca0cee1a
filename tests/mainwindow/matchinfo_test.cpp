/*
 * Works the Match Info window from inside its modal run and then checks what reached the match,
 * the summary list and the group tabs. A test passes its edits to open(), which queues them,
 * clicks the tool bar button and leaves by OK, Cancel or Esc. The tests separate two kinds of
 * field: dates and level go into the match as they are edited, while club, place, director, boxes
 * and shots wait for OK. The short date format is shared state, so the fixture sets it for each
 * test and puts the old one back.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/kilpperustiedot.h"
#include "matchfiles/matchfiles.h"
#include "platform/dialogs.h"
#include "platform/shortdate.h"

namespace {

class MatchInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before it is replaced, so that TearDown can restore it. Expected texts such as
        // 25.2.2009 rely on the dot as separator and on days and months without leading zeros.
        savedFormat = ShortDateFormat::current();
        ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
        match = NewMatch();
        CreateForms(*match);
        Form1->show();
        w = KilpPerustiedot;
    }
    void TearDown() override
    {
        // The forms go first, while the format they were used with is still in force.
        DestroyForms();
        ShortDateFormat::setCurrent(savedFormat);
    }

    // Searches below Match Info, not below Form1, and needs the control's actual class or a base
    // of it.
    template <class T>
    T *find(const char *name) { return w->findChild<T *>(QLatin1String(name)); }
    // Buttons run in five groups of three, for 40, 60 and 80 shots. Button n belongs to group (n -
    // 1) / 3 and choice (n - 1) % 3: 14 gives group 4, choice 1, so 60. The temporary byte array
    // lives until find() has returned.
    QRadioButton *radio(int n) { return find<QRadioButton>(QStringLiteral("RadioButton%1").arg(n).toLatin1()); }

    // Opens Match Info from the tool bar; drive() works the window, which then
    // leaves with OK, Cancel or Esc.
    void open(const std::function<void()> &drive, const char *leaveWith = "BitBtn1")
    {
        // The handler must be queued before the click, because the modal run calls it while
        // click() is still on the stack. It returns the dialog's own result, so the caller sees
        // how the window was left.
        script.modalHandlers.push_back([this, drive, leaveWith](QDialog *d) {
            drive();
            // Wrapped on both sides so that the characters are compared, not the pointers.
            if (QLatin1String(leaveWith) == QLatin1String("Esc"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                find<QPushButton>(leaveWith)->click();
            EXPECT_FALSE(d->isVisible());
            return d->result();
        });
        Form1->findChild<QToolButton *>(QStringLiteral("BitBtn4"))->click();
        // An empty queue proves that the handler ran. Without this, a window that never opened
        // would skip the expectations in drive() and still pass.
        EXPECT_TRUE(script.modalHandlers.empty());
        EXPECT_EQ(script.lastError(), QString());
    }
    QStringList summary() const
    {
        // The texts are copied, so a list taken before an edit can be compared with the rows
        // afterwards.
        QStringList out;
        for (int i = 0; i < Form1->Kilpailijalista->count(); ++i)
            out << Form1->Kilpailijalista->item(i)->text();
        return out;
    }

    ShortDateFormat savedFormat;
    std::unique_ptr<Match> match;
    Dialogs::Script script;
    // Not owned: it points to a form that DestroyForms ends.
    TKilpPerustiedot *w = nullptr;
};

} // namespace

TEST_F(MatchInfoTest, FirstOpeningShowsTheStartValues)
{
    EXPECT_EQ(match->Alkupvm, QDate(2009, 2, 25));
    EXPECT_EQ(match->LoppuPvm, QDate(2009, 2, 25));
    EXPECT_EQ(match->Taso, QStringLiteral("Kans."));
    open([&] {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Match Info"));
        EXPECT_EQ(find<QComboBox>("SeuraCombo5")->currentText(), QString());
        EXPECT_EQ(find<QComboBox>("SeuraCombo5")->count(), 27);
        EXPECT_EQ(find<QComboBox>("SeuraCombo5")->itemText(11), QStringLiteral("LS&PK"));
        EXPECT_EQ(find<QLineEdit>("Edit1")->text(), QString());
        EXPECT_EQ(find<QLineEdit>("KilpJohtajaEdit")->text(), QString());
        EXPECT_FALSE(find<QLineEdit>("PVMEdit2")->isVisible());
        QComboBox *taso = find<QComboBox>("EnnatysComboBox1");
        EXPECT_EQ(taso->currentText(), QStringLiteral("Kans."));
        EXPECT_EQ(taso->count(), 6);
        EXPECT_EQ(find<QDateEdit>("Alkupvm")->date(), QDate(2009, 2, 25));
        EXPECT_EQ(find<QDateEdit>("LoppuPvm")->date(), QDate(2009, 2, 25));
        for (const char *box : {"CheckBox6", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
            EXPECT_FALSE(find<QCheckBox>(box)->isChecked()) << box;
        // The first button of each group is on: 1, 4, 7, 10 and 13, which is 40 shots in all five.
        for (int n = 1; n <= 15; ++n)
            EXPECT_EQ(radio(n)->isChecked(), n % 3 == 1) << n;
        EXPECT_EQ(radio(14)->text(), QStringLiteral("60"));
        // The visible text repeats across the groups, so the accessible name carries the group as
        // well.
        EXPECT_EQ(radio(14)->accessibleName(), QStringLiteral("BBR 60"));
    }, "BitBtn2");
    EXPECT_EQ(match->Shots, (std::array<int32_t, 5>{40, 40, 40, 40, 40}));
}

TEST_F(MatchInfoTest, DatesAndLevelAreLiveAlsoWhenCancelled)
{
    // Fills the summary first, so that the comparison after Esc has real rows to hold against.
    Form1->UpdateClick();
    const QStringList before = summary();
    open([&] {
        find<QDateEdit>("LoppuPvm")->setDate(QDate(2009, 2, 27));
        find<QComboBox>("EnnatysComboBox1")->setEditText(QStringLiteral("SM"));
        find<QComboBox>("SeuraCombo5")->setEditText(QStringLiteral("PSA"));
    }, "Esc");
    EXPECT_EQ(match->LoppuPvm, QDate(2009, 2, 27));
    EXPECT_EQ(match->Taso, QStringLiteral("SM"));
    // The level is already SM, but the flag is judged only on OK, so it keeps its old value here.
    EXPECT_FALSE(match->Ennatyskelpoinen);
    EXPECT_EQ(match->JSeura, QString());
    EXPECT_EQ(summary(), before);
    // The saved settings follow the live values even after Esc: the new end date and SM are in,
    // while the abandoned club is not.
    EXPECT_TRUE(MatchFileImage(*match, {}).settings.startsWith("\r\n\r\n25.2.2009\r\n27.2.2009\r\n\r\nSM\r\n"));

    // Changed behind the window's back: the next opening must read the match again and not show
    // the PSA typed before.
    match->JSeura = QStringLiteral("HAUR");
    open([&] {
        EXPECT_EQ(find<QComboBox>("SeuraCombo5")->currentText(), QStringLiteral("HAUR"));
        EXPECT_EQ(find<QComboBox>("EnnatysComboBox1")->currentText(), QStringLiteral("SM"));
        EXPECT_EQ(find<QDateEdit>("LoppuPvm")->date(), QDate(2009, 2, 27));
    }, "BitBtn2");
    // Live edits do not redraw the summary by themselves; the new end date appears with this
    // update.
    Form1->UpdateClick();
    EXPECT_EQ(summary()[2], QStringLiteral("Date: 25.2.2009 - 27.2.2009"));
}

TEST_F(MatchInfoTest, OkStoresTheSettingsAndJudgesTheLevel)
{
    struct Case {
        const char *taso;
        bool ennatys;
        const char *line;
    };
    // Of these texts only the exact "Kans." clears the flag. A small k, a missing dot or an empty
    // level all set it. The space at the end of each line is part of the expected text.
    const Case cases[] = {{"Kans.", false, "Kilpailut eivät ole ennätyskelpoiset "},
                          {"kans.", true, "Kilpailut ovat ennätyskelpoiset "},
                          {"Kans", true, "Kilpailut ovat ennätyskelpoiset "},
                          {"", true, "Kilpailut ovat ennätyskelpoiset "}};
    for (const Case &c : cases) {
        open([&] {
            find<QComboBox>("SeuraCombo5")->setEditText(QStringLiteral("KuuA"));
            find<QLineEdit>("Edit1")->setText(QStringLiteral("Kuopio"));
            find<QLineEdit>("KilpJohtajaEdit")->setText(QStringLiteral("Kalle"));
            find<QComboBox>("EnnatysComboBox1")->setEditText(QString::fromUtf8(c.taso));
            find<QCheckBox>("CheckBox2")->setChecked(true);
            // Button 9 is group 2, choice 2, so 80; button 2 is group 0, choice 1, so 60. The
            // untouched groups stay at 40, giving {60, 40, 80, 40, 40}.
            radio(9)->setChecked(true);
            radio(2)->setChecked(true);
        });
        EXPECT_EQ(match->JSeura, QStringLiteral("KuuA"));
        EXPECT_EQ(match->Paikka, QStringLiteral("Kuopio"));
        EXPECT_EQ(match->KilpJohtaja, QStringLiteral("Kalle"));
        EXPECT_EQ(match->Ennatyskelpoinen, c.ennatys) << c.taso;
        EXPECT_EQ(match->Mukana, (std::array<bool, 5>{false, false, true, false, false}));
        EXPECT_EQ(match->Shots, (std::array<int32_t, 5>{60, 40, 80, 40, 40}));
        // OK refreshes the summary itself, so no UpdateClick is needed. The size is asserted
        // because rows 0 and 4 are read next.
        ASSERT_EQ(summary().size(), 5);
        EXPECT_EQ(summary()[0], QStringLiteral("Club: KuuA"));
        EXPECT_EQ(summary()[4], QString::fromUtf8(c.line));
    }
}

TEST_F(MatchInfoTest, GroupTabsFollowTheBoxesOnOk)
{
    match->Mukana = {true, true, true, true, true};
    // Turning off this one group hides its five event sheets and their aggregate; sheets of the
    // other groups and those without a box stay.
    open([&] { find<QCheckBox>("CheckBox6")->setChecked(false); });
    for (const char *sheet : {"BBPC", "BBPR", "BBPP", "BBPS", "BBPU", "BBPAgg"})
        EXPECT_FALSE(Form1->isTabSheetVisible(QLatin1String(sheet))) << sheet;
    for (const char *sheet : {"StandingAgg", "SBPR", "FPAgg", "SBRLOS", "SBRSOS", "SBROSAgg", "APP", "ARP", "Kilpailijat"})
        EXPECT_TRUE(Form1->isTabSheetVisible(QLatin1String(sheet))) << sheet;

    open([&] {
        find<QCheckBox>("CheckBox6")->setChecked(true);
        for (const char *box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
            find<QCheckBox>(box)->setChecked(false);
    });
    // StandingAgg, SBRLOS and APP remain although four groups are off, since no box governs them.
    for (const char *sheet : {"BBPC", "BBPAgg", "StandingAgg", "SBRLOS", "APP"})
        EXPECT_TRUE(Form1->isTabSheetVisible(QLatin1String(sheet))) << sheet;
    for (const char *sheet : {"SBPC", "SBPAgg", "FPP", "FPPAS", "FPAgg", "SBRL", "SBRS", "SBRAgg", "BBRH", "BBRS", "BBRAgg"})
        EXPECT_FALSE(Form1->isTabSheetVisible(QLatin1String(sheet))) << sheet;

    // Cancel and a load change no tab.
    match->mukana(TLajiRyhma::BBP) = false;
    // The box shows the new value while the tab still shows the old one, because tabs follow OK
    // and not the match.
    open([&] { EXPECT_FALSE(find<QCheckBox>("CheckBox6")->isChecked()); }, "BitBtn2");
    EXPECT_TRUE(Form1->isTabSheetVisible(QStringLiteral("BBPR")));
}

TEST_F(MatchInfoTest, UnknownShotsBecomeForty)
{
    // 60 and 80 select buttons 2 and 6. 100 and 0 have no button, so groups 3 and 4 fall back to
    // their first ones, 10 and 13.
    match->Shots = {60, 80, 40, 100, 0};
    open([&] {
        EXPECT_TRUE(radio(2)->isChecked());
        EXPECT_TRUE(radio(6)->isChecked());
        EXPECT_TRUE(radio(10)->isChecked());
        EXPECT_TRUE(radio(13)->isChecked());
    }, "BitBtn2");
    // The window was cancelled, so the correction to 40 is written by opening it, not by OK.
    EXPECT_EQ(match->Shots, (std::array<int32_t, 5>{60, 80, 40, 40, 40}));
}

TEST_F(MatchInfoTest, LoadedDatesShowInThePickers)
{
    match->Alkupvm = QDate(2011, 8, 1);
    match->LoppuPvm = QDate(2011, 8, 2);
    match->Taso = QStringLiteral("PM");
    // Fills the pickers and the level from the match without opening the window.
    w->NaytaPaivatJaTaso();
    EXPECT_EQ(find<QDateEdit>("Alkupvm")->date(), QDate(2011, 8, 1));
    EXPECT_EQ(find<QDateEdit>("Alkupvm")->text(), QStringLiteral("1.8.2011"));
    EXPECT_EQ(find<QComboBox>("EnnatysComboBox1")->currentText(), QStringLiteral("PM"));
    // These controls write back as they change, so filling them must not alter the level they were
    // filled from.
    EXPECT_EQ(match->Taso, QStringLiteral("PM"));
}

TEST_F(MatchInfoTest, ATypedLevelKeepsTheCaseItWasTypedIn)
{
    // Real key events are needed here: setEditText bypasses the completer, which by default
    // ignores case in an editable QComboBox and could turn "kans." into the list's "Kans.".
    open([&] {
        QComboBox *taso = find<QComboBox>("EnnatysComboBox1");
        QComboBox *seura = find<QComboBox>("SeuraCombo5");
        w->activateWindow();
        taso->setFocus();
        // Selects the old level so that typing replaces it instead of adding to it.
        taso->lineEdit()->selectAll();
        QTest::keyClicks(taso->lineEdit(), QStringLiteral("kans."));
        QTest::keyClick(taso->lineEdit(), Qt::Key_Return);
        seura->setFocus();
        QTest::keyClicks(seura->lineEdit(), QStringLiteral("kuua"));
        QTest::keyClick(seura->lineEdit(), Qt::Key_Return);
        // Moves the focus off both boxes, so their end-of-editing handling has run before the
        // texts are read.
        find<QLineEdit>("Edit1")->setFocus();
        EXPECT_EQ(taso->currentText(), QStringLiteral("kans."));
        EXPECT_EQ(seura->currentText(), QStringLiteral("kuua"));
    });
    EXPECT_EQ(match->Taso, QStringLiteral("kans."));
    EXPECT_EQ(match->JSeura, QStringLiteral("kuua"));
    // Shows why the case matters: "Kans." from the list would have left this flag false.
    EXPECT_TRUE(match->Ennatyskelpoinen);
}
