/*
 * Drives the Teams, New Team and Edit Team dialogs through their real widgets and checks what ends
 * up in the match's team register, the team list and the team picker. A dialog blocks the click
 * that opens it, so the fixture first queues a handler on the shared script and then clicks; the
 * handler works the open dialog and returns its result. New Team and Edit Team handlers are queued
 * from inside the running Teams handler. Tests then read the register by slot, from 1 to 100, and
 * the messages the script recorded.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "common/keys.h"
#include "entry/joukkueenkorjaus.h"
#include "entry/joukkueet.h"
#include "entry/kilpnimilistat.h"
#include "entry/uusijoukkue.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/dialogs.h"

// Readable failure output.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Group radio indices, in the order the dialogs show them.
enum Ryhma { BBP, SBP, FP, SBR, BBR, Standing, NoGroup = -1 };

// Both tables are indexed by Ryhma, so their order must follow the enum. The last name is the same
// in both dialogs, so a lookup has to start from the right dialog and not from a common parent.
const char *const UusiRadiot[] = {"BBPRadioButton1", "SBPRadioButton2", "FPRadioButton3",
                                  "SBRRadioButton4", "BBRRadioButton5", "StandingRadioButton1"};
const char *const KorjausRadiot[] = {"BBPRadioButton11", "SBPRadioButton12", "FPRadioButton13",
                                     "SBRRadioButton14", "BBRRadioButton15", "StandingRadioButton1"};

// Looks a control up by object name and type. A miss records a non-fatal failure that names the
// control and its window, then returns null; the fatal ASSERT macros can't be used in a function
// that returns a value.
template <class T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        ADD_FAILURE() << "no control " << name << " in " << w->objectName().toStdString();
    return c;
}

// Picks a name from a member list, or types it when the list does not hold it.
void chooseMember(QComboBox *c, const QString &name)
{
    // An exact, case-sensitive match keeps a typed name from being taken for a similar list entry.
    // An empty name isn't in the list, so it goes through setEditText and clears the field.
    const int i = c->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(name);
}

// One team as a user would enter it. With fewer than three members the remaining pickers aren't
// touched and keep what the dialog last held; pass an empty string to clear one.
struct TeamInput {
    QString name;
    int group; // a Ryhma, or NoGroup to leave the radios as they are
    QStringList members;
};

class TeamsTest : public ::testing::Test {
protected:
    // The match comes first because the forms are created on it, and the competitors go in before
    // the name pickers are filled from them. The three competitors leave KilpnumeroLaskuri at 3,
    // the base from which the tests count.
    void SetUp() override
    {
        match = NewMatch();
        CreateForms(*match);
        AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
        AddCompetitor(*match, 2, QStringLiteral("Aalto Anna"));
        AddCompetitor(*match, 3, QStringLiteral("Nieminen Pekka"));
        Form1->TaytakilpailijaCombo1();
        Form1->show();
    }
    // Runs before the fixture's members are destroyed, so the forms are gone before the match they
    // were created on.
    void TearDown() override { DestroyForms(); }

    TJoukkueet *teams() { return Joukkueet; }

    // Opens the Teams window from the tool bar; body runs while it is open
    // and then "Close" is pressed unless body closed it.
    void withTeams(const std::function<void(QDialog *)> &body, bool pressClose = true)
    {
        // Queued before the click below, since the click opens the dialog and returns after it has
        // closed. The handler keeps its own copy of body, while bodies that capture by reference
        // are fine because they run before withTeams returns.
        script.modalHandlers.push_back([=](QDialog *d) {
            body(d);
            if (pressClose && d->isVisible())
                QTest::mouseClick(child<QPushButton>(d, "Button1"), Qt::LeftButton);
            // Passes on the code the dialog itself set, so the caller sees Accepted or Rejected as
            // it would from a real user.
            return d->result();
        });
        child<QToolButton>(Form1, "JoukkueetNappi")->click();
    }

    static void fillTeam(QDialog *d, const char *nameEdit, const char *const members[3], const char *const radios[],
                         const TeamInput &t)
    {
        replaceText(child<QLineEdit>(d, nameEdit), t.name);
        // Stops at the shorter of three pickers and the given members, which is how a picker's
        // earlier content carries over to the next team.
        for (int i = 0; i < 3 && i < t.members.size(); ++i)
            chooseMember(child<QComboBox>(d, members[i]), t.members[i]);
        // NoGroup is -1 and must not reach the radio table as an index.
        if (t.group != NoGroup)
            QTest::mouseClick(child<QRadioButton>(d, radios[t.group]), Qt::LeftButton);
    }

    // In the Teams window: "New Team", fill in, "Ok". after runs in the
    // dialog after the Ok (it may still be open after a refusal).
    void newTeam(QDialog *teamsWindow, const TeamInput &t, const std::function<void(QDialog *)> &after = {})
    {
        // Static, so the handler can use the array without capturing it; a local array would be
        // copied into the handler by its value capture.
        static const char *const members[3] = {"JKilpailijaCombo1", "JKilpailijaCombo2", "JKilpailijaCombo3"};
        script.modalHandlers.push_back([=](QDialog *d) {
            fillTeam(d, "JoukkNimi", members, UusiRadiot, t);
            QTest::mouseClick(child<QPushButton>(d, "Button2"), Qt::LeftButton);
            if (after)
                after(d);
            return d->result();
        });
        // Button2 means different things by window: here in the Teams window it opens New Team,
        // while in the New Team dialog it is Ok. The click returns once that dialog is done, so
        // the caller can check the refreshed Teams window right after newTeam.
        QTest::mouseClick(child<QPushButton>(teamsWindow, "Button2"), Qt::LeftButton);
    }

    // In the Teams window: "Edit Team" on the picked team; edit changes the
    // dialog, then "Ok".
    void editTeam(QDialog *teamsWindow, const std::function<void(QDialog *)> &edit)
    {
        // Same pattern as newTeam, but Ok is Button12 here and Button11 is Cancel. Ok is pressed
        // after edit returns, so edit should leave the dialog open.
        script.modalHandlers.push_back([=](QDialog *d) {
            edit(d);
            QTest::mouseClick(child<QPushButton>(d, "Button12"), Qt::LeftButton);
            return d->result();
        });
        QTest::mouseClick(child<QPushButton>(teamsWindow, "JoukkueenKorjausButton"), Qt::LeftButton);
    }

    // Enters all teams during one visit to the Teams window. They share one New Team dialog, so a
    // group or member that one entry leaves out is taken over from the entry before it.
    void addTeams(const std::vector<TeamInput> &list)
    {
        withTeams([&](QDialog *w) {
            for (const TeamInput &t : list)
                newTeam(w, t);
        });
    }

    // The team list as rows of "column|column|...".
    QStringList listRows()
    {
        // With six columns each row has five bars. A group header is "BBP|||||", and a team row
        // has an empty first column, as in "|Kotka|Aalto Anna|||".
        QStringList out;
        QTreeWidget *view = teams()->Joukkueruutu;
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            QStringList cols;
            for (int c = 0; c < view->columnCount(); ++c)
                cols << view->topLevelItem(i)->text(c);
            out << cols.join(u'|');
        }
        return out;
    }

    // The keys in the order the picker shows them, which is alphabetical and not by slot;
    // LongNamesAreNeverFoundInUse depends on this.
    QStringList pickerItems()
    {
        QStringList out;
        for (int i = 0; i < teams()->JoukkueComboBox1->count(); ++i)
            out << teams()->JoukkueComboBox1->itemText(i);
        return out;
    }

    // Puts a team straight into the register.
    void storeTeam(int slot, const QString &key, const QString &laji, const QStringList &members = {})
    {
        // Slots count from 1. Writing here goes past the dialogs, so KilpnumeroLaskuri doesn't
        // move and an open Teams window doesn't show the team until something refreshes it.
        // Members not given are written as empty, which wipes what the slot held before.
        TJoukkue &j = match->joukkue(slot);
        j.JoukkNimi.set(key);
        j.JLaji.set(laji);
        for (int i = 0; i < 3; ++i)
            j.JKilpailija(i + 1).set(i < members.size() ? members[i] : QString());
    }

    // A row the recompute's refill of the register view takes away.
    void markRegisterView()
    {
        Form1->KilpailijaView->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("(not recomputed)")}));
    }
    bool recomputed()
    {
        // Tells whether the marker row is gone. It means something only after markRegisterView(),
        // because without a marker it is true from the start.
        return Form1->KilpailijaView->findItems(QStringLiteral("(not recomputed)"), Qt::MatchExactly).isEmpty();
    }

    std::unique_ptr<Match> match;
    // Holds the queued handlers and gathers messages and dialog runs over the whole test. Nothing
    // here resets it between visits, so checks on messages and modalRuns cover everything done so
    // far.
    Dialogs::Script script;
};

// The list of an empty register, in the order of Ryhma. Tests insert their expected team rows
// after the matching header.
const QString Headers[] = {"BBP|||||", "SBP|||||", "FP|||||", "SBR|||||", "BBR|||||", "Standing|||||"};

QStringList emptyList() { return QStringList(std::begin(Headers), std::end(Headers)); }

// ---- Windows ----

TEST_F(TeamsTest, WindowsHaveTheirCaptionsAndControls)
{
    EXPECT_EQ(Joukkueet->windowTitle(), QStringLiteral("Teams"));
    EXPECT_EQ(UusiJoukkue->windowTitle(), QStringLiteral("New Team"));
    EXPECT_EQ(JoukkueenKorjaus->windowTitle(), QStringLiteral("Edit Team"));
    // Until the Teams window is first opened the label still shows its own object name; opening it
    // on an empty register clears the text, as the test for the empty register checks.
    EXPECT_EQ(teams()->LajiLabel2->text(), QStringLiteral("LajiLabel2"));
    QTreeWidget *view = teams()->Joukkueruutu;
    ASSERT_EQ(view->columnCount(), 6);
    EXPECT_EQ(view->headerItem()->text(0), QStringLiteral("Discipline"));
    EXPECT_EQ(view->headerItem()->text(1), QStringLiteral("Team"));
    EXPECT_EQ(view->columnWidth(1), 70);
    EXPECT_EQ(view->columnWidth(2), 150);
    for (const char *name : {"Button2", "JoukkueenKorjausButton", "Button1"})
        EXPECT_NE(child<QPushButton>(Joukkueet, name), nullptr);

    const QStringList captions = {"BBP", "SBP", "FP", "SBR", "BBR", "Standing"};
    for (int r = 0; r < 6; ++r) {
        QRadioButton *n = child<QRadioButton>(UusiJoukkue, UusiRadiot[r]);
        QRadioButton *k = child<QRadioButton>(JoukkueenKorjaus, KorjausRadiot[r]);
        // Fatal on purpose: the lines below use both pointers, so a missing radio must end the
        // test here.
        ASSERT_TRUE(n && k);
        EXPECT_EQ(n->text(), captions[r]);
        EXPECT_EQ(k->text(), captions[r]);
        // No group is checked in a new dialog, so a user can press Ok without one; the
        // NoGroupChecked tests cover what is stored then.
        EXPECT_FALSE(n->isChecked());
        EXPECT_FALSE(k->isChecked());
    }
    EXPECT_EQ(child<QPushButton>(UusiJoukkue, "Button2")->text(), QStringLiteral("Ok"));
    EXPECT_EQ(child<QPushButton>(JoukkueenKorjaus, "Button11")->text(), QStringLiteral("Cancel"));
    EXPECT_NE(child<QLineEdit>(JoukkueenKorjaus, "JoukkNimi1"), nullptr);
}

TEST_F(TeamsTest, MemberPickersAreNameLists)
{
    const QList<QComboBox *> lists = NimiListat();
    QStringList names;
    for (QComboBox *c : lists)
        names << c->objectName();
    // Checks membership and not order. Being in this list is what lets a renamed competitor be
    // replaced in the pickers of both dialogs.
    for (const char *n : {"JKilpailijaCombo1", "JKilpailijaCombo2", "JKilpailijaCombo3", "JKilpailijaCombo11",
                          "JKilpailijaCombo12", "JKilpailijaCombo13"})
        EXPECT_TRUE(names.contains(QLatin1String(n))) << n;
    QComboBox *c = child<QComboBox>(UusiJoukkue, "JKilpailijaCombo2");
    // The competitors were added as Virtanen, Aalto, Nieminen, so Aalto first and Virtanen last
    // shows that the picker is sorted by name.
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(0), QStringLiteral("Aalto Anna"));
    EXPECT_EQ(c->itemText(2), QStringLiteral("Virtanen Matti"));
}

TEST_F(TeamsTest, EmptyRegisterShowsTheSixHeadersAndAFreeTeamOne)
{
    withTeams([&](QDialog *) {
        EXPECT_EQ(listRows(), emptyList());
        EXPECT_TRUE(pickerItems().isEmpty());
        EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), QString());
        EXPECT_EQ(teams()->LajiLabel2->text(), QString());
    });
    EXPECT_EQ(script.modalRuns, std::vector<QString>{QStringLiteral("Joukkueet")});
}

// ---- New Team ----

struct KeyCase {
    const char *what;
    QString name;
    int group;
    // The key is the name, a blank and the group, cut to 10 characters. "Kokkola" takes 7, the
    // blank 1, and two characters of the group still fit: "Kokkola St". A 9-character name keeps
    // just the blank, and a 10-character one has no trace of the group.
    QString key;
    QString laji;
    // What the list shows as the team name: the key up to its first blank. "Metsä Team" therefore
    // appears as "Metsä", though the blank belongs to the typed name.
    QString shown;
};

TEST_F(TeamsTest, NewTeamFormsTheKeyFromNameAndGroup)
{
    const KeyCase cases[] = {
        {"short name", "Kotka", SBP, "Kotka SBP", "SBP", "Kotka"},
        {"9 characters: trailing blank", "Tampereen", BBR, "Tampereen ", "BBR", "Tampereen"},
        {"12 characters: first 10", "Jyvaskylaseu", SBR, "Jyvaskylas", "SBR", "Jyvaskylas"},
        {"name with a blank", QStringLiteral("Metsä Team"), FP, QStringLiteral("Metsä Team"), "FP",
         QStringLiteral("Metsä")},
        {"Standing stores Stand", "Oulu", Standing, "Oulu Stand", "Stand", "Oulu"},
        {"long name loses the group", "Kokkola", Standing, "Kokkola St", "Stand", "Kokkola"},
        {"group whole up to 7 for FP", "Hollola", FP, "Hollola FP", "FP", "Hollola"},
    };
    // Needed beside the laji field because the list header says "Standing" where the register
    // stores "Stand".
    const QString groupHeader[] = {"BBP", "SBP", "FP", "SBR", "BBR", "Standing"};
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        match = NewMatch();
        DestroyForms();
        CreateForms(*match);
        AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
        AddCompetitor(*match, 2, QStringLiteral("Aalto Anna"));
        Form1->TaytakilpailijaCombo1();
        // Read after the competitors are in, so the later check sees the new team's step alone.
        const int counter = match->KilpnumeroLaskuri;

        withTeams([&](QDialog *w) {
            newTeam(w, {c.name, c.group, {"Virtanen Matti", "Aalto Anna", "Ulkomaa Uuno"}});
            QStringList expected = emptyList();
            // The bars are part of the search text, so only a header row can match. For SBP the
            // header is at index 1 and the team row goes in at 2, before the FP header.
            const int at = int(expected.indexOf(groupHeader[c.group] + "|||||"));
            expected.insert(at + 1, "|" + c.shown + "|Virtanen Matti|Aalto Anna|Ulkomaa Uuno|");
            EXPECT_EQ(listRows(), expected);
            EXPECT_EQ(pickerItems(), QStringList{c.key});
            EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), c.key);
            EXPECT_EQ(teams()->LajiLabel2->text(), c.laji);
            EXPECT_EQ(teams()->KilpailijaEdit[0]->text(), QStringLiteral("Virtanen Matti"));
        });
        const TJoukkue &j = match->joukkue(1);
        EXPECT_EQ(j.JoukkNimi.text(), c.key);
        EXPECT_EQ(j.JLaji.text(), c.laji);
        // "Ulkomaa Uuno" isn't a competitor: a name typed by hand is stored like a picked one.
        EXPECT_EQ(j.JKilpailija3.text(), QStringLiteral("Ulkomaa Uuno"));
        // The ID stays empty although Virtanen Matti is in the competitor register, so the link
        // from a team to its member is the name text.
        EXPECT_TRUE(j.JKilpailijaID1.isEmpty());
        EXPECT_EQ(match->KilpnumeroLaskuri, counter + 1);
        EXPECT_TRUE(script.messages.empty());
        // The name edit is emptied; members and group stay for the next team.
        EXPECT_EQ(child<QLineEdit>(UusiJoukkue, "JoukkNimi")->text(), QString());
        EXPECT_EQ(child<QComboBox>(UusiJoukkue, "JKilpailijaCombo1")->currentText(), QStringLiteral("Virtanen Matti"));
        EXPECT_TRUE(child<QRadioButton>(UusiJoukkue, UusiRadiot[c.group])->isChecked());
    }
}

TEST_F(TeamsTest, NewTeamMembersAreCutTo25)
{
    // The name has 30 characters; the 25 that are kept end at "y". The empty strings clear the
    // other two pickers.
    addTeams({{"Kotka", BBP, {"Abcdefghijklmnopqrstuvwxyz1234", "", ""}}});
    EXPECT_EQ(match->joukkue(1).JKilpailija1.text(), QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(match->joukkue(1).JKilpailija2.text(), QString());
}

TEST_F(TeamsTest, SameNameInTwoGroupsIsAcceptedButNotTwiceInOne)
{
    withTeams([&](QDialog *w) {
        newTeam(w, {"Kotka", BBP, {}});
        newTeam(w, {"Kotka", SBP, {}});
        // The check compares whole keys. "Kotka SBP" differs from "Kotka BBP" in slot 1, so the
        // second team was accepted, but it equals slot 2 now. The refusal leaves the dialog open
        // with its text, so the handler closes it with Cancel.
        newTeam(w, {"Kotka", SBP, {}}, [&](QDialog *d) {
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(child<QLineEdit>(d, "JoukkNimi")->text(), QStringLiteral("Kotka"));
            // Nothing refreshed: the picker still shows team 1, as after the last return.
            EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), QStringLiteral("Kotka BBP"));
            QTest::mouseClick(child<QPushButton>(d, "Button1"), Qt::LeftButton);
        });
        EXPECT_EQ(pickerItems(), (QStringList{"Kotka BBP", "Kotka SBP"}));
    });
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Information),
              std::vector<QString>{QStringLiteral("This name is already in use.")});
    EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), QStringLiteral("Kotka BBP"));
    EXPECT_EQ(match->joukkue(2).JoukkNimi.text(), QStringLiteral("Kotka SBP"));
    EXPECT_TRUE(match->joukkue(3).JoukkNimi.isEmpty());
    // Three competitors plus two stored teams; the refused one doesn't count.
    EXPECT_EQ(match->KilpnumeroLaskuri, 3 + 2);
}

TEST_F(TeamsTest, LongNamesAreNeverFoundInUse)
{
    // The whole typed name is compared with keys cut to 10 characters.
    addTeams({{"Lappeenr", BBP, {}}, {"Lappeenr", BBP, {}}, {"Hameenlinna", SBP, {}}, {"Hameenlinna", SBP, {}}});
    EXPECT_TRUE(script.messages.empty());
    // The name takes 8 characters, so "Lappeenr BBP" is cut to "Lappeenr B". The second entry is
    // compared as the full 12 characters, which can't equal a stored 10, and the same key lands in
    // slot 2 as well.
    EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), QStringLiteral("Lappeenr B"));
    EXPECT_EQ(match->joukkue(2).JoukkNimi.text(), QStringLiteral("Lappeenr B"));
    EXPECT_EQ(match->joukkue(4).JoukkNimi.text(), QStringLiteral("Hameenlinn"));
    withTeams([&](QDialog *) {
        EXPECT_EQ(pickerItems(), (QStringList{"Hameenlinn", "Hameenlinn", "Lappeenr B", "Lappeenr B"}));
    });
}

TEST_F(TeamsTest, NoGroupChecked)
{
    withTeams([&](QDialog *w) {
        newTeam(w, {"Kotka", NoGroup, {"Aalto Anna"}});
        // A team without a group belongs under none of the six headers, so the list leaves it out,
        // while the picker still offers it by its key "Kotka " with the trailing blank.
        EXPECT_EQ(listRows(), emptyList());
        EXPECT_EQ(pickerItems(), QStringList{QStringLiteral("Kotka ")});
        // The same name with no group is now in use.
        newTeam(w, {"Kotka", NoGroup, {}}, [](QDialog *d) {
            QTest::mouseClick(child<QPushButton>(d, "Button1"), Qt::LeftButton);
        });
    });
    EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), QStringLiteral("Kotka "));
    EXPECT_TRUE(match->joukkue(1).JLaji.isEmpty());
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Information),
              std::vector<QString>{QStringLiteral("This name is already in use.")});
}

TEST_F(TeamsTest, NoGroupCheckedKeepsTheGroupLeftInTheSlot)
{
    TJoukkue &j = match->joukkue(1);
    j.JLaji.set(QStringLiteral("SBR")); // a slot freed with its key only
    // With no radio checked the slot's group isn't overwritten, and the key is built from what the
    // slot holds. Leftover "SBR" in slot 1 thus gives "Kotka SBR".
    addTeams({{"Kotka", NoGroup, {}}});
    EXPECT_EQ(j.JLaji.text(), QStringLiteral("SBR"));
    EXPECT_EQ(j.JoukkNimi.text(), QStringLiteral("Kotka SBR"));
}

TEST_F(TeamsTest, EmptyNameIsRefusedButTheStandingsAreRecomputed)
{
    storeTeam(1, "Kotka BBP", "BBP");
    markRegisterView();
    withTeams([&](QDialog *w) {
        // Stored while the window is open, so the list still has 6 + 1 rows. Seeing 6 + 2 after
        // the refusal proves that the list was rebuilt from the register.
        storeTeam(2, "Lahti BBP", "BBP"); // not yet in the list
        newTeam(w, {"", BBP, {}}, [&](QDialog *d) {
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(script.texts(Dialogs::Script::Kind::Information),
                      std::vector<QString>{QStringLiteral("Name is not valid.")});
            EXPECT_EQ(listRows().size(), 6 + 2);
            EXPECT_TRUE(recomputed());
            QTest::mouseClick(child<QPushButton>(d, "Button1"), Qt::LeftButton);
        });
    });
    EXPECT_TRUE(match->joukkue(3).JoukkNimi.isEmpty());
    EXPECT_EQ(match->KilpnumeroLaskuri, 3);
}

TEST_F(TeamsTest, AnInUseRefusalComesBeforeTheEmptyName)
{
    // An empty name with BBP gives the key " BBP", the same text as this slot. Both refusals would
    // apply, and the single message shows which check runs first.
    storeTeam(1, " BBP", "BBP");
    addTeams({{"", BBP, {}}});
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Information),
              std::vector<QString>{QStringLiteral("This name is already in use.")});
}

TEST_F(TeamsTest, TheLastSlotAndAFullRegister)
{
    // Leaves slot 100 as the only free one, so the first team must land there and the second finds
    // no room.
    for (int s = 1; s <= 99; ++s)
        storeTeam(s, QStringLiteral("T%1 BBP").arg(s), "BBP");
    addTeams({{"Kotka", SBP, {}}});
    EXPECT_EQ(match->joukkue(100).JoukkNimi.text(), QStringLiteral("Kotka SBP"));
    EXPECT_EQ(match->KilpnumeroLaskuri, 4);

    withTeams([&](QDialog *w) {
        EXPECT_EQ(pickerItems().size(), 100);
        // Unlike a refused name, a full register closes the dialog after the message, so no Cancel
        // is needed here.
        newTeam(w, {"Lahti", SBP, {}}, [](QDialog *d) { EXPECT_FALSE(d->isVisible()); });
    });
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Information),
              std::vector<QString>{QStringLiteral("Joukkuerekisteri täynnä!?! (Max. 100).")});
    EXPECT_EQ(match->KilpnumeroLaskuri, 4);
    EXPECT_EQ(match->joukkue(100).JoukkNimi.text(), QStringLiteral("Kotka SBP"));
    for (int s = 1; s <= 100; ++s)
        EXPECT_FALSE(match->joukkue(s).JoukkNimi.equals(QStringLiteral("Lahti SBP")));
}

TEST_F(TeamsTest, SlotHundredIsNotComparedForANameInUse)
{
    for (int s = 1; s <= 99; ++s)
        storeTeam(s, QStringLiteral("T%1 BBP").arg(s), "BBP");
    storeTeam(100, "Kotka SBP", "SBP");
    // Makes slot 50 free while the same key stands in slot 100. The name is accepted because the
    // check covers slots 1 to 99, so slots 50 and 100 end up with equal keys.
    match->joukkue(50).JoukkNimi.clear();
    addTeams({{"Kotka", SBP, {}}});
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(match->joukkue(50).JoukkNimi.text(), QStringLiteral("Kotka SBP"));
}

TEST_F(TeamsTest, NewTeamShowsTheNewTeamInTheTeamsWindow)
{
    storeTeam(1, "Kotka BBP", "BBP");
    script.modalHandlers.push_back([](QDialog *d) {
        replaceText(child<QLineEdit>(d, "JoukkNimi"), "Lahti");
        chooseMember(child<QComboBox>(d, "JKilpailijaCombo1"), "Aalto Anna");
        QTest::mouseClick(child<QRadioButton>(d, "FPRadioButton3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(d, "Button2"), Qt::LeftButton);
        return d->result();
    });
    // Opens New Team directly, without the Teams window behind it. What the picker and fields show
    // afterwards therefore comes from New Team's own Ok and not from the Teams window's refresh on
    // return.
    EXPECT_EQ(UusiJoukkue->showModal(), int(QDialog::Accepted));
    // Kotka is missing because it was stored past the dialogs and the picker hasn't been filled
    // from the register. The list below does show both teams, as Ok rebuilds it.
    EXPECT_EQ(pickerItems(), QStringList{QStringLiteral("Lahti FP")});
    EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), QStringLiteral("Lahti FP"));
    EXPECT_EQ(teams()->LajiLabel2->text(), QStringLiteral("FP"));
    EXPECT_EQ(teams()->KilpailijaEdit[0]->text(), QStringLiteral("Aalto Anna"));
    EXPECT_EQ(listRows().size(), 6 + 2);
}

TEST_F(TeamsTest, TheTeamsWindowShowsTeamOneAfterEveryDialog)
{
    storeTeam(1, "Kotka BBP", "BBP", {"Aalto Anna"});
    withTeams([&](QDialog *w) {
        newTeam(w, {"Lahti", SBP, {"Nieminen Pekka"}});
        // New Team had put Lahti SBP into the picker, as the test above shows; on return the Teams
        // window refreshes and selects the first team again.
        EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), QStringLiteral("Kotka BBP"));
        EXPECT_EQ(teams()->LajiLabel2->text(), QStringLiteral("BBP"));
        EXPECT_EQ(teams()->KilpailijaEdit[0]->text(), QStringLiteral("Aalto Anna"));
    });
}

TEST_F(TeamsTest, NewTeamHasNoCancelKeyAndCancelStoresNothing)
{
    withTeams([&](QDialog *w) {
        // Queued by hand, because newTeam() would press Ok and store the team.
        script.modalHandlers.push_back([](QDialog *d) {
            replaceText(child<QLineEdit>(d, "JoukkNimi"), "Kotka");
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(child<QPushButton>(d, "Button1"), Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
            return d->result();
        });
        QTest::mouseClick(child<QPushButton>(w, "Button2"), Qt::LeftButton);
    });
    EXPECT_TRUE(match->joukkue(1).JoukkNimi.isEmpty());
    EXPECT_EQ(match->KilpnumeroLaskuri, 3);
    // It opens again with what it held.
    EXPECT_EQ(child<QLineEdit>(UusiJoukkue, "JoukkNimi")->text(), QStringLiteral("Kotka"));
}

// ---- Team picker ----

TEST_F(TeamsTest, TypingIntoThePickerGoesBackToTeamOne)
{
    storeTeam(1, "Kotka BBP", "BBP", {"Aalto Anna", "Virtanen Matti"});
    storeTeam(2, "Lahti SBP", "SBP", {"Nieminen Pekka"});
    withTeams([&](QDialog *) {
        QComboBox *picker = teams()->JoukkueComboBox1;
        EXPECT_EQ(pickerItems(), (QStringList{"Kotka BBP", "Lahti SBP"}));
        // setCurrentIndex changes the text but doesn't emit textActivated, which Qt sends for a
        // user's choice. Both steps are needed to load the picked team into the label and member
        // fields.
        picker->setCurrentIndex(1);
        emit picker->textActivated(picker->currentText()); // a pick from the list
        EXPECT_EQ(teams()->LajiLabel2->text(), QStringLiteral("SBP"));
        EXPECT_EQ(teams()->KilpailijaEdit[0]->text(), QStringLiteral("Nieminen Pekka"));
        EXPECT_EQ(teams()->KilpailijaEdit[1]->text(), QString());

        QLineEdit *edit = picker->lineEdit();
        // The caret goes to the end so that Backspace leaves "Lahti SB", a text that is neither
        // empty nor a known key.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(picker->currentText(), QStringLiteral("Kotka BBP"));
        // The label and members keep what they showed.
        EXPECT_EQ(teams()->LajiLabel2->text(), QStringLiteral("SBP"));
        QTest::keyClicks(edit, "L");
        EXPECT_EQ(picker->currentText(), QStringLiteral("Kotka BBP"));
    });
}

TEST_F(TeamsTest, AnEmptyPickerTextShowsTheFirstFreeSlot)
{
    storeTeam(1, "Kotka BBP", "BBP", {"Aalto Anna"});
    storeTeam(2, "", "", {"Jäänyt Jäsen"}); // removed team: members stay
    withTeams([&](QDialog *) {
        QLineEdit *edit = teams()->JoukkueComboBox1->lineEdit();
        // Selecting everything lets one Backspace empty the field at once; deleting character by
        // character would bring "Kotka BBP" back at the first key. The empty text then matches the
        // empty key of slot 2, whose leftover member is shown.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), QString());
        EXPECT_EQ(teams()->LajiLabel2->text(), QString());
        EXPECT_EQ(teams()->KilpailijaEdit[0]->text(), QStringLiteral("Jäänyt Jäsen"));
    });
}

// ---- Edit Team ----

TEST_F(TeamsTest, EditTeamShowsThePickedTeam)
{
    storeTeam(1, "Kotka BBP", "BBP", {"Aalto Anna"});
    storeTeam(2, "Metsä Team", "FP", {"Virtanen Matti", "Nieminen Pekka", "Muu Mies"});
    withTeams([&](QDialog *w) {
        QComboBox *picker = teams()->JoukkueComboBox1;
        picker->setCurrentIndex(picker->findText(QStringLiteral("Metsä Team")));
        emit picker->textActivated(picker->currentText());
        script.modalHandlers.push_back([](QDialog *d) {
            // The dialog shows the key up to the first blank, so "Metsä Team" comes up as "Metsä".
            // The key holds no group here; the checked FP radio comes from the slot's JLaji.
            EXPECT_EQ(child<QLineEdit>(d, "JoukkNimi1")->text(), QStringLiteral("Metsä"));
            EXPECT_EQ(child<QComboBox>(d, "JKilpailijaCombo11")->currentText(), QStringLiteral("Virtanen Matti"));
            EXPECT_EQ(child<QComboBox>(d, "JKilpailijaCombo13")->currentText(), QStringLiteral("Muu Mies"));
            EXPECT_TRUE(child<QRadioButton>(d, "FPRadioButton13")->isChecked());
            QTest::mouseClick(child<QPushButton>(d, "Button11"), Qt::LeftButton);
            return d->result();
        });
        QTest::mouseClick(child<QPushButton>(w, "JoukkueenKorjausButton"), Qt::LeftButton);
    });
    // The slot of the edited team, counted from 1. It stays set after the dialog closes, also
    // after Cancel.
    EXPECT_EQ(JoukkueenKorjaus->JoukkueenKorjausIndeksi, 2);
    EXPECT_EQ(match->joukkue(2).JoukkNimi.text(), QStringLiteral("Metsä Team"));
}

TEST_F(TeamsTest, EditTeamHasNoCancelKeyEither)
{
    storeTeam(1, "Kotka BBP", "BBP");
    withTeams([&](QDialog *w) {
        script.modalHandlers.push_back([](QDialog *d) {
            replaceText(child<QLineEdit>(d, "JoukkNimi1"), "Haukka");
            // Escape is sent both to the focused kind of control and to the dialog itself, since a
            // line edit may handle the key differently; neither may close the window.
            QTest::keyClick(child<QLineEdit>(d, "JoukkNimi1"), Qt::Key_Escape);
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(child<QPushButton>(d, "Button11"), Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
            return d->result();
        });
        QTest::mouseClick(child<QPushButton>(w, "JoukkueenKorjausButton"), Qt::LeftButton);
    });
    EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), QStringLiteral("Kotka BBP"));
}

// One edit: the slot's key and group before, what the user changes, and the key, group and list
// header expected after Ok.
struct EditCase {
    const char *what;
    QString key, laji;
    QString newName; // null: keep the shown name
    int group;       // or NoGroup: leave the radios
    QString wantKey, wantLaji;
    QString header; // where the list shows it; empty: nowhere
};

TEST_F(TeamsTest, EditTeamOkStoresTheKeyAgain)
{
    // Ok rebuilds the key from the shown name and the checked radio, even if nothing was changed.
    // "Metsä Team" is shown as "Metsä" and becomes "Metsä FP", and "Kotka" with Standing is cut to
    // "Kotka Stan". Group "xx" fits no radio, so SBP stays checked and gives "Kotka SBP".
    const EditCase cases[] = {
        {"no change keeps a 10-character key", "Jyvaskylas", "SBR", QString(), NoGroup, "Jyvaskylas", "SBR", "SBR"},
        {"a name with a blank loses its end", QStringLiteral("Metsä Team"), "FP", QString(), NoGroup,
         QStringLiteral("Metsä FP"), "FP", "FP"},
        {"BBP to Standing", "Kotka BBP", "BBP", QString(), Standing, "Kotka Stan", "Stand", "Standing"},
        {"new name", "Kotka BBP", "BBP", "Hamina", NoGroup, "Hamina BBP", "BBP", "BBP"},
        {"a group not of the six keeps the radios", "Kotka xx", "xx", QString(), NoGroup, "Kotka SBP", "SBP", "SBP"},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Rewrites slot 1 for each case and empties its second member, so finding Nieminen Pekka
        // there later is the work of this case's edit.
        storeTeam(1, c.key, c.laji, {"Aalto Anna"});
        // The last use of the dialog left SBP checked.
        child<QRadioButton>(JoukkueenKorjaus, KorjausRadiot[SBP])->setChecked(true);
        withTeams([&](QDialog *w) {
            editTeam(w, [&](QDialog *d) {
                if (!c.newName.isNull())
                    replaceText(child<QLineEdit>(d, "JoukkNimi1"), c.newName);
                if (c.group != NoGroup)
                    QTest::mouseClick(child<QRadioButton>(d, KorjausRadiot[c.group]), Qt::LeftButton);
                chooseMember(child<QComboBox>(d, "JKilpailijaCombo12"), "Nieminen Pekka");
            });
            EXPECT_EQ(pickerItems(), QStringList{c.wantKey});
            const QStringList rows = listRows();
            const int at = int(rows.indexOf(c.header + "|||||"));
            ASSERT_GE(at, 0);
            // The team row follows its header directly. The expected name is the key up to the
            // first blank: "Kotka Stan" must show as "Kotka" under Standing.
            EXPECT_TRUE(rows[at + 1].startsWith(u'|' + c.wantKey.section(u' ', 0, 0) + "|Aalto Anna|Nieminen Pekka|"))
                << rows[at + 1].toStdString();
        });
        EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), c.wantKey);
        EXPECT_EQ(match->joukkue(1).JLaji.text(), c.wantLaji);
        EXPECT_EQ(match->joukkue(1).JKilpailija2.text(), QStringLiteral("Nieminen Pekka"));
    }
    // Five edits have been stored and the counter still shows the three competitors: unlike New
    // Team, editing doesn't advance it.
    EXPECT_EQ(match->KilpnumeroLaskuri, 3);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(TeamsTest, ClearingTheNameRemovesTheTeamAndFreesItsSlot)
{
    // Pori keeps the member of the dialog's last use.
    addTeams({{"Kotka", BBP, {"Aalto Anna"}}, {"Lahti", BBP, {"Virtanen Matti"}}, {"Pori", SBP, {}}});
    withTeams([&](QDialog *w) {
        QComboBox *picker = teams()->JoukkueComboBox1;
        picker->setCurrentIndex(picker->findText(QStringLiteral("Lahti BBP")));
        emit picker->textActivated(picker->currentText());
        // editTeam presses Ok after this. An empty name, which New Team refuses, means removal
        // here.
        editTeam(w, [](QDialog *d) { child<QLineEdit>(d, "JoukkNimi1")->clear(); });
        EXPECT_EQ(pickerItems(), (QStringList{"Kotka BBP", "Pori SBP"}));
        EXPECT_EQ(listRows(), (QStringList{"BBP|||||", "|Kotka|Aalto Anna|||", "SBP|||||", "|Pori|Virtanen Matti|||", "FP|||||",
                                           "SBR|||||", "BBR|||||", "Standing|||||"}));
    });
    const TJoukkue &j = match->joukkue(2);
    // Removal empties the key and the group but leaves the members. An empty key is what marks a
    // slot as free.
    EXPECT_TRUE(j.JoukkNimi.isEmpty());
    EXPECT_TRUE(j.JLaji.isEmpty());
    EXPECT_EQ(j.JKilpailija1.text(), QStringLiteral("Virtanen Matti"));

    // The new team takes the lowest free slot, 2, although slot 4 was never used.
    addTeams({{"Rauma", FP, {}}});
    EXPECT_EQ(match->joukkue(2).JoukkNimi.text(), QStringLiteral("Rauma FP"));
    EXPECT_TRUE(match->joukkue(4).JoukkNimi.isEmpty());
}

TEST_F(TeamsTest, EditTeamOnAnEmptyRegisterStoresSlotOne)
{
    withTeams([&](QDialog *w) {
        editTeam(w, [](QDialog *d) {
            EXPECT_EQ(child<QLineEdit>(d, "JoukkNimi1")->text(), QString());
            replaceText(child<QLineEdit>(d, "JoukkNimi1"), "Kotka");
            QTest::mouseClick(child<QRadioButton>(d, "BBRRadioButton15"), Qt::LeftButton);
        });
        EXPECT_EQ(teams()->JoukkueComboBox1->currentText(), QStringLiteral("Kotka BBR"));
    });
    // With no teams the picker is empty, and an empty text leads to the first free slot, here 1.
    // Ok then stores a team there without advancing the counter.
    EXPECT_EQ(JoukkueenKorjaus->JoukkueenKorjausIndeksi, 1);
    EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), QStringLiteral("Kotka BBR"));
    EXPECT_EQ(match->KilpnumeroLaskuri, 3);
}

TEST_F(TeamsTest, EditTeamAcceptsAKeyInUseAndEditsReachTheLowerSlot)
{
    storeTeam(1, "Kotka BBP", "BBP");
    storeTeam(2, "Lahti BBP", "BBP");
    withTeams([&](QDialog *w) {
        QComboBox *picker = teams()->JoukkueComboBox1;
        picker->setCurrentIndex(picker->findText(QStringLiteral("Lahti BBP")));
        emit picker->textActivated(picker->currentText());
        // Edit Team makes no check for a key in use, so slots 1 and 2 both hold "Kotka BBP" after
        // this.
        editTeam(w, [](QDialog *d) { replaceText(child<QLineEdit>(d, "JoukkNimi1"), "Kotka"); });
        EXPECT_EQ(pickerItems(), (QStringList{"Kotka BBP", "Kotka BBP"}));
        // On return the picker shows "Kotka BBP" again, and the team is looked up by that text.
        // The first slot with the key wins, so this edit renames slot 1 and slot 2 keeps its key.
        editTeam(w, [](QDialog *d) { replaceText(child<QLineEdit>(d, "JoukkNimi1"), "Hamina"); });
    });
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(match->joukkue(1).JoukkNimi.text(), QStringLiteral("Hamina BBP"));
    EXPECT_EQ(match->joukkue(2).JoukkNimi.text(), QStringLiteral("Kotka BBP"));
}

TEST_F(TeamsTest, ARenamedCompetitorStaysInHisTeamsUnderTheOldName)
{
    addTeams({{"Kotka", BBP, {"Aalto Anna"}}});
    // What Edit Competitor does to the name lists when it renames.
    PoistaNimiListoista(QStringLiteral("Aalto Anna"));
    LisaaNimiListoihin(QStringLiteral("Aalto-Virtanen Anna"));
    QComboBox *c = child<QComboBox>(JoukkueenKorjaus, "JKilpailijaCombo11");
    EXPECT_EQ(c->findText(QStringLiteral("Aalto Anna")), -1);
    // Index 0 because the list stays sorted and this name comes before Nieminen and Virtanen.
    EXPECT_EQ(c->findText(QStringLiteral("Aalto-Virtanen Anna")), 0);
    withTeams([&](QDialog *w) {
        script.modalHandlers.push_back([](QDialog *d) {
            // The stored text is shown although the list no longer has it, since the picker's
            // field can hold any name.
            EXPECT_EQ(child<QComboBox>(d, "JKilpailijaCombo11")->currentText(), QStringLiteral("Aalto Anna"));
            return d->result();
        });
        QTest::mouseClick(child<QPushButton>(w, "JoukkueenKorjausButton"), Qt::LeftButton);
        EXPECT_EQ(listRows()[1], QStringLiteral("|Kotka|Aalto Anna|||"));
    });
    EXPECT_EQ(match->joukkue(1).JKilpailija1.text(), QStringLiteral("Aalto Anna"));
}

// ---- Close ----

TEST_F(TeamsTest, CloseRecomputesButTheTitleBarDoesNot)
{
    markRegisterView();
    // Closes the window as the title bar would, and false keeps withTeams from pressing "Close".
    // The marker must survive, so neither opening the window nor closing it this way recomputes.
    withTeams([](QDialog *d) { d->close(); }, false);
    EXPECT_FALSE(recomputed());
    // The window ignores Escape and is still open when the body ends, so withTeams presses
    // "Close". That press removes the marker left over from the first visit.
    withTeams([](QDialog *d) {
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(recomputed());
    EXPECT_EQ(script.modalRuns.size(), 2u);
    EXPECT_FALSE(Joukkueet->isVisible());
}

} // namespace
