// The Add/Edit Competitor window and the New Competitor and Edit Competitor
// dialogs, driven offscreen through their controls.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "common/keys.h"
#include "entry/kilpkorjaus.h"
#include "entry/kilpsyotto.h"
#include "entry/uusikilpailija.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace {

// The code is also the prefix of the row's control names: Code(d) + "Ase" finds the gun edit and
// Code(d) + "A" the radio of class A.
QString Code(int d) { return LajiKoodi(d); }
// Gives both the object name and the caption of the row's check box. They equal the bare code
// except for FPPAS, where both are "FPPASbox".
QString BoxName(int d) { return d == FPPAS ? QStringLiteral("FPPASbox") : Code(d); }

// The suffixes of the row's class radios. The same texts are stored in Luokka when a radio is
// clicked, so a change here touches both the control lookup and the stored values.
QStringList Classes(int d)
{
    switch (LajiTieto(d).luokat) {
    case LuokkaLaji::Pistol: return {"Int", "A", "B", "Eiluok"};
    case LuokkaLaji::Rifle: return {"Int", "Master", "A", "B", "Eiluok"};
    case LuokkaLaji::None: break;
    }
    // A row without classes yields an empty list, so the loops over Classes(d) check nothing for
    // it.
    return {};
}

// Keeps the list's order and its duplicates, so comparing the result with a list of names also
// checks the sorting and that a name was not added twice.
QStringList Items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out.append(c->itemText(i));
    return out;
}

// Gives each test a new match and a new set of windows. The tests work the real controls and then
// read the match's records, while the script stands in for the user wherever a dialog would run
// modally.
class CompetitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows are created over this match, so it has to exist first. TearDown destroys
        // them before the member itself goes.
        match = NewMatch();
        CreateForms(*match);
        Form1->show();
    }
    void TearDown() override { DestroyForms(); }

    // Finds a control by its object name. A missing one is reported without ending the test and
    // comes back as null, so a test that goes on to use the pointer puts an ASSERT_NE before it,
    // as the layout test does.
    template <class T>
    static T *get(QWidget *window, const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QCheckBox *box(int d) { return get<QCheckBox>(KilpSyotto, BoxName(d)); }
    QRadioButton *radio(const QString &name) { return get<QRadioButton>(KilpSyotto, name); }
    QLineEdit *edit(const QString &name) { return get<QLineEdit>(KilpSyotto, name); }
    QLabel *label(const char *name) { return get<QLabel>(KilpSyotto, QLatin1String(name)); }
    QComboBox *picker() { return KilpSyotto->KilpailijaComboBox1; }

    // Competitors in slots with their names, as the load leaves them.
    void load(const QStringList &names, int firstSlot = 1)
    {
        // The names take consecutive slots: load({...}, 2) with two names fills slots 2 and 3 and
        // leaves slot 1 unused.
        int slot = firstSlot;
        for (const QString &n : names)
            AddCompetitor(*match, slot++, n);
        // The name lists are filled from the register, so this has to follow the slots. A
        // competitor added afterwards without it is in the register but not in the picker.
        Form1->TaytakilpailijaCombo1();
    }

    void open()
    {
        // Opens the window modelessly through the main window's action, so control comes back here
        // while the window stays open. The ASSERT ends this helper, not the test that called it.
        Form1->findChild<QAction *>(QStringLiteral("LisKorjaa1"))->trigger();
        ASSERT_TRUE(KilpSyotto->isVisible());
    }

    // A pick from the drop-down list, with the mouse.
    void pick(const QString &name) { pickWithMouse(picker(), name); }

    // QPushButton::click() does nothing on a disabled button, so a click through here takes effect
    // just where a user's click would.
    void click(QWidget *window, const char *name) { get<QPushButton>(window, QLatin1String(name))->click(); }

    // New Competitor from the competitor window's "New".
    void newCompetitor(const QString &name, const QString &club = {}, const QString &nat = {},
                       const QString &id = {}, bool y17 = false)
    {
        // The dialog opens modelessly, so the click returns and the fields can be filled here. The
        // editCompetitor helper has to queue a handler instead, because its dialog runs modally.
        click(KilpSyotto, "UusKilpailijaNappi");
        ASSERT_TRUE(UusiKilpailija->isVisible());
        QLineEdit *nimi = UusiKilpailija->KilpNimi2;
        // After a refused name the dialog stays open with the text in it, so the name is emptied
        // before typing. Club, nationality and ID are kept from the entry before, so they are set
        // on each call, the empty defaults included.
        nimi->clear();
        QTest::keyClicks(nimi, name);
        UusiKilpailija->Seura->setEditText(club);
        UusiKilpailija->Kansallisuus->setEditText(nat);
        UusiKilpailija->ID->setText(id);
        UusiKilpailija->Y17->setChecked(y17);
        click(UusiKilpailija, "OK");
    }

    // Edit Competitor from the competitor window's "Edit"; drive() works the
    // dialog while it runs modally.
    void editCompetitor(std::function<void(TKilpKorjaus *)> drive)
    {
        // Queued before the click, because the click does not return until the modal run is over
        // and the handler is what works the dialog during that run.
        script.modalHandlers.push_back([drive](QDialog *d) {
            auto *dialog = qobject_cast<TKilpKorjaus *>(d);
            EXPECT_NE(dialog, nullptr);
            if (dialog)
                drive(dialog);
            // The run ends with the result the dialog has by now, whether drive() pressed OK or
            // left it open.
            return d->result();
        });
        click(KilpSyotto, "KilpaKorjausNappi");
        ASSERT_FALSE(script.modalRuns.empty());
        EXPECT_EQ(script.modalRuns.back(), QStringLiteral("KilpKorjaus"));
    }

    static void typeName(QLineEdit *e, const QString &text)
    {
        // Emptying first makes an empty text work too: keyClicks sends nothing for it and the edit
        // stays empty. The keys go in one by one, so the dialog sees the texts on the way as it
        // would from a user.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }

    // Works with a "stale" line that the test put into the main window's list. While the line is
    // still found, no recompute has rebuilt the list.
    static bool stale() { return !Form1->Kilpailijalista->findItems("stale", Qt::MatchExactly).isEmpty(); }

    std::vector<QString> infos() const { return script.texts(Dialogs::Script::Kind::Information); }

    std::unique_ptr<Match> match;
    // Takes the place of the user for modal runs and message boxes: modalHandlers supplies what
    // happens in a run, modalRuns records the dialogs that ran and messages the texts shown.
    Dialogs::Script script;
};

} // namespace

// ---- Layout ----

TEST_F(CompetitorTest, EveryRowHasItsNamedControls)
{
    // Goes through the rows by code and looks each control up by its composed name, so a renamed
    // control fails here before the other tests trip over it. The trace names the row in the
    // failure text.
    EXPECT_EQ(KilpSyotto->windowTitle(), QStringLiteral("Add/Edit Competitor"));
    for (int d = 0; d < LajiCount; ++d) {
        SCOPED_TRACE(Code(d).toStdString());
        QCheckBox *b = box(d);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), BoxName(d));
        EXPECT_FALSE(b->isChecked());
        for (const QString &c : Classes(d)) {
            QRadioButton *r = radio(Code(d) + c);
            ASSERT_NE(r, nullptr);
            // The accessible name is the code and the class with a space between. "Eiluok" is read
            // out as "No Class", so BBPCEiluok becomes "BBPC No Class".
            EXPECT_EQ(r->accessibleName(), Code(d) + u' ' + (c == "Eiluok" ? QStringLiteral("No Class") : c));
            EXPECT_TRUE(r->isEnabled());
        }
        // Counts the radios so that an extra one is noticed as well as a missing one. The anchors
        // keep similar names apart: the pattern for SBRS does not match SBRSOSInt, and the one for
        // BBPC does not match BBPCAggrRadio.
        EXPECT_EQ(KilpSyotto->findChildren<QRadioButton *>(QRegularExpression("^" + Code(d) + "(Int|Master|A|B|Eiluok)$"))
                      .size(),
                  Classes(d).size());
        EXPECT_EQ(edit(Code(d) + "Ase")->accessibleName(), Code(d) + " Gun");
        EXPECT_EQ(edit(Code(d) + "Malli")->accessibleName(), Code(d) + " Model");
        // Looked up with findChild and not with edit(), because a row without a caliber edit is a
        // valid result here and edit() would report it as a failure.
        const bool caliber = KilpSyotto->findChild<QLineEdit *>(Code(d) + "Kaliiperi") != nullptr;
        EXPECT_EQ(caliber, LajiTieto(d).kaliiperi);
    }
    // Two edits for each row, gun and model, and one more for each row that has a caliber.
    EXPECT_EQ(KilpSyotto->findChildren<QLineEdit *>(QRegularExpression("(Ase|Malli|Kaliiperi)$")).size(), 49);
    EXPECT_EQ(label("KilpNumero")->text(), QStringLiteral("SAL ID"));
    EXPECT_EQ(label("Nimi")->text(), QStringLiteral("Nimi"));
    // Of each aggregate pair the PP radio is checked before any competitor has been shown.
    for (const char *n : {"BBPPAggrRadio", "SBPPAggrRadio"})
        EXPECT_TRUE(radio(QLatin1String(n))->isChecked());
    for (const char *n : {"BBPCAggrRadio", "SBPCAggrRadio"})
        EXPECT_FALSE(radio(QLatin1String(n))->isChecked());
    EXPECT_EQ(radio("BBPCAggrRadio")->text(), QStringLiteral("C"));
}

// The two dialogs keep separate club lists that differ in size and in spelling: "SaSA" and "TaSA"
// in one, "SaSa" and "TaSa" in the other, and "SUMA" in the first alone. Filling both from one
// list would break this.
TEST_F(CompetitorTest, DialogsHaveTheirFixedListsAndRemoveIsNeverEnabled)
{
    const QStringList nat{"FIN", "SWE", "NOR", "GER", "FRA", "RUS", "USA"};
    EXPECT_EQ(Items(UusiKilpailija->Kansallisuus), nat);
    EXPECT_EQ(Items(KilpKorjaus->Kansallisuus), nat);
    const QStringList newClubs = Items(UusiKilpailija->Seura);
    const QStringList editClubs = Items(KilpKorjaus->SeuraCombo);
    EXPECT_EQ(newClubs.size(), 28);
    EXPECT_EQ(editClubs.size(), 27);
    EXPECT_TRUE(newClubs.contains("SaSA") && newClubs.contains("TaSA") && newClubs.contains("SUMA"));
    EXPECT_TRUE(editClubs.contains("SaSa") && editClubs.contains("TaSa") && !editClubs.contains("SUMA"));
    EXPECT_FALSE(editClubs.contains("SaSA"));
    // The club is an editable combo box, so it can start with an empty text although its list has
    // entries.
    EXPECT_TRUE(UusiKilpailija->Seura->currentText().isEmpty());
    EXPECT_FALSE(KilpKorjaus->KilpPoisto->isEnabled());
    EXPECT_EQ(KilpKorjaus->KilpPoisto->text(), QStringLiteral("Remove"));

    // Checked once more with a competitor loaded and the dialog open on it, since showing a
    // competitor could have enabled the button.
    load({"Nimi Yksi"});
    open();
    editCompetitor([](TKilpKorjaus *d) { EXPECT_FALSE(d->KilpPoisto->isEnabled()); });
}

// ---- Showing a slot ----

TEST_F(CompetitorTest, EmptyRegisterShowsSlot2AndTheFirstCompetitorTakesSlot1)
{
    open();
    // An opening with slot 1 unused moves on to slot 2. With slot 1 in use it stays on 1, as the
    // test of picking by name shows.
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 2);
    EXPECT_TRUE(label("Nimi")->text().isEmpty());
    EXPECT_TRUE(label("KilpNumero")->text().isEmpty());
    EXPECT_TRUE(picker()->currentText().isEmpty());
    for (int d = 0; d < LajiCount; ++d) {
        EXPECT_FALSE(box(d)->isChecked());
        // The box did not change, so the edits keep their enabling.
        EXPECT_TRUE(edit(Code(d) + "Ase")->isEnabled());
        for (const QString &c : Classes(d))
            EXPECT_FALSE(radio(Code(d) + c)->isEnabled());
    }

    // The window writes to the shown slot even when the slot has no name. The tick waits in slot 2
    // and turns up again below, when the second new competitor takes that slot.
    box(BBPR)->click();
    EXPECT_TRUE(match->kilpailija(2).Osallistuu[BBPR]);

    // The new competitor goes to the first free slot, 1, and not to slot 2, which is on show. That
    // is why the BBPR tick is not found on it.
    newCompetitor("Nimi Yksi");
    EXPECT_EQ(match->kilpailija(1).Nimi.text(), QStringLiteral("Nimi Yksi"));
    EXPECT_FALSE(match->kilpailija(1).Osallistuu[BBPR]);
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 1);
    newCompetitor("Nimi Kaksi");
    EXPECT_EQ(match->kilpailija(2).Nimi.text(), QStringLiteral("Nimi Kaksi"));
    // Taking a slot does not reset the entries it already holds, so the tick made before the slot
    // had a name now belongs to this competitor.
    EXPECT_TRUE(match->kilpailija(2).Osallistuu[BBPR]);
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 2);
    EXPECT_TRUE(box(BBPR)->isChecked());
}

TEST_F(CompetitorTest, PickingByNameShowsTheSlotWithAllItsGuns)
{
    load({"Aalto Aapo", "Berg Bert", "Cedar Cecil"});
    TKilpailija &k = match->kilpailija(3);
    k.Seura.set("LS&PK");
    k.Maa.set("FIN");
    k.ID.set("12345");
    // Each field gets a text made of its row's code and a letter for its kind, such as "BBPRa" and
    // "BBPRm", so an edit that shows a neighbouring row or field cannot pass. Rows without a
    // caliber have no such field to set.
    for (int d = 0; d < LajiCount; ++d) {
        k.Ase(d).set(Code(d) + "a");
        k.Malli(d).set(Code(d) + "m");
        if (k.hasKaliiperi(d))
            k.Kaliiperi(d).set(Code(d) + "k");
    }
    open();
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 1);
    EXPECT_EQ(label("Nimi")->text(), QStringLiteral("Aalto Aapo"));

    pick("Cedar Cecil");
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 3);
    EXPECT_EQ(label("Nimi")->text(), QStringLiteral("Cedar Cecil"));
    EXPECT_EQ(picker()->currentText(), QStringLiteral("Cedar Cecil"));
    EXPECT_EQ(label("Seura")->text(), QStringLiteral("LS&PK"));
    EXPECT_EQ(label("Maa")->text(), QStringLiteral("FIN"));
    EXPECT_EQ(label("KilpNumero")->text(), QStringLiteral("12345"));
    for (int d = 0; d < LajiCount; ++d) {
        EXPECT_EQ(edit(Code(d) + "Ase")->text(), Code(d) + "a");
        EXPECT_EQ(edit(Code(d) + "Malli")->text(), Code(d) + "m");
        if (k.hasKaliiperi(d)) {
            EXPECT_EQ(edit(Code(d) + "Kaliiperi")->text(), Code(d) + "k");
        }
    }
    // Picking a name neither adds to the list nor reorders it.
    EXPECT_EQ(Items(picker()), QStringList({"Aalto Aapo", "Berg Bert", "Cedar Cecil"}));
}

// A text that is not a whole name in the register leads to slot 500. This picker does not complete
// "A" to "Aalto Aapo". It then shows the name of slot 500, which is empty, so the typed letter
// disappears.
TEST_F(CompetitorTest, ATypedLetterFallsToTheSpareSlot)
{
    load({"Aalto Aapo", "Berg Bert"});
    open();
    QTest::keyClicks(picker()->lineEdit(), "A");
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 500);
    EXPECT_TRUE(picker()->currentText().isEmpty());
    // Entries made now go to slot 500 and leave the competitor shown before untouched.
    box(SBPS)->click();
    EXPECT_TRUE(match->kilpailija(500).Osallistuu[SBPS]);
    EXPECT_FALSE(match->kilpailija(1).Osallistuu[SBPS]);
    EXPECT_EQ(picker()->count(), 2);
}

TEST_F(CompetitorTest, AnEmptyPickerTextShowsSlot1WithoutTheAdvance)
{
    load({"Berg Bert", "Cedar Cecil"}, 2); // slot 1 never used
    open();
    // The opening finds slot 1 unused and moves on to slot 2. Emptying the picker further down
    // shows slot 1 itself, so the move belongs to the opening and not to the showing of a slot.
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 2);
    pick("Cedar Cecil");
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 3);
    picker()->lineEdit()->selectAll();
    QTest::keyClick(picker()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 1);
}

TEST_F(CompetitorTest, ANameInTwoSlotsPicksTheLowerOne)
{
    load({"Sama Nimi", "Muu Nimi", "Sama Nimi"});
    open();
    // Moves away from slot 1 first. Without this the last check would hold even if picking "Sama
    // Nimi" did nothing, because the window opens on slot 1.
    pick("Muu Nimi");
    pick("Sama Nimi");
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 1);
}

// Filling the controls must not run the rules that write to the record. The values are chosen to
// differ from those of slot 1, so nearly each control has to change during the show, and a write
// caused by such a change would alter the record's bytes.
TEST_F(CompetitorTest, ShowingASlotLeavesItsRecordAsItWas)
{
    load({"Aalto Aapo", "Berg Bert"});
    TKilpailija &k = match->kilpailija(2);
    k.Osallistuu[BBPC] = 1;
    k.Luokka[BBPC].set("A");
    k.Osallistuu[SBRS] = 1;
    k.Luokka[SBRS].set("Master");
    k.Luokka[SBPR].set("Xyz"); // no class of the row
    k.Ase(BBRH).set("Sako");
    // Both flags of the BB pair are off, a state that clicking the radios does not produce. The
    // show has to leave both radios unchecked.
    k.BBPPAggr = 0;
    k.BBPCAggr = 0;
    k.SBPPAggr = 0;
    k.SBPCAggr = 1;
    TKilpailija before;
    // A byte copy, since the comparison below is by bytes too and an assignment need not carry
    // over padding.
    std::memcpy(&before, &k, sizeof before);

    open();
    pick("Berg Bert");
    EXPECT_EQ(std::memcmp(&before, &k, sizeof before), 0);

    EXPECT_TRUE(box(BBPC)->isChecked());
    EXPECT_TRUE(radio("BBPCA")->isChecked());
    EXPECT_TRUE(radio("SBRSMaster")->isChecked());
    for (const QString &c : Classes(SBRS))
        EXPECT_EQ(radio("SBRS" + c)->isChecked(), c == "Master");
    // "Xyz" matches none of the row's radios, so all of them are off. The "Int" radio that was
    // checked for slot 1 must not stay behind.
    for (const QString &c : Classes(SBPR))
        EXPECT_FALSE(radio("SBPR" + c)->isChecked());
    EXPECT_FALSE(radio("BBPCAggrRadio")->isChecked());
    EXPECT_FALSE(radio("BBPPAggrRadio")->isChecked());
    EXPECT_TRUE(radio("SBPCAggrRadio")->isChecked());
    EXPECT_EQ(edit("BBRHAse")->text(), QStringLiteral("Sako"));

    // Back to slot 1: every row shows its classes again ("Int" after the reset).
    pick("Aalto Aapo");
    EXPECT_TRUE(radio("SBRSInt")->isChecked());
    EXPECT_TRUE(radio("SBPRInt")->isChecked());
    EXPECT_TRUE(radio("BBPPAggrRadio")->isChecked());
    // Showing slot 2 with "Master" did not write that class into the competitor shown before it.
    EXPECT_EQ(match->kilpailija(1).Luokka[SBRS].text(), QStringLiteral("Int"));
}

// ---- Rules of the controls ----

TEST_F(CompetitorTest, TickingARowEnablesItAndUntickingKeepsItsValues)
{
    load({"Aalto Aapo"});
    open();
    box(BBPC)->click();
    EXPECT_TRUE(match->kilpailija(1).Osallistuu[BBPC]);
    for (const char *n : {"BBPCInt", "BBPCA", "BBPCB", "BBPCEiluok"})
        EXPECT_TRUE(radio(QLatin1String(n))->isEnabled());
    // Clicked after the box, because the class radios of an unticked row are disabled and a click
    // on them has no effect.
    radio("BBPCA")->click();
    EXPECT_EQ(match->kilpailija(1).Luokka[BBPC].text(), QStringLiteral("A"));
    QTest::keyClicks(edit("BBPCAse"), "Colt");

    box(BBPC)->click();
    EXPECT_FALSE(match->kilpailija(1).Osallistuu[BBPC]);
    for (const char *n : {"BBPCInt", "BBPCA", "BBPCB", "BBPCEiluok"})
        EXPECT_FALSE(radio(QLatin1String(n))->isEnabled());
    for (const char *n : {"BBPCAse", "BBPCMalli", "BBPCKaliiperi"})
        EXPECT_FALSE(edit(QLatin1String(n))->isEnabled());
    // Unticking clears the entry flag alone. Class and gun stay in the record, so ticking the row
    // again brings them back.
    EXPECT_EQ(match->kilpailija(1).Luokka[BBPC].text(), QStringLiteral("A"));
    EXPECT_EQ(match->kilpailija(1).Ase(BBPC).text(), QStringLiteral("Colt"));
}

TEST_F(CompetitorTest, TheBoxSwitchesItsRowsControls)
{
    load({"Aalto Aapo"});
    open();
    // caliberFollows tells whether unticking the row also disables its caliber edit. In the rows
    // marked false the edit stays enabled.
    struct Case {
        int laji;
        bool caliberFollows;
    };
    const Case cases[] = {{BBPR, true}, {FPPAS, true}, {SBPU, false}, {SBRLOS, false},
                          {BBRS, false}, {BBRH, false}, {APP, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(Code(c.laji).toStdString());
        // Two clicks tick the row and untick it again. The edits start out enabled even though the
        // box is unticked, and it takes a change of the box to disable them.
        box(c.laji)->click();
        box(c.laji)->click();
        ASSERT_FALSE(box(c.laji)->isChecked());
        EXPECT_FALSE(edit(Code(c.laji) + "Ase")->isEnabled());
        EXPECT_FALSE(edit(Code(c.laji) + "Malli")->isEnabled());
        for (const QString &cl : Classes(c.laji))
            EXPECT_FALSE(radio(Code(c.laji) + cl)->isEnabled());
        // A row that has no caliber edit is passed over here, and its caliberFollows is then not
        // looked at.
        if (QLineEdit *k = KilpSyotto->findChild<QLineEdit *>(Code(c.laji) + "Kaliiperi")) {
            EXPECT_EQ(k->isEnabled(), !c.caliberFollows);
        }
        // Other rows are not touched.
        EXPECT_TRUE(edit("ARPAse")->isEnabled());
    }
}

TEST_F(CompetitorTest, ClassRadiosStoreTheirClassTexts)
{
    load({"Aalto Aapo"});
    open();
    for (int d : {SBPP, SBRSOS, FPP}) {
        // Ticked first, because the class radios respond to clicks only while their row is ticked.
        box(d)->click();
        for (const QString &c : Classes(d)) {
            radio(Code(d) + c)->click();
            // What is stored is the suffix of the radio's name, so "Eiluok" and not the "No Class"
            // that is read out.
            EXPECT_EQ(match->kilpailija(1).Luokka[d].text(), c);
        }
    }
    // BBPR was not among the clicked rows and keeps the "Int" a new record starts with.
    EXPECT_EQ(match->kilpailija(1).Luokka[BBPR].text(), QStringLiteral("Int"));
}

// The edit accepts the whole text and the cut is made when it is stored: of the twelve letters
// "Abcdefghijkl" the record keeps the first ten, "Abcdefghij".
TEST_F(CompetitorTest, GunTextsAreCutToTen)
{
    load({"Aalto Aapo"});
    open();
    struct Case {
        const char *edit;
        int laji;
        int field; // 0 gun, 1 model, 2 caliber
    };
    const Case cases[] = {{"SBPSAse", SBPS, 0}, {"SBRLOSAse", SBRLOS, 0}, {"SBRLOSMalli", SBRLOS, 1},
                          {"BBRHKaliiperi", BBRH, 2}, {"ARPMalli", ARP, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        QTest::keyClicks(edit(QLatin1String(c.edit)), "Abcdefghijkl");
        const TKilpailija &k = match->kilpailija(1);
        // f refers to the field inside the record and is not a copy, so the check after clear()
        // sees what the edit stored then. An emptied gun text is stored as empty.
        const FixedText<10> &f = c.field == 0 ? k.Ase(c.laji) : c.field == 1 ? k.Malli(c.laji) : k.Kaliiperi(c.laji);
        EXPECT_EQ(f.text(), QStringLiteral("Abcdefghij"));
        edit(QLatin1String(c.edit))->clear();
        EXPECT_TRUE(f.isEmpty());
    }
    EXPECT_TRUE(match->kilpailija(1).Ase(SBRS).isEmpty());
}

TEST_F(CompetitorTest, AggregateRadiosSetTheirPair)
{
    load({"Aalto Aapo"});
    open();
    const TKilpailija &k = match->kilpailija(1);
    radio("BBPCAggrRadio")->click();
    EXPECT_TRUE(k.BBPCAggr);
    EXPECT_FALSE(k.BBPPAggr);
    // The BB pair and the SB pair are independent: a click in one sets and clears the two flags of
    // that pair alone.
    EXPECT_TRUE(k.SBPPAggr);
    radio("BBPPAggrRadio")->click();
    EXPECT_FALSE(k.BBPCAggr);
    EXPECT_TRUE(k.BBPPAggr);
    radio("SBPCAggrRadio")->click();
    EXPECT_TRUE(k.SBPCAggr);
    EXPECT_FALSE(k.SBPPAggr);
    EXPECT_TRUE(k.BBPPAggr);
}

// ---- Opening and closing ----

TEST_F(CompetitorTest, CloseRecomputesAndTheTitleBarCloseDoesNot)
{
    load({"Aalto Aapo", "Berg Bert"});
    // The recompute rebuilds the match summary: a line put there beforehand
    // tells whether it ran.
    Form1->Kilpailijalista->addItem("stale");
    open();
    // close() is what the title bar does. The stale line survives it, so no recompute ran.
    KilpSyotto->close();
    EXPECT_FALSE(KilpSyotto->isVisible());
    EXPECT_TRUE(stale());

    open();
    click(KilpSyotto, "LopetaSyotto");
    EXPECT_FALSE(KilpSyotto->isVisible());
    EXPECT_FALSE(stale());
    // The recompute on closing does not mark the match as changed.
    EXPECT_FALSE(match->Tallentamatta);
}

TEST_F(CompetitorTest, EscPressesClose)
{
    load({"Aalto Aapo"});
    Form1->Kilpailijalista->addItem("stale");
    open();
    // Esc has to go the way of the Close button. Plain dialog behaviour would hide the window
    // without the recompute, and the stale line would still be there.
    QTest::keyClick(KilpSyotto, Qt::Key_Escape);
    EXPECT_FALSE(KilpSyotto->isVisible());
    EXPECT_FALSE(stale());
}

TEST_F(CompetitorTest, EveryOpeningStartsAtSlot1AndModalIsRefusedWhileModeless)
{
    load({"Aalto Aapo", "Berg Bert"});
    open();
    pick("Berg Bert");
    KilpSyotto->showModeless(); // already open: nothing runs
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 2);
    // The refusal is an exception and leaves the window as it was: no modal run is recorded and
    // slot 2 is still shown.
    EXPECT_THROW(KilpSyotto->showModal(), EInvalidOperation);
    EXPECT_TRUE(script.modalRuns.empty());
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 2);
    KilpSyotto->close();

    // Ends the modal run at once. What counts is that the opening itself went back to slot 1,
    // although slot 2 was on show when the window was closed.
    script.modalHandlers.push_back([](QDialog *) { return 0; });
    Form1->findChild<QToolButton *>(QStringLiteral("Button2"))->click();
    ASSERT_EQ(script.modalRuns.size(), 1u);
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 1);
}

// ---- New Competitor ----

TEST_F(CompetitorTest, NewCompetitorTakesTheFirstFreeSlot)
{
    load({"Aalto Aapo", "Cedar Cecil"});
    open();
    newCompetitor("Nimi Yksi", "PSA", "FIN", "12345");
    EXPECT_TRUE(infos().empty());
    const TKilpailija &k = match->kilpailija(3);
    EXPECT_EQ(k.Kilpnumero, 3);
    // The two loaded competitors used the numbers 1 and 2. The new one gets 3, and the counter
    // keeps the last number given out.
    EXPECT_EQ(match->KilpnumeroLaskuri, 3);
    EXPECT_EQ(k.Nimi.text(), QStringLiteral("Nimi Yksi"));
    EXPECT_EQ(k.Seura.text(), QStringLiteral("PSA"));
    EXPECT_EQ(k.Maa.text(), QStringLiteral("FIN"));
    EXPECT_EQ(k.ID.text(), QStringLiteral("12345"));
    // The series is "Y" unless the Y17 box is ticked, in which case it is "Y17".
    EXPECT_EQ(k.Sarja.text(), QStringLiteral("Y"));
    const QList<QComboBox *> lists = NimiListat();
    // With no lists at all the loop below would check nothing and pass.
    ASSERT_FALSE(lists.isEmpty());
    for (QComboBox *c : lists)
        EXPECT_EQ(Items(c), QStringList({"Aalto Aapo", "Cedar Cecil", "Nimi Yksi"})) << c->objectName().toStdString();
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 3);
    EXPECT_EQ(label("Nimi")->text(), QStringLiteral("Nimi Yksi"));
    EXPECT_FALSE(UusiKilpailija->isVisible());
    // After storing, only the name is emptied. Club, nationality and ID stay for the next
    // competitor, who often shares them.
    EXPECT_TRUE(UusiKilpailija->KilpNimi2->text().isEmpty());
    EXPECT_EQ(UusiKilpailija->Seura->currentText(), QStringLiteral("PSA"));
    EXPECT_EQ(UusiKilpailija->Kansallisuus->currentText(), QStringLiteral("FIN"));
    EXPECT_EQ(UusiKilpailija->ID->text(), QStringLiteral("12345"));

    newCompetitor("Berg Bert", "PSA", "FIN", "777", true);
    EXPECT_EQ(match->kilpailija(4).Sarja.text(), QStringLiteral("Y17"));
    EXPECT_EQ(Items(picker()), QStringList({"Aalto Aapo", "Berg Bert", "Cedar Cecil", "Nimi Yksi"}));
    EXPECT_FALSE(match->Tallentamatta);
}

// Opened from the tool bar the competitor window runs modally; the New
// Competitor dialog it opens modelessly still takes the keyboard and the
// mouse, and so does the competitor window itself.
TEST_F(CompetitorTest, NewCompetitorIsUsableOverTheModalCompetitorWindow)
{
    load({"Aalto Aapo"});
    script.modalHandlers.push_back([this](QDialog *d) {
        // A real modal run blocks every window outside the modal one.
        d->hide();
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        click(KilpSyotto, "UusKilpailijaNappi");
        EXPECT_TRUE(UusiKilpailija->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(UusiKilpailija));
        QWindow *window = UusiKilpailija->windowHandle();
        EXPECT_NE(window, nullptr);
        if (window) {
            // The keys are sent to the native window and not to a widget. That way Qt applies the
            // modal block and finds the focus widget itself, so "xy" arrives only if the dialog is
            // not blocked and its name edit has the focus.
            QTest::keyClick(window, Qt::Key_X);
            QTest::keyClick(window, Qt::Key_Y);
        }
        EXPECT_EQ(UusiKilpailija->KilpNimi2->text(), QStringLiteral("xy"));
        UusiKilpailija->close();
        d->hide();
        d->setWindowModality(Qt::NonModal);
        return 0;
    });
    Form1->findChild<QToolButton *>(QStringLiteral("Button2"))->click();
    ASSERT_EQ(script.modalRuns.size(), 1u);
}

TEST_F(CompetitorTest, NewCompetitorNumberFollowsTheCounter)
{
    load({"Aalto Aapo", "Berg Bert"});
    // Numbers come from a counter that teams use too. With the counter at 3 the next competitor
    // gets number 4 although the free slot is 3, so number and slot can differ.
    match->KilpnumeroLaskuri = 3; // a team was made
    open();
    newCompetitor("Nimi Yksi");
    EXPECT_EQ(match->kilpailija(3).Kilpnumero, 4);
}

TEST_F(CompetitorTest, NewCompetitorRefusesBadNames)
{
    load({"Aalto Aapo"});
    open();
    struct Case {
        QString name;
        QString message;
    };
    const Case cases[] = {{"", "Name is not valid."}, {"Aalto Aapo", "This name is already in use"}};
    for (const Case &c : cases) {
        // Cleared for each case so that exactly one message means that this attempt was refused.
        script.messages.clear();
        newCompetitor(c.name, "PSA");
        ASSERT_EQ(infos().size(), 1u);
        EXPECT_EQ(infos()[0], c.message);
        // A refused name leaves the dialog open with the text still in it, stores nothing and uses
        // up no number.
        EXPECT_TRUE(UusiKilpailija->isVisible());
        EXPECT_EQ(UusiKilpailija->KilpNimi2->text(), c.name);
        EXPECT_TRUE(match->kilpailija(2).Nimi.isEmpty());
        EXPECT_EQ(match->KilpnumeroLaskuri, 1);
        EXPECT_EQ(picker()->count(), 1);
    }
    script.messages.clear();
    // Names are compared with regard to case, so this one counts as different from "Aalto Aapo".
    newCompetitor("aalto Aapo");
    EXPECT_TRUE(infos().empty());
    EXPECT_EQ(match->kilpailija(2).Nimi.text(), QStringLiteral("aalto Aapo"));
}

TEST_F(CompetitorTest, NewCompetitorCutsALongName)
{
    open();
    newCompetitor("Abcdefghijklmnopqrstuvwxyz1234");
    // Thirty characters are typed and the first 25 are stored, which ends the name at "y".
    EXPECT_EQ(match->kilpailija(1).Nimi.text(), QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(Items(picker()), QStringList({"Abcdefghijklmnopqrstuvwxy"}));
    // The whole text is tested, so the same long text is stored again.
    newCompetitor("Abcdefghijklmnopqrstuvwxyz1234");
    EXPECT_EQ(match->kilpailija(2).Nimi.text(), QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
}

TEST_F(CompetitorTest, NewCompetitorIsRefusedWhenSlots1To499AreFull)
{
    // Fills slots 1 to 499 and leaves 500 empty. New Competitor does not hand out slot 500, so the
    // register counts as full.
    for (int s = 1; s < MaxKilpailijat; ++s)
        AddCompetitor(*match, s, QStringLiteral("N%1").arg(s));
    open();
    newCompetitor("Nimi Yksi");
    ASSERT_EQ(infos().size(), 1u);
    EXPECT_EQ(infos()[0], QStringLiteral("Kilpailijarekisteri täynnä!?! (Max. 500)."));
    // Unlike a refused name, a full register closes the dialog, since no other text would help.
    EXPECT_FALSE(UusiKilpailija->isVisible());
    EXPECT_TRUE(match->kilpailija(500).Nimi.isEmpty());
    EXPECT_EQ(match->kilpailija(500).Kilpnumero, 0);
    EXPECT_EQ(match->KilpnumeroLaskuri, 499);
    // The lists were not filled from the register in this test, and the refused competitor was not
    // added to them either.
    EXPECT_EQ(picker()->count(), 0);

    // A slot freed again is taken.
    match->kilpailija(250).Nimi.clear();
    newCompetitor("Nimi Yksi");
    EXPECT_EQ(match->kilpailija(250).Nimi.text(), QStringLiteral("Nimi Yksi"));
}

TEST_F(CompetitorTest, CancelStoresNothing)
{
    open();
    click(KilpSyotto, "UusKilpailijaNappi");
    QTest::keyClicks(UusiKilpailija->KilpNimi2, "Nimi Yksi");
    QTest::keyClick(UusiKilpailija, Qt::Key_Escape);
    EXPECT_FALSE(UusiKilpailija->isVisible());
    EXPECT_TRUE(match->kilpailija(1).Nimi.isEmpty());
    // Cancelling does not use up a number.
    EXPECT_EQ(match->KilpnumeroLaskuri, 0);
}

// ---- Edit Competitor ----

TEST_F(CompetitorTest, EditRenamesInTheListsAndTeamsKeepTheOldName)
{
    load({"Aalto Aapo", "Nimi Yksi", "Oja Olli"});
    TKilpailija &k = match->kilpailija(2);
    // Enters the competitor for BBPR with 5 + 6 + 7 + 8 = 26, the total that has to survive the
    // rename.
    SetResult(k, BBPR, 5, 6, 7, 8);
    k.Seura.set("PSA");
    k.Sarja.set("Y17");
    TJoukkue &team = match->joukkue(1);
    team.JoukkNimi.set("PSA BBP");
    // A team holds its members by name and not by slot, so a rename in the register does not reach
    // it.
    team.JKilpailija1.set("Nimi Yksi");
    // The picker's list holds one more name than the others.
    picker()->insertItem(0, "Aaa Aaa");

    open();
    pick("Nimi Yksi");
    editCompetitor([](TKilpKorjaus *d) {
        EXPECT_EQ(d->KilpKorjausIndeksi(), 2);
        EXPECT_EQ(d->KilpNumero->text(), QStringLiteral("2"));
        EXPECT_EQ(d->Label4->text(), QStringLiteral("2"));
        EXPECT_EQ(d->KilpNimi->text(), QStringLiteral("Nimi Yksi"));
        EXPECT_EQ(d->SeuraCombo->currentText(), QStringLiteral("PSA"));
        EXPECT_TRUE(d->Y17->isChecked());
        typeName(d->KilpNimi, "Nimi Kaksi");
        d->OK->click();
    });
    EXPECT_TRUE(infos().empty());
    EXPECT_EQ(k.Nimi.text(), QStringLiteral("Nimi Kaksi"));
    EXPECT_EQ(k.Kilpnumero, 2);
    EXPECT_TRUE(k.Osallistuu[BBPR]);
    EXPECT_EQ(k.Yhteensa[BBPR], 26);
    EXPECT_EQ(k.Sarja.text(), QStringLiteral("Y17"));
    EXPECT_EQ(team.JKilpailija1.text(), QStringLiteral("Nimi Yksi"));
    for (QComboBox *c : NimiListat()) {
        QStringList expected{"Aalto Aapo", "Nimi Kaksi", "Oja Olli"};
        if (c == picker())
            expected.prepend("Aaa Aaa");
        EXPECT_EQ(Items(c), expected) << c->objectName().toStdString();
    }
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 2);
    EXPECT_EQ(label("Nimi")->text(), QStringLiteral("Nimi Kaksi"));
    EXPECT_FALSE(KilpKorjaus->isVisible());
    // The dialog is emptied after storing, so nothing of this competitor is left for the next one.
    EXPECT_TRUE(KilpKorjaus->KilpNimi->text().isEmpty());
    EXPECT_TRUE(KilpKorjaus->SeuraCombo->currentText().isEmpty());
    EXPECT_FALSE(KilpKorjaus->Y17->isChecked());
}

TEST_F(CompetitorTest, EditWithTheNameUntouchedStoresTheOtherFields)
{
    load({"Aalto Aapo", "Nimi Yksi"});
    open();
    pick("Nimi Yksi");
    editCompetitor([](TKilpKorjaus *d) {
        // The club is stored with its first ten characters and the nationality with its first
        // three, so "FINLAND" becomes "FIN".
        d->SeuraCombo->setEditText("Abcdefghijklm");
        d->Kansallisuus->setEditText("FINLAND");
        d->ID->setText("A1");
        d->OK->click();
    });
    // The unchanged name is in the register, as this competitor's own, and is not reported as
    // already in use.
    EXPECT_TRUE(infos().empty());
    const TKilpailija &k = match->kilpailija(2);
    EXPECT_EQ(k.Seura.text(), QStringLiteral("Abcdefghij"));
    EXPECT_EQ(k.Maa.text(), QStringLiteral("FIN"));
    EXPECT_EQ(k.ID.text(), QStringLiteral("A1"));
    EXPECT_EQ(k.Sarja.text(), QStringLiteral("Y"));
    EXPECT_EQ(Items(picker()), QStringList({"Aalto Aapo", "Nimi Yksi"}));
    EXPECT_EQ(label("Seura")->text(), QStringLiteral("Abcdefghij"));
}

TEST_F(CompetitorTest, EditRefusesANameInUseOrEmpty)
{
    load({"Aalto Aapo", "Nimi Yksi"});
    open();
    pick("Nimi Yksi");
    struct Case {
        QStringList typed;
        QString message;
    };
    // In the first case the name is changed and then typed back. Once the name has been edited it
    // is looked up in the whole register, this competitor's own slot included, so the own name is
    // refused too.
    const Case cases[] = {
        {{"Nimi Kolme", "Nimi Yksi"}, "Tällä nimellä on jo kilpailija."},
        {{"Aalto Aapo"}, "Tällä nimellä on jo kilpailija."},
        {{""}, "Nimi ei ole kelvollinen."},
    };
    for (const Case &c : cases) {
        script.messages.clear();
        editCompetitor([&c](TKilpKorjaus *d) {
            for (const QString &t : c.typed)
                typeName(d->KilpNimi, t);
            d->OK->click();
            // After a refusal the dialog is still open with the typed text, and neither the
            // register nor the lists have changed.
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->KilpNimi->text(), c.typed.back());
        });
        ASSERT_EQ(infos().size(), 1u);
        EXPECT_EQ(infos()[0], c.message);
        EXPECT_EQ(match->kilpailija(2).Nimi.text(), QStringLiteral("Nimi Yksi"));
        EXPECT_EQ(Items(picker()), QStringList({"Aalto Aapo", "Nimi Yksi"}));
    }
}

TEST_F(CompetitorTest, EditOfANameInTwoSlotsEditsTheLowerOne)
{
    load({"Sama Nimi", "Muu Nimi", "Sama Nimi"});
    open();
    // Reach slot 3 through New Competitor's show of the highest named slot.
    KilpSyotto->ViimeinenClick();
    ASSERT_EQ(KilpSyotto->KilpSyottoIndeksi(), 3);
    editCompetitor([](TKilpKorjaus *d) {
        // The dialog finds its slot by the shown name, and the first slot with "Sama Nimi" is 1,
        // although the window behind it shows slot 3.
        EXPECT_EQ(d->KilpKorjausIndeksi(), 1);
        typeName(d->KilpNimi, "Eri Nimi");
        d->OK->click();
    });
    EXPECT_EQ(match->kilpailija(1).Nimi.text(), QStringLiteral("Eri Nimi"));
    EXPECT_EQ(match->kilpailija(3).Nimi.text(), QStringLiteral("Sama Nimi"));
    // One of the two equal entries is replaced and the other stays, and the list is in order again
    // with the new name.
    EXPECT_EQ(Items(picker()), QStringList({"Eri Nimi", "Muu Nimi", "Sama Nimi"}));
    EXPECT_EQ(KilpSyotto->KilpSyottoIndeksi(), 3);
}

TEST_F(CompetitorTest, EditWithNoSlotForTheShownNameCannotStore)
{
    load({"Aalto Aapo", "Nimi Yksi"});
    open();
    pick("Nimi Yksi");
    match->kilpailija(2).Nimi.set("Toinen Nimi"); // the register changed under the window
    editCompetitor([](TKilpKorjaus *d) {
        // The window still shows "Nimi Yksi", which no slot holds any more. Index 0 stands for no
        // slot, and OK is disabled because there is no record to write to.
        EXPECT_EQ(d->KilpKorjausIndeksi(), 0);
        EXPECT_TRUE(d->KilpNimi->text().isEmpty());
        EXPECT_FALSE(d->OK->isEnabled());
    });
    EXPECT_EQ(match->kilpailija(2).Nimi.text(), QStringLiteral("Toinen Nimi"));
    // Setting the name directly in the record does not go through the lists, so they still hold
    // the old one.
    EXPECT_EQ(Items(picker()), QStringList({"Aalto Aapo", "Nimi Yksi"}));
}
