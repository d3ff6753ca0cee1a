/*
 * Checks how Qt widgets are wired to program code: an exception in a click handler becomes an
 * error box, change hooks run only for real changes, and a form can be run modally. While a
 * Dialogs::Script object exists it answers dialogs and records them, so tests create it first and
 * queue answers before the call that needs them.
 */
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/intconv.h"

TEST(ErrorBox, AnErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    Dialogs::Script script;
    QPushButton button(QStringLiteral("Go"));
    int after = 0;
    OnClick(&button, [&] {
        // Throws, so the increment after it is never reached.
        StrToInt(QStringLiteral("abc"));
        ++after;
    });
    button.click();
    EXPECT_EQ(after, 0);
    ASSERT_EQ(script.texts(Dialogs::Script::Kind::Error).size(), 1u);
    EXPECT_EQ(script.lastError(), QStringLiteral("'abc' is not a valid integer value"));
    // The first error must not have detached the handler, so a second click adds a second error.
    button.click();
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Error).size(), 2u);
}

TEST(Controls, RulesRunOnlyOnActualChanges)
{
    QLineEdit edit;
    int edits = 0;
    OnChange(&edit, [&] { ++edits; });
    edit.setText(QStringLiteral("5"));
    edit.setText(QStringLiteral("5"));
    EXPECT_EQ(edits, 1);

    QCheckBox box;
    int toggles = 0;
    OnToggle(&box, [&] { ++toggles; });
    // The box starts unticked, so this changes nothing. Of the four calls only the second and the
    // last count.
    box.setChecked(false);
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(toggles, 2);

    // Radio buttons exclude each other only under a common parent, which also owns and deletes
    // them.
    QWidget parent;
    auto *r1 = new QRadioButton(&parent);
    auto *r2 = new QRadioButton(&parent);
    int checks1 = 0, checks2 = 0;
    OnCheck(r1, [&] { ++checks1; });
    OnCheck(r2, [&] { ++checks2; });
    r1->setChecked(true);
    r2->setChecked(true); // unchecks r1: runs nothing for r1
    EXPECT_EQ(checks1, 1);
    EXPECT_EQ(checks2, 1);

    QComboBox combo;
    combo.setEditable(true);
    int picks = 0;
    OnPick(&combo, [&] { ++picks; });
    // Setting the text from code does not count as a pick, while each typed character does.
    SetPickerText(&combo, QStringLiteral("Virtanen"));
    EXPECT_EQ(picks, 0);
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(picks, 2);
}

TEST(Form, AWindowOpenModelesslyIsNotShownModally)
{
    Dialogs::Script script;
    Form form(nullptr, QStringLiteral("KilpSyotto"), QStringLiteral("Add/Edit Competitor"));
    form.showModeless();
    // The refusal must leave the open window as it was. Once hidden, the same form can run
    // modally.
    EXPECT_THROW(form.showModal(), EInvalidOperation);
    EXPECT_TRUE(form.isVisible());
    form.hide();
    script.modalHandlers.push_back([](QDialog *d) {
        EXPECT_TRUE(d->isVisible());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(form.showModal(), int(QDialog::Accepted));
    EXPECT_FALSE(form.isVisible());
}

TEST(Dialogs, ScriptAnswersQuestionsAndFileDialogs)
{
    Dialogs::Script script;
    script.confirmAnswers = {true};
    EXPECT_TRUE(Dialogs::confirm(nullptr, QStringLiteral("Talletitko tiedot?")));
    // The single answer is used up, and an empty queue means no.
    EXPECT_FALSE(Dialogs::confirm(nullptr, QStringLiteral("again")));
    // The first name gets the default suffix, and the empty second one acts as a cancelled dialog.
    script.fileNames = {QStringLiteral("/tmp/kisa"), QString()};
    EXPECT_EQ(Dialogs::getSaveFileName(nullptr, {QStringLiteral("Save"), QString(), QStringLiteral("vkt"), QString()}),
              QStringLiteral("/tmp/kisa.vkt"));
    EXPECT_TRUE(Dialogs::getOpenFileName(nullptr, {}).isEmpty());
    EXPECT_EQ(script.fileDialogs.size(), 2u);
}
