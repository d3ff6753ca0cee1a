/*
 * Drives the save and load buttons of Form1 and checks the files, the match and the widgets
 * afterwards. The fixture's script holds the answers to the file dialogs in advance and records
 * the dialogs and messages that came up, so a test queues an answer, clicks and then reads the
 * script. The forms work on the fixture's match, and its Tallentamatta flag shows whether a
 * command went through: a finished save or load clears it, a cancelled or failed one leaves it
 * set.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/fixtures.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/kilpperustiedot.h"
#include "matchfiles/matchfiles.h"
#include "platform/dialogs.h"
#include "platform/shortdate.h"

namespace {

QStringList listLines(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

class FileCommandsTest : public ::testing::Test {
protected:
    // The match must exist before CreateForms, which takes it by reference. The date format
    // decides how the summary lines read, such as 1.6.2012.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedFormat = ShortDateFormat::current();
        ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
        match = NewMatch();
        CreateForms(*match);
        Form1->show();
    }
    void TearDown() override
    {
        // The forms go first, while the match they were created on is still alive; the fixture's
        // members are destroyed after TearDown.
        DestroyForms();
        ShortDateFormat::setCurrent(savedFormat);
    }

    void click(const char *name) { Form1->findChild<QToolButton *>(QLatin1String(name))->click(); }
    // The answer has to be queued before the click, because the dialog is asked for during it. An
    // empty answer means Cancel.
    void save(const QString &answer)
    {
        script.fileNames.push_back(answer);
        click("BitBtn3");
    }
    void load(const QString &answer)
    {
        script.fileNames.push_back(answer);
        click("BitBtn2");
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    // A match saved in "kisa.vkt" by another run.
    void writeSavedMatch()
    {
        // Slot order is the reverse of name order, so a loaded view that shows Aalto first has
        // been sorted.
        auto other = NewMatch();
        AddCompetitor(*other, 1, QStringLiteral("Öhman Pekka")).ID.set(QStringLiteral("FIN7"));
        AddCompetitor(*other, 2, QStringLiteral("Aalto Ari"));
        other->JSeura = QStringLiteral("PSA");
        other->Alkupvm = QDate(2012, 6, 1);
        other->LoppuPvm = QDate(2012, 6, 3);
        other->Taso = QStringLiteral("SM");
        other->Ennatyskelpoinen = true;
        // This summary line is unlike the computed ones, which tells a list filled from the file
        // from one built from the loaded match.
        SaveMatchFiles(*other, path("kisa.vkt"), {QStringLiteral("vanha rivi")});
    }

    QTemporaryDir dir;
    ShortDateFormat savedFormat;
    std::unique_ptr<Match> match;
    Dialogs::Script script;
};

} // namespace

TEST_F(FileCommandsTest, SaveDialogCancelledWritesNothingAndKeepsTheFlag)
{
    AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
    match->Tallentamatta = true;
    save(QString());
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, QStringLiteral("Talleta tiedosto"));
    EXPECT_EQ(script.fileDialogs[0].filter, QStringLiteral("Siluetti Tiedostot (*.vkt);;Text (*.txt);;Any (*)"));
    EXPECT_EQ(script.fileDialogs[0].defaultSuffix, QStringLiteral("vkt"));
    EXPECT_TRUE(script.fileDialogs[0].fileName.isEmpty());
    EXPECT_EQ(script.fileDialogs[0].objectName, QStringLiteral("SaveDialog1"));
    EXPECT_FALSE(script.fileDialogs[0].confirmOverwrite); // an earlier match is replaced without a question
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(match->Tallentamatta);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(FileCommandsTest, SaveWritesTheFourFilesUnderTheSuffixedName)
{
    AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
    match->Tallentamatta = true;
    Form1->UpdateClick();
    // The name has no suffix; the dialog's default makes it kisa.vkt, and the other three names
    // are built on kisa.
    save(path("kisa"));
    EXPECT_TRUE(script.messages.empty());
    EXPECT_FALSE(match->Tallentamatta);
    QFile summary(path("kisa.vkt"));
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    EXPECT_EQ(TextFileLines(summary.readAll()), listLines(Form1->Kilpailijalista));
    // One competitor gives one record of 1532 bytes. The team file has its full 100 records of 152
    // bytes, 15200 in all, though no team was entered.
    EXPECT_EQ(QFile(path("kisaTulokset.dat")).size(), 1532);
    EXPECT_EQ(QFile(path("kisaJoukkueet.dat")).size(), 15200);
    EXPECT_TRUE(QFile::exists(path("kisa.dat")));
}

TEST_F(FileCommandsTest, SaveUnderTheTextFilterKeepsTheTxtName)
{
    save(path("kisa.txt"));
    // Without competitors the user gets this message, but the save still goes through, with no
    // competitor records.
    ASSERT_EQ(script.texts(Dialogs::Script::Kind::Information),
              std::vector<QString>{QStringLiteral("Eipä ole montaa tulosta tallennettavana.")});
    EXPECT_TRUE(QFile::exists(path("kisa.txt")));
    EXPECT_TRUE(QFile::exists(path("kisa.dat")));
    EXPECT_EQ(QFile(path("kisaTulokset.dat")).size(), 0);
    EXPECT_TRUE(QFile::exists(path("kisaJoukkueet.dat")));
}

TEST_F(FileCommandsTest, LoadDialogCancelledKeepsTheFlagAndRecomputes)
{
    AddCompetitor(*match, 4, QStringLiteral("Virtanen Matti"));
    match->Tallentamatta = true;
    load(QString());
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, QStringLiteral("Lataa tiedosto"));
    EXPECT_EQ(script.fileDialogs[0].objectName, QStringLiteral("OpenDialog1"));
    EXPECT_TRUE(match->Tallentamatta);
    EXPECT_EQ(match->kilpailija(4).Nimi.text(), QStringLiteral("Virtanen Matti"));
    // Nothing here calls UpdateClick, so the row and the five lines show that the cancelled load
    // itself recomputed the window.
    ASSERT_EQ(Form1->KilpailijaView->topLevelItemCount(), 1);
    EXPECT_EQ(Form1->Kilpailijalista->count(), 5);
}

TEST_F(FileCommandsTest, LoadReplacesTheMatchAndShowsIt)
{
    writeSavedMatch();
    AddCompetitor(*match, 9, QStringLiteral("Poistuva"));
    match->Tallentamatta = true;
    // Stale names in the lists; the count of 2 after the load shows that they were cleared and not
    // added to.
    for (QComboBox *c : NimiListat())
        c->addItem(QStringLiteral("Poistuva"));
    load(path("kisa.vkt"));
    EXPECT_EQ(script.lastError(), QString());
    EXPECT_FALSE(match->Tallentamatta);
    // Slot 9 lies beyond the two saved records, so the load has to empty it.
    EXPECT_TRUE(match->kilpailija(9).Nimi.isEmpty());
    EXPECT_EQ(KilpPerustiedot->Alkupvm->date(), QDate(2012, 6, 1));
    EXPECT_EQ(KilpPerustiedot->LoppuPvm->date(), QDate(2012, 6, 3));
    EXPECT_EQ(KilpPerustiedot->EnnatysComboBox1->currentText(), QStringLiteral("SM"));
    for (QComboBox *c : NimiListat()) {
        ASSERT_EQ(c->count(), 2) << c->objectName().toStdString();
        EXPECT_EQ(c->itemText(0), QStringLiteral("Aalto Ari"));
    }
    ASSERT_EQ(Form1->KilpailijaView->topLevelItemCount(), 2);
    EXPECT_EQ(Form1->KilpailijaView->topLevelItem(1)->text(1), QStringLiteral("FIN7"));
    EXPECT_EQ(listLines(Form1->Kilpailijalista),
              (QStringList{"Club: PSA", "Place: ", "Date: 1.6.2012 - 3.6.2012", "Match Director: ",
                           "Kilpailut ovat ennätyskelpoiset "}));

    // The open dialog offers the name picked last time.
    load(QString());
    EXPECT_EQ(script.fileDialogs.back().fileName, path("kisa.vkt"));
}

TEST_F(FileCommandsTest, FailingLoadShowsTheFileAndChangesNothing)
{
    writeSavedMatch();
    // The file held two records, 3064 bytes; cut to 1632 it ends 100 bytes into the second one.
    QFile::resize(path("kisaTulokset.dat"), 1532 + 100);
    AddCompetitor(*match, 1, QStringLiteral("Pysyvä"));
    match->Tallentamatta = true;
    match->JSeura = QStringLiteral("Oma");
    Form1->UpdateClick();
    const QStringList summaryBefore = listLines(Form1->Kilpailijalista);
    load(path("kisa.vkt"));
    EXPECT_TRUE(script.lastError().contains(path("kisaTulokset.dat"))) << script.lastError().toStdString();
    EXPECT_TRUE(match->Tallentamatta);
    EXPECT_EQ(match->kilpailija(1).Nimi.text(), QStringLiteral("Pysyvä"));
    EXPECT_EQ(match->JSeura, QStringLiteral("Oma"));
    // The test does not set this date: it is the value from set-up, where a completed load would
    // have brought 1 June 2012.
    EXPECT_EQ(match->Alkupvm, QDate(2009, 2, 25));
    EXPECT_EQ(KilpPerustiedot->Alkupvm->date(), QDate(2009, 2, 25));
    EXPECT_EQ(listLines(Form1->Kilpailijalista), summaryBefore);

    // A later save writes the match as it was, not a half-loaded one.
    save(path("talteen.vkt"));
    EXPECT_EQ(QFile(path("talteenTulokset.dat")).size(), 1532);
}

TEST_F(FileCommandsTest, OldVersionFilesAreReadWhenTicked)
{
    QFile f(path("vanha.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Sixteen lines: the old format has one free-text date line where the current one has a start
    // and an end date.
    f.write("SA\r\nSeinajoki\r\n12.-13.7.1999\r\nJohtaja\r\nKans.\r\n3\r\nTRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n"
            "40\r\n40\r\n40\r\n40\r\n40\r\n");
    // f stays in scope until the end of the test, so its buffered bytes have to be written out
    // before the load reads them.
    f.close();
    for (const char *name : {"vanha.vkt", "vanhaTulokset.dat", "vanhaJoukkueet.dat"}) {
        QFile e(path(QLatin1String(name)));
        // Opening for writing creates the file. These three may be empty, but a load fails when
        // one is missing.
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    Form1->vanhaversiocheck->setChecked(true);
    load(path("vanha.vkt"));
    EXPECT_EQ(script.lastError(), QString());
    EXPECT_EQ(match->PvmTeksti, QStringLiteral("12.-13.7.1999"));
    // The old file has no real dates, so the match keeps its own and the free text follows the
    // arrow.
    EXPECT_EQ(listLines(Form1->Kilpailijalista)[2],
              QStringLiteral("Date: 25.2.2009 - 25.2.2009 real date-->12.-13.7.1999"));
    EXPECT_EQ(listLines(Form1->Kilpailijalista)[4], QStringLiteral("Kilpailut eivät ole ennätyskelpoiset "));
}

TEST_F(FileCommandsTest, FailingSaveShowsTheErrorAndKeepsTheFlag)
{
    AddCompetitor(*match, 1, QStringLiteral("Virtanen Matti"));
    match->Tallentamatta = true;
    // A directory under the competitor file's name makes that one file impossible to write; the
    // others must then not appear either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kisaTulokset.dat")));
    save(path("kisa.vkt"));
    EXPECT_TRUE(script.lastError().contains(path("kisaTulokset.dat"))) << script.lastError().toStdString();
    EXPECT_TRUE(match->Tallentamatta);
    EXPECT_FALSE(QFile::exists(path("kisa.vkt")));
    EXPECT_FALSE(QFile::exists(path("kisa.dat")));
}
