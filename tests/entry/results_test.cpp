// The Add/Edit Results window, driven offscreen through its controls.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <cstring>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "entry/kilpnimilistat.h"
#include "entry/kilpsyotto.h"
#include "entry/tulostenlisays.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/dialogs.h"

namespace {

using K = TulosKentta;

// Gives each test a new match and new windows and works the results window through its edits and
// its picker. Most checks compare three places: the text in an edit, the value in the slot's
// record and the match's unsaved flag.
class ResultsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        match = NewMatch();
        CreateForms(*match);
        // Taken after CreateForms, which is what creates the window behind this global.
        w = TulostenLisays;
    }
    void TearDown() override { DestroyForms(); }

    // Fills the name lists from the register, as the load does.
    void fillLists() { Form1->TaytakilpailijaCombo1(); }
    void open() { w->showModeless(); }

    // Looks an edit up by its exact name, such as "BBPRKana". A missing one is reported and comes
    // back as null.
    QLineEdit *e(const char *name) const
    {
        auto *edit = w->findChild<QLineEdit *>(QLatin1String(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(QLatin1String(name)); }
    QComboBox *picker() const { return w->TulostenLisaysComboBox1; }
    QLineEdit *pickerEdit() const { return picker()->lineEdit(); }

    // Replaces the edit's text key by key, as a user who selects it all and types.
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        // The first key replaces the selected text, so the edit does not pass through empty on the
        // way. Each key runs the edit's rule: typing "12" runs it for "1" and again for "12". An
        // empty text takes a Backspace, as keyClicks would send nothing.
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // Types at the present cursor or selection. Tests that want to replace the shown name select
    // it first.
    void typeIntoPicker(const QString &text) { QTest::keyClicks(pickerEdit(), text); }

    // A row the next recompute clears from the register view.
    void plantSentinel() { Form1->KilpailijaView->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("sentinel")})); }
    // True once the planted row has gone, which happens when a recompute rebuilds the view. It
    // means something only after plantSentinel().
    bool recomputed() const { return Form1->KilpailijaView->findItems(QStringLiteral("sentinel"), Qt::MatchExactly).isEmpty(); }

    std::vector<QString> errors() const { return script.texts(Dialogs::Script::Kind::Error); }
    TKilpailija &slot(int s) { return match->kilpailija(s); }

    std::unique_ptr<Match> match;
    Dialogs::Script script;
    TTulostenLisays *w = nullptr;
};

TEST_F(ResultsWindowTest, HasEveryRowControlWithItsName)
{
    // The lookup is exact down to the case of the letters, so irregular names such as "APPF4" and
    // "ClarFinalsBBPS" have to stay as they are. The regular spellings are checked to be absent
    // below.
    const char *const oddOnes[] = {"APPF4", "ClarFinalsBBPS", "Button2", "ClearFinalsAPP", "SBRSOSf5", "ARPPassi",
                                   "KilpNumeroLabel", "TulostenLisaysComboBox1", "Button1", "Exit"};
    for (const char *name : oddOnes)
        EXPECT_NE(w->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("APPf4")), nullptr);
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("ClearFinalsBBPS")), nullptr);
    EXPECT_EQ(w->findChildren<QLineEdit *>().size(), 200 + 1); // the picker's own line edit
    EXPECT_EQ(e("BBPRKana")->accessibleName(), QStringLiteral("BBPR Chicken"));
    EXPECT_EQ(e("SBRLOSYhteensa")->accessibleName(), QStringLiteral("SBRLOS Total"));
    EXPECT_EQ(e("APPF4")->accessibleName(), QStringLiteral("APP f4"));
    EXPECT_EQ(button("Button2")->text(), QStringLiteral("Clear Finals"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Add/Edit Results"));
}

TEST_F(ResultsWindowTest, EveryEditOfARowIs31PixelsWide)
{
    open();
    for (int d = 0; d < LajiCount; ++d)
        for (int f = 0; f < TulosKenttaCount; ++f) {
            // The fields of a row are numbered from 0, so the loop counter converts directly to
            // the field's enumerator.
            QLineEdit *edit = w->edit(d, K(f));
            EXPECT_EQ(edit->width(), 31) << edit->objectName().toStdString();
        }
    EXPECT_EQ(picker()->width(), 145);
}

TEST_F(ResultsWindowTest, EveryOpeningIsCentredOnTheScreen)
{
    open();
    const QPoint centred = w->pos();
    w->move(centred + QPoint(40, 30));
    // Makes sure the window has really moved. Otherwise the last check would hold without the
    // second opening centring anything.
    ASSERT_NE(w->pos(), centred);
    w->close();
    open();
    EXPECT_EQ(w->pos(), centred);
}

TEST_F(ResultsWindowTest, EmptyRegisterShowsSlotOneWithEveryRowDisabled)
{
    open();
    // On an empty register this window stays on slot 1, where the competitor window would move on
    // to slot 2.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
    EXPECT_EQ(picker()->currentText(), QString());
    EXPECT_EQ(w->KilpNumeroLabel->text(), QStringLiteral("0"));
    for (int d = 0; d < LajiCount; ++d) {
        for (int f = 0; f < TulosKenttaCount; ++f) {
            QLineEdit *edit = w->edit(d, K(f));
            // The first five fields are the four counts and the total, which show zero as "0". The
            // fields after them are the shoot-off marks, which show nothing while empty.
            EXPECT_EQ(edit->text(), f < 5 ? QStringLiteral("0") : QString()) << edit->objectName().toStdString();
            EXPECT_FALSE(edit->isEnabled());
        }
        // The clearing buttons do not follow the row's entry and stay enabled in a disabled row.
        EXPECT_TRUE(w->clearFinalsButton(d)->isEnabled());
    }
    EXPECT_TRUE(picker()->isEnabled());
    EXPECT_FALSE(match->Tallentamatta);
}

TEST_F(ResultsWindowTest, OpensOnTheFirstUsedSlotWhateverWasShownBefore)
{
    slot(2).Nimi.set(QStringLiteral("Nimi Vailla")); // a name without a number is not used
    // The first competitor added gets number 1 although it sits in slot 4. The label shows the
    // number, the index the slot.
    AddCompetitor(*match, 4, QStringLiteral("Aalto Aino"));
    AddCompetitor(*match, 7, QStringLiteral("Berg Bo")).Osallistuu[BBPC] = 1;
    fillLists();
    open();
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 4);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Aalto Aino"));
    EXPECT_EQ(w->KilpNumeroLabel->text(), QStringLiteral("1"));
    EXPECT_FALSE(match->Tallentamatta) << "showing all-zero results changes no text";

    pickerEdit()->selectAll();
    // One letter is enough: it is completed to "Berg Bo", the one name in the list that begins
    // with it.
    typeIntoPicker(QStringLiteral("B"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 7);
    EXPECT_TRUE(e("BBPCKana")->isEnabled());
    w->close();
    open();
    // Closing does not remember the competitor. The new opening shows slot 4 again and sets the
    // rows' enabling anew, so BBPC is disabled once more.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 4);
    EXPECT_FALSE(e("BBPCKana")->isEnabled());
}

TEST_F(ResultsWindowTest, OpeningAgainWhileOpenOnlyBringsItToTheFront)
{
    AddCompetitor(*match, 1, QStringLiteral("Aalto Aino"));
    AddCompetitor(*match, 2, QStringLiteral("Berg Bo"));
    fillLists();
    open();
    pickerEdit()->selectAll();
    typeIntoPicker(QStringLiteral("B"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 2);
    // The main window's command on a window that is already open must not run the opening again,
    // which would go back to slot 1.
    Form1->LisysKorjaus1Click();
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 2);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Berg Bo"));
}

TEST_F(ResultsWindowTest, FirstShowOfResultsMarksTheMatchUnsaved)
{
    TKilpailija &k = AddCompetitor(*match, 1, QStringLiteral("Aalto Aino"));
    // Showing this mark changes the edit's text from empty to "x". The change runs the edit's
    // rule, and the rule marks the match unsaved. With all-zero results no text changes and the
    // flag stays off.
    k.f3[SBRL].set(QStringLiteral("x"));
    open();
    EXPECT_EQ(e("SBRLf3")->text(), QStringLiteral("x"));
    EXPECT_TRUE(match->Tallentamatta);
}

// ---- The picker ----

class ResultsPickerTest : public ResultsWindowTest {
protected:
    void SetUp() override
    {
        ResultsWindowTest::SetUp();
        AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
        AddCompetitor(*match, 2, QStringLiteral("Aalto Aino"));
        AddCompetitor(*match, 3, QStringLiteral("Väisänen Ville"));
        AddCompetitor(*match, 4, QStringLiteral("Aalto Aino")); // the same name again
        fillLists();
        open();
        // The opening has already run rules, so the flag is reset for the tests to see just what
        // they cause themselves.
        match->Tallentamatta = false;
        // With the shown name selected, the first key typed replaces it.
        pickerEdit()->selectAll();
    }
};

TEST_F(ResultsPickerTest, CompletesTypedTextAndShowsTheNamedSlot)
{
    // What is typed, the text the picker then shows and the slot that text leads to. Slot 500
    // stands for a text that is no competitor's name.
    struct Case {
        const char *typed;
        const char *text;
        int slot;
    } const cases[] = {
        {"Vir", "Virtanen Matti", 1},
        {"Aa", "Aalto Aino", 2},              // two slots with the name: the lower
        {"aalto", "aalto Aino", 500},         // the typed case stays: no exact name
        {"Q", "Q", 500},                      // no name begins with it
        {"Virtanen Matti", "Virtanen Matti", 1},
        {"Virtanen Mattix", "Virtanen Mattix", 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        pickerEdit()->selectAll();
        QTest::keyClick(pickerEdit(), Qt::Key_Backspace);
        // Reset after the Backspace, because emptying the picker runs the rule too and would set
        // the flag before anything was typed.
        match->Tallentamatta = false;
        typeIntoPicker(QString::fromUtf8(c.typed));
        EXPECT_EQ(picker()->currentText(), QString::fromUtf8(c.text));
        EXPECT_EQ(w->TulostenLisaysIndeksi(), c.slot);
        EXPECT_TRUE(match->Tallentamatta);
    }
}

// Keys reach the window's focus widget, as the keyboard delivers them.
TEST_F(ResultsPickerTest, CompletesKeysTypedIntoTheFocusedPicker)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    picker()->setFocus();
    pickerEdit()->selectAll();
    QWindow *window = w->windowHandle();
    ASSERT_NE(window, nullptr);
    // Goes to the native window, so Qt passes the key on to the widget with the focus. The other
    // tests send their keys straight to the picker's line edit.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_V, QStringLiteral("V"), Qt::ShiftModifier);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Virtanen Matti"));
    EXPECT_EQ(pickerEdit()->selectedText(), QStringLiteral("irtanen Matti"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
    // Removes the selected rest and leaves "V". A deletion is not completed again, and "V" alone
    // is no name, hence slot 500.
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("V"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 500);
}

TEST_F(ResultsPickerTest, CompletionSelectsTheRestSoTheNextKeyReplacesIt)
{
    typeIntoPicker(QStringLiteral("V"));
    EXPECT_EQ(pickerEdit()->selectedText(), QStringLiteral("irtanen Matti"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
    // The letter travels as the text of the event. It replaces the selected "irtanen Matti", so
    // the text becomes "Vä", which is completed to the other name with V.
    QTest::sendKeyEvent(QTest::Click, pickerEdit(), Qt::Key_unknown, QStringLiteral("ä"), Qt::NoModifier);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Väisänen Ville"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 3);
}

TEST_F(ResultsPickerTest, LowercaseCompletionThenPickFromTheList)
{
    typeIntoPicker(QStringLiteral("v"));
    EXPECT_EQ(picker()->currentText(), QStringLiteral("virtanen Matti"));
    // The completion ignores case when it looks for a name but leaves the typed letter as it is.
    // The lookup of the slot does heed case, so "virtanen Matti" leads to no competitor.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 500);
    const int i = picker()->findText(QStringLiteral("Virtanen Matti"));
    ASSERT_GE(i, 0);
    match->Tallentamatta = false;
    picker()->setCurrentIndex(i);
    // QComboBox emits these signals for a user's choice and not for setCurrentIndex(), so the test
    // emits them itself to imitate a pick from the list.
    emit picker()->activated(i);
    emit picker()->textActivated(picker()->itemText(i));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
    EXPECT_TRUE(match->Tallentamatta);
}

TEST_F(ResultsPickerTest, ArrowKeysStepThroughTheListAndRunTheRule)
{
    // The list: "Aalto Aino" twice, "Virtanen Matti", "Väisänen Ville".
    typeIntoPicker(QStringLiteral("Vir"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 1);
    QTest::keyClick(pickerEdit(), Qt::Key_Up);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Aalto Aino"));
    // One step up from "Virtanen Matti" is the second "Aalto Aino", but the slot is found by name,
    // so the lower of 2 and 4 is shown.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 2);
    QTest::keyClick(pickerEdit(), Qt::Key_Down);
    QTest::keyClick(pickerEdit(), Qt::Key_Down);
    EXPECT_EQ(picker()->currentText(), picker()->itemText(3));
    // Two steps down, over "Virtanen Matti", reach the last entry, whose competitor is in slot 3.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 3);
}

TEST_F(ResultsPickerTest, PickingTheSameNameAgainStillMarksUnsaved)
{
    const int i = picker()->findText(QStringLiteral("Virtanen Matti"));
    emit picker()->textActivated(picker()->itemText(i));
    match->Tallentamatta = false;
    // The same name is picked a second time, so no text in the window changes. The flag is set all
    // the same, which shows that the picker's rule sets it and not the edits' rules alone.
    emit picker()->textActivated(picker()->itemText(i));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
    EXPECT_TRUE(match->Tallentamatta);
}

TEST_F(ResultsPickerTest, EveryBackspaceRunsTheRule)
{
    typeIntoPicker(QStringLiteral("Vir"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 1);
    QTest::keyClick(pickerEdit(), Qt::Key_Backspace); // the completed rest
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Vir"));
    // The completion made the text a whole name. Without the completed rest "Vir" names nobody and
    // the window goes to slot 500.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 500);
    QTest::keyClick(pickerEdit(), Qt::Key_Backspace);
    QTest::keyClick(pickerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("V"));
    match->Tallentamatta = false;
    QTest::keyClick(pickerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(picker()->currentText(), QString());
    // The empty text is looked up like any other and matches the first slot whose name is empty.
    // Slots 1 to 4 are taken, so that is slot 5.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 5) << "the first slot with an empty name";
    EXPECT_TRUE(match->Tallentamatta);
    // Typing the same entry again after the deletions shows it again.
    typeIntoPicker(QStringLiteral("V"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
}

// New Competitor adds a name ahead of the one the completion last chose: a
// completion onto the name now in that place is another entry and shows it.
TEST_F(ResultsPickerTest, ANameAddedToTheListDoesNotHideTheNextCompletion)
{
    typeIntoPicker(QStringLiteral("Vir"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 1);
    AddCompetitor(*match, 6, QStringLiteral("Berg Bo"));
    LisaaNimiListoihin(QStringLiteral("Berg Bo"));
    // The new name now stands at index 2, where "Virtanen Matti" was when it was completed. A
    // picker that remembered the index alone would take "Berg Bo" for the entry already chosen and
    // show nothing new.
    ASSERT_EQ(picker()->findText(QStringLiteral("Berg Bo")), 2);
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Virtanen Matti"));
    pickerEdit()->selectAll();
    typeIntoPicker(QStringLiteral("B"));
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Berg Bo"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 6);
    // The name chosen before moved one place down and is still the chosen one.
    pickerEdit()->selectAll();
    typeIntoPicker(QStringLiteral("Vir"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 1);
    match->Tallentamatta = false;
    AddCompetitor(*match, 7, QStringLiteral("Aho Ari"));
    LisaaNimiListoihin(QStringLiteral("Aho Ari"));
    pickerEdit()->selectAll();
    // The name has moved from index 3 to 4, behind "Aho Ari", and is still recognised as the entry
    // chosen last. Completing onto it runs no rule, unlike picking it from the list again.
    typeIntoPicker(QStringLiteral("Vi"));
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 1);
    EXPECT_FALSE(match->Tallentamatta) << "completing onto the same entry runs nothing";
}

TEST_F(ResultsPickerTest, ComparesTheFirst25Characters)
{
    const QString name = QStringLiteral("Pitkänimisenpuoleinen Kai"); // 25 characters
    ASSERT_EQ(name.size(), 25);
    AddCompetitor(*match, 9, name).Osallistuu[APP] = 1;
    // Added to this picker alone and at its end, outside the sorted order; the completion has to
    // find it there.
    picker()->addItem(name);
    pickerEdit()->selectAll();
    QTest::keyClicks(pickerEdit(), QStringLiteral("Pitk"));
    QTest::sendKeyEvent(QTest::Click, pickerEdit(), Qt::Key_unknown, QStringLiteral("ä"), Qt::NoModifier);
    // Drops the selection and puts the cursor at the end, so that the next keys extend the
    // completed name and do not replace its rest.
    pickerEdit()->end(false);
    typeIntoPicker(QStringLiteral("nen"));
    EXPECT_EQ(picker()->currentText(), name + QStringLiteral("nen"));
    // The text now has 28 characters, and its first 25 equal the stored name. "Virtanen Mattix"
    // finds nobody because its extra letter falls within the first 25.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 9);
    EXPECT_TRUE(e("APPKana")->isEnabled());
}

TEST_F(ResultsPickerTest, ResultsTypedForSlot500AreStoredThere)
{
    // Slot 500 is a record like the others: with the entry set its row is enabled, and what is
    // typed there is stored there.
    slot(500).Osallistuu[FPP] = 1;
    typeIntoPicker(QStringLiteral("Q"));
    ASSERT_EQ(w->TulostenLisaysIndeksi(), 500);
    ASSERT_TRUE(e("FPPKana")->isEnabled());
    typeInto(e("FPPKana"), QStringLiteral("7"));
    typeInto(e("FPPf1"), QStringLiteral("a"));
    EXPECT_EQ(slot(500).Kana[FPP], 7);
    // The other three counts of the row are zero, so the total equals the 7 just typed.
    EXPECT_EQ(slot(500).Yhteensa[FPP], 7);
    EXPECT_EQ(slot(500).f1[FPP].text(), QStringLiteral("a"));
    EXPECT_EQ(slot(1).Kana[FPP], 0);
}

// ---- Switching competitors ----

TEST_F(ResultsWindowTest, SwitchingCompetitorsMakesTotalsFollowChangedCounts)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    SetResult(a, BBPR, 10, 9, 8, 7);
    TKilpailija &b = AddCompetitor(*match, 2, QStringLiteral("B"));
    SetResult(b, BBPR, 10, 9, 8, 6);
    // The counts add up to 33 but the stored total is 0. Going from A to B changes the last count
    // from 7 to 6, and that change runs the rule which puts the total right.
    b.Yhteensa[BBPR] = 0;
    SetResult(b, SBRLOS, 1, 2, 3, 4);
    b.Osallistuu[SBRLOS] = 0; // a disabled row follows too
    b.Yhteensa[SBRLOS] = 99;
    TKilpailija &c = AddCompetitor(*match, 3, QStringLiteral("C"));
    SetResult(c, BBPR, 10, 9, 8, 6);
    // C has the same counts as B, so no count text changes between them and no rule runs. The
    // stored 30 stays, although the counts add up to 33.
    c.Yhteensa[BBPR] = 30; // same counts as B: the total is kept
    fillLists();
    open();
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("34"));

    pickerEdit()->selectAll();
    typeIntoPicker(QStringLiteral("B"));
    EXPECT_EQ(b.Yhteensa[BBPR], 33);
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("33"));
    // The stored 99 gives way to 1 + 2 + 3 + 4 = 10 even though the row is disabled, because the
    // rule runs on a change of text and does not look at the enabling.
    EXPECT_EQ(b.Yhteensa[SBRLOS], 10);
    EXPECT_EQ(e("SBRLOSYhteensa")->text(), QStringLiteral("10"));
    EXPECT_FALSE(e("SBRLOSKana")->isEnabled());
    EXPECT_EQ(b.Kana[BBPR], 10);
    EXPECT_EQ(b.Passi[BBPR], 6);

    pickerEdit()->selectAll();
    typeIntoPicker(QStringLiteral("C"));
    EXPECT_EQ(c.Yhteensa[BBPR], 30);
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("30"));
}

TEST_F(ResultsWindowTest, ShowStopsAtARuleThatFails)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    SetResult(a, BBPR, 1, 1, 1, 1);
    a.f1[BBPR].set(QStringLiteral("z"));
    TKilpailija &b = AddCompetitor(*match, 2, QStringLiteral("B"));
    SetResult(b, BBPR, 2, 2, 2, 2);
    SetResult(b, BBPC, 2, 2, 2, 2);
    SetResult(b, SBPU, 3, 3, 3, 3);
    b.f1[BBPR].set(QStringLiteral("y"));
    fillLists();
    open();
    // Set directly, since A is not entered for BBPC and the edit is disabled. The change runs the
    // rule, which refuses the text, and the "q" stays in the edit for the show of B to run into.
    e("BBPCSika")->setText(QStringLiteral("q")); // refused, and stays
    ASSERT_EQ(errors().size(), 1u);
    pickerEdit()->selectAll();

    typeIntoPicker(QStringLiteral("B"));
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors().back(), QStringLiteral("'q' is not a valid integer value"));
    // The slot is switched before the edits are filled, so the window is on B although its edits
    // are a mixture of both competitors.
    EXPECT_EQ(w->TulostenLisaysIndeksi(), 2);
    // BBPC's chicken edit ran the rule that met the refused pig text; the
    // edits after it keep what they showed.
    EXPECT_EQ(e("BBPRKana")->text(), QStringLiteral("2"));
    EXPECT_EQ(e("BBPCKana")->text(), QStringLiteral("2"));
    EXPECT_EQ(e("BBPPKana")->text(), QStringLiteral("0"));
    // The show fills the chicken counts of the rows before it comes to the pig counts. That is why
    // BBPR already has B's chicken count but still A's pig count.
    EXPECT_EQ(e("BBPRSika")->text(), QStringLiteral("1"));
    EXPECT_EQ(e("BBPRf1")->text(), QStringLiteral("z"));
    EXPECT_EQ(e("SBPUKana")->text(), QStringLiteral("0"));
    EXPECT_EQ(b.Kana[BBPR], 2);
    // When the rule ran, B's chicken count 2 stood beside A's three ones, so it stored 2 + 1 + 1 +
    // 1 = 5 in place of 8.
    EXPECT_EQ(b.Yhteensa[BBPR], 5) << "BBPR's rule ran on the texts then shown";
    EXPECT_EQ(b.Yhteensa[BBPC], 8) << "nothing stored by the failing rule";
    // The enabling is set after the edits. As the show broke off before that, BBPC still has the
    // state from A, although B is entered for it.
    EXPECT_FALSE(e("BBPCKana")->isEnabled()) << "the rows keep their enabling";
}

TEST_F(ResultsWindowTest, EditWithoutChangesStoresNothing)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    SetResult(a, BBPR, 10, 9, 8, 7);
    a.f2[BBPR].set(QStringLiteral("3"));
    open();
    // The opening changed texts and so set the flag. It is reset to watch the edit button alone.
    match->Tallentamatta = false;
    TKilpailija before;
    std::memcpy(&before, &a, sizeof a);

    script.modalHandlers.push_back([](QDialog *) { return 0; });
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    ASSERT_EQ(script.modalRuns.size(), 1u);
    EXPECT_EQ(script.modalRuns[0], QStringLiteral("KilpSyotto"));
    // When the competitor window returns, the slot is shown again. The same values give the same
    // texts, so no rule runs and neither the record nor the flag changes.
    EXPECT_EQ(std::memcmp(&before, &a, sizeof a), 0);
    EXPECT_FALSE(match->Tallentamatta);
}

TEST_F(ResultsWindowTest, EditShowsTheSlotAgainWithTheNewEntries)
{
    AddCompetitor(*match, 1, QStringLiteral("A"));
    open();
    ASSERT_FALSE(e("SBPCKana")->isEnabled());
    script.modalHandlers.push_back([this](QDialog *) {
        // Changes the record while the competitor window is running. The results window can learn
        // of it only by showing the slot again after the run.
        slot(1).Osallistuu[SBPC] = 1;
        return 0;
    });
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_TRUE(e("SBPCKana")->isEnabled());
}

TEST_F(ResultsWindowTest, EditWhileTheCompetitorWindowIsOpenModelesslyIsRefused)
{
    AddCompetitor(*match, 1, QStringLiteral("A"));
    open();
    KilpSyotto->showModeless();
    // Changed in the record without the window's knowledge, so that a show of the slot after the
    // refusal would give itself away by enabling the row.
    slot(1).Osallistuu[SBPC] = 1;
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_TRUE(script.modalRuns.empty());
    EXPECT_FALSE(e("SBPCKana")->isEnabled()) << "the slot is not shown again";
}

TEST_F(ResultsWindowTest, DisabledRowShowsItsValuesAndClearFinalsStillWorks)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    SetResult(a, SBPC, 5, 6, 7, 8);
    // SetResult also enters the competitor for the row. Taking the entry back leaves a disabled
    // row that still has results.
    a.Osallistuu[SBPC] = 0;
    for (int n = 1; n <= 5; ++n)
        a.f(n, SBPC).set(QString::number(n));
    open();
    EXPECT_EQ(e("SBPCKalkkuna")->text(), QStringLiteral("7"));
    EXPECT_EQ(e("SBPCf4")->text(), QStringLiteral("4"));
    EXPECT_FALSE(e("SBPCf4")->isEnabled());

    match->Tallentamatta = false;
    QTest::mouseClick(button("ClearFinalsSBPC"), Qt::LeftButton);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(a.f(n, SBPC).isEmpty());
        // The five marks follow one another from f1 in the enumeration, so n = 1 gives f1 and n =
        // 5 gives f5.
        EXPECT_EQ(w->edit(SBPC, K(int(K::f1) + n - 1))->text(), QString());
    }
    EXPECT_TRUE(match->Tallentamatta) << "the emptied edits' rules ran";
}

TEST_F(ResultsWindowTest, ClearFinalsAfterEmptyingByHandClearsTheMarksButNotTheFlag)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    a.Osallistuu[ARP] = 1;
    for (int n = 1; n <= 5; ++n)
        a.f(n, ARP).set(QStringLiteral("m%1").arg(n));
    open();
    // Emptying an edit by hand does not store the empty text, so edit and record now differ: the
    // edits are empty while the record still has "m1" to "m5".
    for (int n = 1; n <= 5; ++n)
        typeInto(w->edit(ARP, K(int(K::f1) + n - 1)), QString());
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(a.f(n, ARP).text(), QStringLiteral("m%1").arg(n)) << "emptying an edit keeps the mark";
    match->Tallentamatta = false;
    // The button has to empty the record itself. The edits are already empty, so their texts do
    // not change, no rule runs and the flag stays off.
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(a.f(n, ARP).isEmpty());
    EXPECT_FALSE(match->Tallentamatta);
}

// ---- "Exit" ----

TEST_F(ResultsWindowTest, ExitEmptiesOnlyLowercasePMarksOfSbpsAndRecomputes)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("Aalto Aino"));
    SetResult(a, SBPS, 10, 10, 10, 10);
    // Marks around the one that goes: "p" alone in SBPS is emptied, while "P", "p1" and the "p" of
    // BBPS have to stay.
    a.f2[SBPS].set(QStringLiteral("p"));
    a.f3[SBPS].set(QStringLiteral("P"));
    a.f4[SBPS].set(QStringLiteral("p1"));
    SetResult(a, BBPS, 1, 1, 1, 1);
    a.f1[BBPS].set(QStringLiteral("p"));
    plantSentinel();
    bool ran = false;
    // The window runs modally here, so Exit is pressed inside the handler. The ran flag makes sure
    // that the handler was called and its checks were made.
    script.modalHandlers.push_back([&](QDialog *d) {
        EXPECT_EQ(e("SBPSf2")->text(), QStringLiteral("p"));
        QTest::mouseClick(w->Exit, Qt::LeftButton);
        ran = true;
        EXPECT_FALSE(d->isVisible());
        return d->result();
    });
    Form1->TulostenLisaysNappiClick();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(a.f2[SBPS].isEmpty());
    // Exit empties the mark in the record and does not touch the edit, which shows the old text
    // until the slot is shown again.
    EXPECT_EQ(e("SBPSf2")->text(), QStringLiteral("p"));
    EXPECT_EQ(a.f3[SBPS].text(), QStringLiteral("P"));
    EXPECT_EQ(a.f4[SBPS].text(), QStringLiteral("p1"));
    EXPECT_EQ(a.f1[BBPS].text(), QStringLiteral("p"));
    EXPECT_TRUE(recomputed());
}

TEST_F(ResultsWindowTest, PTypedForOneCompetitorStaysWhenAnotherIsShownAtExit)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    a.Osallistuu[SBPS] = 1;
    AddCompetitor(*match, 2, QStringLiteral("B"));
    fillLists();
    open();
    typeInto(e("SBPSf1"), QStringLiteral("p"));
    ASSERT_EQ(a.f1[SBPS].text(), QStringLiteral("p"));
    pickerEdit()->selectAll();
    typeIntoPicker(QStringLiteral("B"));
    ASSERT_EQ(e("SBPSf1")->text(), QString()); // B's empty mark
    // Esc runs Exit, which looks at the marks of the shown competitor. That is B, so the "p"
    // stored for A is left alone.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(a.f1[SBPS].text(), QStringLiteral("p"));
}

TEST_F(ResultsWindowTest, EscapeRunsExitButTheTitleBarCloseDoesNot)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("Aalto Aino"));
    SetResult(a, SBPS, 10, 10, 10, 10);
    a.f1[SBPS].set(QStringLiteral("p"));
    open();
    plantSentinel();
    // The title bar's way out: the "p" stays in the record and the planted row stays in the view.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(a.f1[SBPS].text(), QStringLiteral("p"));
    EXPECT_FALSE(recomputed());

    open();
    // Sent to an edit inside the window: Esc has to reach the window from there. The row planted
    // before the first closing is still in the view and shows the recompute this time.
    QTest::keyClick(e("SBPSKana"), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(a.f1[SBPS].isEmpty());
    EXPECT_TRUE(recomputed());

    // Also from the focused picker, as the keyboard delivers the key.
    open();
    // Planted again, because the recompute just before removed the first one.
    plantSentinel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    picker()->setFocus();
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(recomputed());
}

// ---- The count rule ----

class CountRuleTest : public ResultsWindowTest {
protected:
    void SetUp() override
    {
        ResultsWindowTest::SetUp();
        k = &AddCompetitor(*match, 1, QStringLiteral("A"));
        // The other three counts add up to 10 + 9 + 8 = 27, so each total below is the typed
        // chicken count plus 27.
        SetResult(*k, BBPR, 0, 10, 9, 8);
        open();
        match->Tallentamatta = false;
    }
    TKilpailija *k = nullptr;
};

TEST_F(CountRuleTest, TotalsFollowTheCountsAndTheTotalEdit)
{
    // The row's counts now add up to 12 + 27 = 39, and the rule writes the sum both to the total
    // edit and to the record.
    typeInto(e("BBPRKana"), QStringLiteral("12"));
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("39"));
    EXPECT_EQ(k->Kana[BBPR], 12);
    EXPECT_EQ(k->Yhteensa[BBPR], 39);
    EXPECT_TRUE(match->Tallentamatta);

    match->Tallentamatta = false;
    // An empty count is not taken as zero. The stored 10 stays, nothing is summed and the total
    // remains 39, yet the match is marked unsaved.
    typeInto(e("BBPRSika"), QString());
    EXPECT_EQ(k->Sika[BBPR], 10);
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("39"));
    EXPECT_EQ(k->Yhteensa[BBPR], 39);
    EXPECT_TRUE(match->Tallentamatta);

    typeInto(e("BBPRYhteensa"), QStringLiteral("50"));
    EXPECT_EQ(k->Yhteensa[BBPR], 39) << "the total edit has no rule";
    // The pig count is still empty, so there is no sum to form. The rule stores what the total
    // edit shows, and the 50 typed by hand reaches the record by way of this count.
    typeInto(e("BBPRKalkkuna"), QStringLiteral("7"));
    EXPECT_EQ(k->Kalkkuna[BBPR], 7);
    EXPECT_EQ(k->Yhteensa[BBPR], 50);
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("50"));

    // All four counts are filled in again, so the sum 12 + 1 + 7 + 8 = 28 replaces the 50.
    typeInto(e("BBPRSika"), QStringLiteral("1"));
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("28"));
    EXPECT_EQ(k->Sika[BBPR], 1);
    EXPECT_EQ(k->Yhteensa[BBPR], 28);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CountRuleTest, RefusedTextsNameTheTextAndChangeNothing)
{
    typeInto(e("BBPRKana"), QStringLiteral("5"));
    match->Tallentamatta = false;
    TKilpailija before;
    std::memcpy(&before, k, sizeof *k);

    // Typed without selecting, so the letter is added to the "5" that is there and the edit reads
    // "5a".
    QTest::keyClicks(e("BBPRKana"), QStringLiteral("a"));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors().back(), QStringLiteral("'5a' is not a valid integer value"));
    EXPECT_EQ(std::memcmp(&before, k, sizeof *k), 0);
    EXPECT_EQ(e("BBPRKana")->text(), QStringLiteral("5a"));
    EXPECT_FALSE(match->Tallentamatta);
    // While it stays, another count of the row fails the same way.
    typeInto(e("BBPRPassi"), QStringLiteral("1"));
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_EQ(k->Passi[BBPR], 8);
}

TEST_F(CountRuleTest, MinusAloneIsRefusedAndThenStoredAsNegative)
{
    typeInto(e("BBPRKana"), QStringLiteral("-"));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors().back(), QStringLiteral("'-' is not a valid integer value"));
    EXPECT_EQ(e("BBPRKana")->text(), QStringLiteral("-"));
    // The refused "-" stayed in the edit, so the next key makes it "-3". That is a valid number,
    // and the total becomes -3 + 27 = 24.
    QTest::keyClicks(e("BBPRKana"), QStringLiteral("3"));
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(k->Kana[BBPR], -3);
    EXPECT_EQ(k->Yhteensa[BBPR], 24);
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("24"));
}

TEST_F(CountRuleTest, LeadingBlanksAreAcceptedTrailingOnesRefused)
{
    // Blanks before the number, a plus sign and "$" for hexadecimal are read, so "  $A" is 10. A
    // blank after the number or a decimal point is refused.
    struct Case {
        const char *text;
        bool accepted;
        int value;
    } const cases[] = {{" 5", true, 5}, {"  $A", true, 10}, {"5 ", false, 0}, {"+4", true, 4}, {"4.0", false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const size_t errorsBefore = errors().size();
        // Set as a whole, so the rule runs once for each case and not for the texts a user would
        // pass through while typing.
        e("BBPRKana")->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(errors().size(), errorsBefore + (c.accepted ? 0 : 1));
        if (c.accepted) {
            EXPECT_EQ(k->Kana[BBPR], c.value);
            EXPECT_EQ(k->Yhteensa[BBPR], c.value + 27);
        }
        // Puts a valid text back, so that each case starts from a row without a refused count.
        e("BBPRKana")->setText(QStringLiteral("0"));
    }
}

TEST_F(CountRuleTest, AnOverflowingSumIsRefused)
{
    typeInto(e("BBPRKana"), QStringLiteral("2147483647"));
    ASSERT_EQ(errors().size(), 1u);
    // The full text is the largest int and fits by itself, but adding 27 overflows, so the rule
    // stores nothing for it. The record keeps the text one digit shorter, 214748364, with the
    // total 214748391.
    EXPECT_EQ(k->Kana[BBPR], 214748364) << "the texts met on the way were stored";
    EXPECT_EQ(e("BBPRKana")->text(), QStringLiteral("2147483647"));
    EXPECT_EQ(e("BBPRYhteensa")->text(), QStringLiteral("214748391"));
}

TEST_F(CountRuleTest, EmptyTotalBesideAnEmptyCountStoresTheCountOnly)
{
    typeInto(e("BBPRSika"), QString());
    // The total edit has no rule, so emptying it does nothing yet. The record still has the 27 it
    // got before.
    typeInto(e("BBPRYhteensa"), QString());
    match->Tallentamatta = false;
    typeInto(e("BBPRKana"), QStringLiteral("4"));
    // The count is stored before the total is read. With the pig count empty the total comes from
    // the total edit, whose empty text is refused, so the rule ends there: the old total stays and
    // the flag is not set.
    EXPECT_EQ(k->Kana[BBPR], 4);
    EXPECT_EQ(k->Yhteensa[BBPR], 27);
    EXPECT_FALSE(match->Tallentamatta);
    EXPECT_EQ(errors().back(), QStringLiteral("'' is not a valid integer value"));
}

// ---- The shoot-off rule ----

TEST_F(ResultsWindowTest, ShootOffEditsStoreTheirFirstTwoCharacters)
{
    TKilpailija &a = AddCompetitor(*match, 1, QStringLiteral("A"));
    a.Osallistuu[APP] = 1;
    open();
    match->Tallentamatta = false;
    typeInto(e("APPF4"), QStringLiteral("abc"));
    // The record has room for two characters, so the third one changes nothing in it, while the
    // edit goes on showing all three.
    EXPECT_EQ(a.f4[APP].text(), QStringLiteral("ab"));
    EXPECT_EQ(e("APPF4")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(match->Tallentamatta);
    QTest::sendKeyEvent(QTest::Click, e("APPf1"), Qt::Key_unknown, QStringLiteral("ä"), Qt::NoModifier);
    // The letter is stored as the single byte E4, its Latin-1 code, and so takes up one of the two
    // places.
    EXPECT_EQ(a.f1[APP].bytes(), QByteArray("\xe4"));

    match->Tallentamatta = false;
    typeInto(e("APPF4"), QString());
    // Emptying a mark's edit marks the match unsaved but leaves the stored mark in place, so it is
    // back in the edit after the next opening. The row's clearing button is what empties it.
    EXPECT_EQ(a.f4[APP].text(), QStringLiteral("ab"));
    EXPECT_TRUE(match->Tallentamatta);
    w->close();
    open();
    EXPECT_EQ(e("APPF4")->text(), QStringLiteral("ab"));
}

} // namespace
