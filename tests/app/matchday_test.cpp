// A match director's day, driven through the real windows as a user works
// them: the tool bar and the menu of the main window, typed texts, picked
// names, ticked boxes and pressed buttons. File dialogs, message boxes and the
// modal windows are answered through a Dialogs::Script.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "common/fixtures.h"
#include "common/keys.h"
#include "entry/joukkueet.h"
#include "entry/kilpkorjaus.h"
#include "entry/kilpsyotto.h"
#include "entry/tulostenlisays.h"
#include "entry/uusijoukkue.h"
#include "entry/uusikilpailija.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/kilpperustiedot.h"
#include "matchfiles/matchfiles.h"
#include "output/reportsystem.h"
#include "output/tulostus.h"
#include "platform/dialogs.h"
#include "platform/shortdate.h"

// Lets GoogleTest print a QString as quoted text in a failed comparison. It stands outside the
// unnamed namespace because GoogleTest finds it by argument-dependent lookup, in the namespace of
// QString itself.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Finds a control by type and object name anywhere below w. A missing one is recorded as a failure
// but does not stop the test, and the caller gets null; press() checks for that.
template <class T>
T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        ADD_FAILURE() << "no control " << name.toStdString() << " in " << w->objectName().toStdString();
    return c;
}

// A mouse click: on the indicator of a check box or radio button, in the
// middle of a push button.
void press(QAbstractButton *b)
{
    // A failed ASSERT leaves this function only. The calling test goes on with the button not
    // pressed, so later checks may fail as a consequence of the first one.
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // A check box or radio button reacts on its indicator and label, not on its full width, so a
    // click in the middle of a wide one could miss. Six pixels from the left edge lands on the
    // indicator.
    if (b->isCheckable() && !qobject_cast<QPushButton *>(b))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    else
        QTest::mouseClick(b, Qt::LeftButton);
}

// Picks a name from a drop-down list with the mouse.
void pick(QComboBox *c, const QString &name)
{
    // The comparison afterwards catches a pick that landed on another entry or on none.
    pickWithMouse(c, name);
    ASSERT_EQ(c->currentText(), name);
}

// Turns each top-level item into one text, its cells joined by '|'. Trailing empty cells are
// dropped, so a heading such as "Int" is a single word, while an empty first cell stays and gives
// a leading '|'. A cell holding a blank is not empty and is kept.
QStringList rows(const QTreeWidget *view)
{
    QStringList out;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = view->topLevelItem(i);
        QStringList cols;
        for (int c = 0; c < view->columnCount(); ++c)
            cols << item->text(c);
        while (!cols.isEmpty() && cols.last().isEmpty())
            cols.removeLast();
        out << cols.join(u'|');
    }
    return out;
}

QStringList lines(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Everything the main window and the name lists show.
struct Screen {
    // Keyed by object name, so a difference between two screens can be traced to its list.
    std::map<QString, QStringList> views; // list view -> rows
    QStringList summary;
    std::map<QString, QStringList> nameLists;
    // Compares the three members in full, including the order of rows within each list.
    bool operator==(const Screen &) const = default;
};

Screen screen()
{
    Screen s;
    // findChildren() also returns views in windows that have Form1 as their parent; the window()
    // test keeps those of the main window itself.
    for (const QTreeWidget *v : Form1->findChildren<QTreeWidget *>())
        if (v->window() == Form1)
            s.views[v->objectName()] = rows(v);
    s.summary = lines(Form1->Kilpailijalista);
    for (const QComboBox *c : NimiListat())
        s.nameLists[c->objectName()] = items(c);
    return s;
}

// The ranked entries of every standings table, as text.
QStringList standings(const Match &m)
{
    QStringList out;
    for (int d = 0; d < LajiCount; ++d)
        for (int i = 1; i <= MaxKilpailijat; ++i) {
            // Places count from 1, and an empty name marks an unused one, which is skipped
            // wherever it stands.
            const TLajiKilpailija &e = m.lista(d)[size_t(i)];
            if (!e.Nimi.isEmpty())
                out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(d).arg(i).arg(e.Nimi.text()).arg(e.Sijoitus).arg(e.Luokka.text()).arg(e.Yhteensa)
                           .arg(e.f1.text());
        }
    for (int a = 0; a < AggrCount; ++a)
        for (int i = 1; i <= MaxKilpailijat; ++i) {
            // The letters A and J in front keep aggregate and team lines apart from the discipline
            // lines, which start with a bare number.
            const TAggrKilpailija &e = m.aggrLista(TAggr(a))[size_t(i)];
            if (!e.Nimi.isEmpty())
                out << QStringLiteral("A%1 %2 %3 %4 %5 %6").arg(a).arg(i).arg(e.Nimi.text()).arg(e.Sijoitus).arg(e.Seura).arg(e.Yhteensa);
        }
    for (int r = 0; r < JoukkueRyhmaCount; ++r)
        for (int i = 1; i <= MaxJoukkueet; ++i) {
            // Yhteensa[4] is the team's grand total, for instance 107 for the team that wholeDay()
            // makes.
            const TNelilajiJoukkue &t = m.joukkueLista(TJoukkueRyhma(r))[size_t(i)];
            if (!t.JoukkNimi.isEmpty())
                out << QStringLiteral("J%1 %2 %3 %4 %5")
                           .arg(r).arg(i).arg(t.JoukkNimi.text()).arg(t.JKilpailija1.text()).arg(t.Yhteensa[4]);
        }
    return out;
}

// The text of a PDF file, page by page, each line with its blank runs
// simplified and empty lines dropped.
QStringList pdfLines(const QString &file)
{
    QProcess p;
    // Needs the pdftotext program on the path. With -layout the cells of a table row stay on one
    // line, and the final "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Also true when the program could not be started, so a missing tool fails the test instead of
    // yielding an empty text unnoticed.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString();
        return {};
    }
    QStringList out;
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        // Runs of blanks shrink to one, so a row can be searched for as "8 8 7 7 30" whatever the
        // column widths are.
        const QString s = l.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// One entry for competitors(). The class suffixes complete radio button names: "FPP" with "Eiluok"
// gives "FPPEiluok". An empty gun leaves the gun box untouched.
struct Competitor {
    QString name;
    QString club;
    QString fppClass;   // radio suffix: "Int", "A", "B", "Eiluok"
    QString fppasClass;
    QString gun;
};

// The order fixes the competitor numbers that the tests use: the third, Nieminen, is
// match->kilpailija(3). The main window lists them by name, which puts Aalto first.
const Competitor Field[] = {
    {"Virtanen Matti", "PSA", "A", "A", "Ruger"},
    {"Aalto Anna", "SA", "A", "A", "S&W"},
    {"Nieminen Pekka", "PSA", "Eiluok", "B", "Colt"},
    {QString::fromUtf8("Öhman Olli"), "HeiA", "B", "B", ""},
};

// One discipline's four counts for one competitor, with an optional shoot-off mark in f1. The name
// is UTF-8 and goes through QString::fromUtf8().
struct Hits {
    const char *name;
    int d;
    int kana, sika, kalkkuna, passi;
    const char *f1;
};

// FPP: Virtanen and Aalto tie on 30, Virtanen has more rams.
// FPPAS: Aalto and Virtanen tie on 28, Aalto's shoot-off mark decides
// although Virtanen has more rams; Nieminen and Öhman tie outright on 24.
const Hits Results[] = {
    {"Virtanen Matti", FPP, 8, 8, 7, 7, ""},   {"Virtanen Matti", FPPAS, 7, 7, 7, 7, ""},
    {"Aalto Anna", FPP, 9, 8, 7, 6, ""},       {"Aalto Anna", FPPAS, 8, 7, 7, 6, "5"},
    {"Nieminen Pekka", FPP, 7, 7, 6, 5, ""},   {"Nieminen Pekka", FPPAS, 6, 6, 6, 6, ""},
    {"\xC3\x96hman Olli", FPP, 5, 5, 5, 5, ""}, {"\xC3\x96hman Olli", FPPAS, 6, 6, 6, 6, ""},
};

// Runs the program's windows on a match of its own for each test. The steps below drive the
// windows by clicks and typing; tests chain them in the order of a real match and then look at
// both the screen and the match data.
class MatchDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The short date format is shared by the whole process, so it is remembered here and put
        // back in TearDown(). The fixed one gives texts such as "12.6.2026" on any machine.
        savedFormat = ShortDateFormat::current();
        ShortDateFormat::setCurrent({QChar(u'.'), QStringLiteral("d/m/yyyy")});
        start();
    }
    void TearDown() override
    {
        // The fixture's members, the match among them, are destroyed after TearDown(), so the
        // windows go while the match they were created on still exists.
        DestroyForms();
        ShortDateFormat::setCurrent(savedFormat);
    }

    // A fresh program: a new match and its eleven windows.
    void start()
    {
        // The windows were created on the old match, and the assignment below frees it, so they
        // have to be destroyed first.
        if (Form1)
            DestroyForms();
        match = NewMatch();
        CreateForms(*match);
        Form1->show();
        // press() insists on visible buttons, so the tests wait until the window is really on the
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }

    // Runs the command as a click would. When the command opens a modal window, the call returns
    // after that window has closed, so its handler has to be queued beforehand.
    void toolButton(const char *name) { press(child<QToolButton>(Form1, QLatin1String(name))); }
    // Triggers the action itself without unfolding the menu on the screen.
    void menu(const char *action) { child<QAction>(Form1, QLatin1String(action))->trigger(); }

    // The next window run modally is driven by body; its result is the
    // window's own.
    void whenModal(const QString &window, std::function<void(QDialog *)> body)
    {
        // Adds a handler to the script's queue. The window name is compared first, so a window
        // opened out of turn shows up as a failure. EXPECT is used because a GoogleTest ASSERT
        // cannot stand in a function that returns a value.
        script.modalHandlers.push_back([window, body](QDialog *d) {
            EXPECT_EQ(d->objectName(), window);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            body(d);
            return d->result();
        });
    }

    // A name inside the temporary directory, which is removed together with the fixture.
    QString path(const QString &name) const { return dir.filePath(name); }
    // The texts of the error boxes recorded so far in this test. Tests compare the whole list with
    // an empty one, so an earlier error is still seen at a later check.
    std::vector<QString> errors() const { return script.texts(Dialogs::Script::Kind::Error); }

    // ---- The steps of the day ----

    void matchInfo()
    {
        // Queued first, run by the toolButton() call at the end; the same pattern serves the other
        // steps.
        whenModal("KilpPerustiedot", [](QDialog *d) {
            auto *w = static_cast<TKilpPerustiedot *>(d);
            replaceText(w->SeuraCombo5->lineEdit(), "PSA");
            replaceText(w->Edit1, "Pori");
            replaceText(w->KilpJohtajaEdit, "Laine Jussi");
            // The three days from 12 to 14 June 2026 come back in the summary, the PDF heading and
            // the checks after a load.
            w->Alkupvm->setDate(QDate(2026, 6, 12));
            w->LoppuPvm->setDate(QDate(2026, 6, 14));
            w->EnnatysComboBox1->setCurrentIndex(w->EnnatysComboBox1->findText("SM"));
            press(child<QCheckBox>(w, "CheckBox2")); // FP
            press(child<QRadioButton>(w, "RadioButton8")); // FP 60 shots
            press(w->BitBtn1);
        });
        toolButton("BitBtn4");
    }

    void competitors()
    {
        whenModal("KilpSyotto", [](QDialog *d) {
            for (const Competitor &c : Field) {
                // Opens a second window that stays up when the click returns, so the handler fills
                // it in directly and needs no nested one.
                press(child<QPushButton>(d, "UusKilpailijaNappi"));
                ASSERT_TRUE(UusiKilpailija->isVisible());
                replaceText(UusiKilpailija->KilpNimi2, c.name);
                replaceText(UusiKilpailija->Seura->lineEdit(), c.club);
                press(UusiKilpailija->OK);
                ASSERT_FALSE(UusiKilpailija->isVisible()) << c.name.toStdString();
                // The ticks that follow go to the competitor shown, so the new name has to be
                // there first; otherwise the classes would land on someone else.
                ASSERT_EQ(child<QLabel>(d, "Nimi")->text(), c.name);
                press(child<QCheckBox>(d, "FPP"));
                press(child<QRadioButton>(d, "FPP" + c.fppClass));
                // This check box carries the suffix "box" in its name, while the one for FPP is
                // named by the bare code.
                press(child<QCheckBox>(d, "FPPASbox"));
                press(child<QRadioButton>(d, "FPPAS" + c.fppasClass));
                if (!c.gun.isEmpty())
                    replaceText(child<QLineEdit>(d, "FPPAse"), c.gun);
            }
            press(child<QPushButton>(d, "LopetaSyotto"));
        });
        toolButton("Button2");
    }

    void results()
    {
        whenModal("TulostenLisays", [](QDialog *d) {
            auto *w = static_cast<TTulostenLisays *>(d);
            // Results keeps each competitor's two disciplines together, so the picker changes
            // between competitors and not between disciplines.
            for (const Hits &h : Results) {
                const QString name = QString::fromUtf8(h.name);
                if (w->picker()->currentText() != name)
                    pick(w->picker(), name);
                const int counts[4] = {h.kana, h.sika, h.kalkkuna, h.passi};
                // The fields 0 to 3 are Kana, Sika, Kalkkuna and Passi, in the order of counts.
                for (int f = 0; f < 4; ++f)
                    replaceText(w->edit(h.d, TulosKentta(f)), QString::number(counts[f]));
                // Boxes without a shoot-off mark are left alone, so they keep what the program put
                // there.
                if (*h.f1)
                    replaceText(w->edit(h.d, TulosKentta::f1), QString::fromUtf8(h.f1));
            }
            press(w->Exit);
        });
        toolButton("Button3");
    }

    // Teams > New Team: a team of two members in the group of the radio.
    void team(const QString &name = QStringLiteral("PSA"), const QString &member1 = QStringLiteral("Virtanen Matti"),
              const QString &member2 = QStringLiteral("Nieminen Pekka"), const char *radio = "FPRadioButton3")
    {
        whenModal("Joukkueet", [=, this](QDialog *d) {
            // Queued from inside the running handler, just before the click on Button2 that opens
            // the inner window. The outer window is still open and gets its closing click on
            // Button1 afterwards.
            whenModal("UusiJoukkue", [=](QDialog *n) {
                replaceText(child<QLineEdit>(n, "JoukkNimi"), name);
                pick(child<QComboBox>(n, "JKilpailijaCombo1"), member1);
                pick(child<QComboBox>(n, "JKilpailijaCombo2"), member2);
                // The radio button decides the group. The default, FPRadioButton3, puts the team
                // into FP, and the program then adds the group to its name: "PSA" becomes "PSA
                // FP".
                press(child<QRadioButton>(n, radio));
                press(child<QPushButton>(n, "Button2"));
            });
            press(child<QPushButton>(d, "Button2"));
            press(child<QPushButton>(d, "Button1"));
        });
        toolButton("JoukkueetNappi");
    }

    // The order is needed: the results window picks from the names entered, and the team picks its
    // members from them too. It leaves four competitors, eight results, one team with a total of
    // 107 and the match marked unsaved.
    void wholeDay()
    {
        matchInfo();
        competitors();
        results();
        team();
    }

    QTemporaryDir dir;
    ShortDateFormat savedFormat;
    std::unique_ptr<Match> match;
    // Holds the answers that tests queue ahead (handlers, file names, yes or no) and records what
    // the program asked, so that tests can look at it afterwards.
    Dialogs::Script script;
};

// A data row of a discipline tab, trailing empty cells left off.
QString row(int pos, const char *name, const char *club, int kana, int sika, int kalkkuna, int passi, const char *f1 = "",
            const char *gun = "")
{
    // Adds up the total itself: 9, 8, 7 and 6 for Aalto Annika of SA give "|1|Aalto
    // Annika|SA|9|8|7|6|30" followed by five cells with a blank, as no mark is given.
    QStringList cols{QString(), QString::number(pos), QString::fromUtf8(name), QString::fromUtf8(club),
                     QString::number(kana), QString::number(sika), QString::number(kalkkuna), QString::number(passi),
                     QString::number(kana + sika + kalkkuna + passi), *f1 ? QString::fromUtf8(f1) : QStringLiteral(" ")};
    // These cells show a blank and not an empty text, so rows() does not strip them and the
    // expected row needs them too.
    for (int i = 0; i < 4; ++i)
        cols << QStringLiteral(" ");
    // The gun is the last cell. An empty one would be stripped by rows(), so it is left out here
    // as well.
    if (*gun)
        cols << QString::fromUtf8(gun);
    return cols.join(u'|');
}

// The first three places come under the discipline's own heading, the rest under their class.
// Virtanen and Aalto both have 30, and the 7 against 6 in the last count puts Virtanen first.
// Öhman is fourth and so opens class B at place 1.
const QStringList FppRows = {
    "FPP",
    row(1, "Virtanen Matti", "PSA", 8, 8, 7, 7, "", "Ruger"),
    row(2, "Aalto Anna", "SA", 9, 8, 7, 6, "", "S&W"),
    row(3, "Nieminen Pekka", "PSA", 7, 7, 6, 5, "", "Colt"),
    "Int",
    "A",
    "B",
    row(1, "\xC3\x96hman Olli", "HeiA", 5, 5, 5, 5),
};

// No guns here, since competitors() types one only for FPP. Aalto leads in spite of 6 rams against
// 7, because the mark 5 decides the tie on 28.
const QStringList FppasRows = {
    "FPPAS",
    row(1, "Aalto Anna", "SA", 8, 7, 7, 6, "5"),
    row(2, "Virtanen Matti", "PSA", 7, 7, 7, 7),
    row(3, "Nieminen Pekka", "PSA", 6, 6, 6, 6),
    "Int",
    "A",
    "B",
    row(1, "\xC3\x96hman Olli", "HeiA", 6, 6, 6, 6),
};

// The cells after the club are the FPP and FPPAS totals, their sum, and each animal's sum over
// both. For Virtanen that is 30 + 28 = 58, then 8 + 7, 8 + 7, 7 + 7 and 7 + 7. Aalto has 58 as
// well but stands second, with 12 in the last cell against 14.
const QStringList FpAggrRows = {
    "FPAggr",
    "|1|Virtanen Matti|PSA|30|28|58|15|15|14|14",
    "|2|Aalto Anna|SA|30|28|58|17|15|14|12",
    "|3|Nieminen Pekka|PSA|25|24|49|13|13|12|11",
    QString::fromUtf8("|4|Öhman Olli|HeiA|20|24|44|11|11|11|11"),
};

} // namespace

// Scenario 1: the match is set up, four competitors entered, their results
// typed in and a team made; every window's closing button recomputes.
TEST_F(MatchDay, EnteringTheMatchFillsTheTabs)
{
    matchInfo();
    EXPECT_EQ(lines(Form1->Kilpailijalista).mid(0, 4),
              (QStringList{"Club: PSA", "Place: Pori", "Date: 12.6.2026 - 14.6.2026", "Match Director: Laine Jussi"}));
    EXPECT_TRUE(match->mukana(TLajiRyhma::FP));
    EXPECT_EQ(match->shots(TLajiRyhma::FP), 60);
    // Ticking the FP group brings up its tabs, the aggregate included; the tab of a group that was
    // not ticked stays hidden.
    EXPECT_TRUE(Form1->isTabSheetVisible("FPP"));
    EXPECT_TRUE(Form1->isTabSheetVisible("FPAgg"));
    EXPECT_FALSE(Form1->isTabSheetVisible("BBPR"));

    competitors();
    EXPECT_EQ(errors(), std::vector<QString>{});
    // Aalto was entered second and is listed first, so the view is sorted by name and does not
    // follow the competitor numbers.
    ASSERT_EQ(Form1->KilpailijaView->topLevelItemCount(), 4);
    EXPECT_EQ(Form1->KilpailijaView->topLevelItem(0)->text(0), "Aalto Anna");
    EXPECT_EQ(Form1->KilpailijaView->topLevelItem(0)->text(2), "SA");
    for (const QComboBox *c : NimiListat())
        EXPECT_EQ(items(c).size(), 4) << c->objectName().toStdString();
    // The competitor's record keeps the class as it was chosen. It is compared again after the
    // results, when the standings show another one.
    EXPECT_EQ(match->kilpailija(3).Luokka[FPP].text(), "Eiluok");
    EXPECT_FALSE(match->Tallentamatta) << "only result edits mark the match unsaved";

    results();
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_TRUE(match->Tallentamatta);
    // Compares whole lists, so an extra row or a heading out of place fails as well as a wrong
    // figure.
    EXPECT_EQ(rows(Form1->listView("FPPRuutu")), FppRows);
    EXPECT_EQ(rows(Form1->listView("FPPASRuutu")), FppasRows);
    EXPECT_EQ(rows(Form1->listView("FPAggrRuutu")), FpAggrRows);
    // Nieminen was entered as "Eiluok", and his 25 gives him class A in the standings entry. The
    // next check shows that the derived class is not written back to the competitor.
    EXPECT_EQ(match->lista(FPP)[3].Luokka.text(), "A") << "the band of 25 in FPP";
    EXPECT_EQ(match->kilpailija(3).Luokka[FPP].text(), "Eiluok");

    team();
    EXPECT_EQ(errors(), std::vector<QString>{});
    const TNelilajiJoukkue &t = match->joukkueLista(TJoukkueRyhma::FP)[1];
    EXPECT_EQ(t.JoukkNimi.text(), "PSA FP");
    // The team total is the sum of the members' aggregates, 58 for Virtanen and 49 for Nieminen,
    // 107 together.
    EXPECT_EQ(t.Yhteensa[4], 58 + 49);
    EXPECT_TRUE(match->joukkueLista(TJoukkueRyhma::FP)[2].JoukkNimi.isEmpty());
}

// Scenario 2: the day's match is saved, a fresh program loads it and shows
// the same.
TEST_F(MatchDay, SavedMatchLoadsIntoAFreshProgramAsItWas)
{
    wholeDay();
    ASSERT_TRUE(match->Tallentamatta);
    // Taken as plain texts, so the copy outlives the windows that start() destroys.
    const Screen before = screen();
    const int32_t teamTotal = match->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4];

    // Given without an extension; the check for kisa.vkt below shows that saving adds it.
    script.fileNames.push_back(path("kisa"));
    toolButton("BitBtn3");
    EXPECT_EQ(errors(), std::vector<QString>{});
    // Saving clears the mark that the results had set.
    EXPECT_FALSE(match->Tallentamatta);
    ASSERT_TRUE(QFile::exists(path("kisa.vkt")));

    // Replaces the match and its windows, so whatever is found after the load has come from the
    // files.
    start();
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn2");
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_FALSE(match->Tallentamatta);
    const Screen after = screen();
    // Walks the lists seen before the save. at() throws for a list that is gone, which fails the
    // test too.
    for (const auto &[view, r] : before.views)
        EXPECT_EQ(after.views.at(view), r) << view.toStdString();
    EXPECT_EQ(after.summary, before.summary);
    EXPECT_EQ(after.nameLists, before.nameLists);
    EXPECT_EQ(rows(Form1->listView("FPPRuutu")), FppRows);
    EXPECT_EQ(KilpPerustiedot->Alkupvm->date(), QDate(2026, 6, 12));
    EXPECT_EQ(KilpPerustiedot->LoppuPvm->date(), QDate(2026, 6, 14));
    EXPECT_EQ(KilpPerustiedot->EnnatysComboBox1->currentText(), "SM");
    EXPECT_EQ(match->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4], teamTotal);

    // The Match Info window shows the loaded settings.
    whenModal("KilpPerustiedot", [](QDialog *d) {
        // Looks at the window's own controls, which have to be filled from the loaded match and
        // not just the summary in the main window.
        auto *w = static_cast<TKilpPerustiedot *>(d);
        EXPECT_EQ(w->SeuraCombo5->currentText(), "PSA");
        EXPECT_EQ(w->Edit1->text(), "Pori");
        EXPECT_TRUE(child<QCheckBox>(w, "CheckBox2")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(w, "RadioButton8")->isChecked());
        press(w->BitBtn2);
    });
    toolButton("BitBtn4");

    // A loaded match has nothing unsaved: Exit quits without the question.
    toolButton("Button5");
    EXPECT_TRUE(script.texts(Dialogs::Script::Kind::Confirm).empty());
    EXPECT_FALSE(Form1->isVisible());
}

// Scenario 3: the lists are exported and printed to PDF; neither changes
// the standings shown.
TEST_F(MatchDay, ExportAndPrintShowTheStandingsAndLeaveThem)
{
    wholeDay();
    const Screen before = screen();
    const QStringList tables = standings(*match);
    // Four entries each in FPP, FPPAS and the aggregate, and one team: 13 lines. Fixing the number
    // first makes sure that the later comparisons are not between empty lists.
    ASSERT_EQ(tables.size(), 4 + 4 + 4 + 1);

    // The chosen name serves as a stem: "tulos.csv" leads to tulosFPP.csv, tulosFPTeams.csv and so
    // on.
    script.fileNames.push_back(path("tulos.csv"));
    menu("Export1");
    EXPECT_EQ(errors(), std::vector<QString>{});
    QFile fpp(path("tulosFPP.csv"));
    ASSERT_TRUE(fpp.open(QIODevice::ReadOnly));
    const QList<QByteArray> fppLines = fpp.readAll().split('\n');
    ASSERT_GE(fppLines.size(), 5);
    // Top three, then the class blocks: Öhman first in "B".
    const char *const expectFpp[][3] = {
        {"1", "Virtanen", "30"}, {"2", "Aalto", "30"}, {"3", "Nieminen", "25"}, {"1", "\xD6hman", "20"}};
    for (int i = 0; i < 4; ++i) {
        // Index i + 1 skips the first line of the file, which is not a competitor's.
        const QList<QByteArray> f = fppLines[i + 1].split(';');
        ASSERT_GE(f.size(), 7) << fppLines[i + 1].toStdString();
        // Öhman starts with the single byte D6 in the expected texts, so the file is checked as
        // Latin-1, unlike the UTF-8 names used for typing.
        EXPECT_EQ(f[2], expectFpp[i][0]);
        EXPECT_EQ(f[3], expectFpp[i][1]);
        EXPECT_EQ(f[6], expectFpp[i][2]);
    }
    QFile teams(path("tulosFPTeams.csv"));
    ASSERT_TRUE(teams.open(QIODevice::ReadOnly)) << QDir(dir.path()).entryList().join(' ').toStdString();
    const QByteArray teamFile = teams.readAll();
    // The 107 is the team's total, the same figure as in the standings; the line end is checked as
    // carriage return and line feed.
    EXPECT_TRUE(teamFile.contains(";PSA;1;PSA;107\r\n")) << teamFile.toStdString();
    // Exporting must not disturb what is shown or ranked, so both the screen and the tables are
    // compared with the copies taken before.
    EXPECT_TRUE(screen() == before);
    EXPECT_EQ(standings(*match), tables);

    const QString pdf = path("tulos.pdf");
    whenModal("Tulostus", [this, pdf](QDialog *d) {
        for (const char *box : {"FPPCheckBox16", "FPPASCheckBox17", "FPAggrCheckBox18", "FPJoukkueCheckBox1"})
            press(child<QCheckBox>(d, QLatin1String(box)));
        // The setup window opens from within the print window, so its handler is queued here,
        // before the click on TulostaButton1.
        script.modalHandlers.push_back([pdf](QDialog *s) {
            auto *setup = qobject_cast<TRvSetupDialog *>(s);
            EXPECT_NE(setup, nullptr);
            // This lambda returns the window's result and cannot use ASSERT, so it leaves by hand.
            // Rejected ends the setup without touching the null pointer.
            if (!setup)
                return int(QDialog::Rejected);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(setup));
            press(setup->FileRadio);
            // The first format in the list has to be PDF, since pdftotext reads the file
            // afterwards.
            setup->FormatCombo->setCurrentIndex(0);
            replaceText(setup->FileNameEdit, pdf);
            press(setup->OkButton);
            return setup->result();
        });
        press(child<QPushButton>(d, "TulostaButton1"));
        press(child<QPushButton>(d, "LopetaButton2"));
    });
    toolButton("Button4");
    EXPECT_EQ(errors(), std::vector<QString>{});
    const QStringList text = pdfLines(pdf);
    // Looks for a text within one line of the PDF; a needle that the page breaks over two lines
    // would not be found.
    auto has = [&](const QString &needle) {
        return std::any_of(text.begin(), text.end(), [&](const QString &l) { return l.contains(needle); });
    };
    EXPECT_TRUE(has("PSA Pori 12.6.2026 - 14.6.2026")) << text.join('\n').toStdString();
    EXPECT_TRUE(has("Field Pistol Production"));
    EXPECT_TRUE(has("1 Virtanen Matti PSA 8 8 7 7 30")) << text.join('\n').toStdString();
    // The 5 behind the total of 28 is the shoot-off mark that put Aalto first.
    EXPECT_TRUE(has("1 Aalto Anna SA 8 7 7 6 28 5"));
    EXPECT_TRUE(has(QString::fromUtf8("1 Öhman Olli HeiA 5 5 5 5 20")));
    EXPECT_TRUE(has("Virtanen Matti"));
    EXPECT_TRUE(has("Nieminen Pekka"));
    EXPECT_TRUE(screen() == before) << "the print changes no list shown";
    EXPECT_EQ(standings(*match), tables);
    EXPECT_EQ(match->joukkueLista(TJoukkueRyhma::FP)[1].Sijoitus, 1);
}

// Scenario 4: results typed but not saved; Exit asks first.
TEST_F(MatchDay, ExitWithUnsavedResultsAsksFirst)
{
    wholeDay();
    ASSERT_TRUE(match->Tallentamatta);
    // Stands for the answer No, which has to keep the main window open.
    script.confirmAnswers.push_back(false);
    toolButton("Button5");
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Confirm), std::vector<QString>{"Talletitko tiedot?"});
    EXPECT_TRUE(Form1->isVisible()) << "No keeps the program running";

    script.confirmAnswers.push_back(true);
    toolButton("Button5");
    // The script keeps the earlier question on record, so the second Exit brings the count to two.
    EXPECT_EQ(script.texts(Dialogs::Script::Kind::Confirm).size(), 2u);
    EXPECT_FALSE(Form1->isVisible());
}
// The day goes on after a load: the windows show what was loaded, a late
// competitor is added and beats the field, and the match is saved again.
TEST_F(MatchDay, WorkGoesOnAfterTheLoad)
{
    wholeDay();
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn3");
    start();
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn2");
    ASSERT_EQ(errors(), std::vector<QString>{});

    whenModal("KilpSyotto", [](QDialog *d) {
        // A competitor picked from the list after the load brings back the club, the class in each
        // discipline and the gun, as they were typed before the save.
        pick(child<QComboBox>(d, "KilpailijaComboBox1"), "Nieminen Pekka");
        EXPECT_EQ(child<QLabel>(d, "Seura")->text(), "PSA");
        EXPECT_TRUE(child<QCheckBox>(d, "FPP")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(d, "FPPEiluok")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(d, "FPPASB")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "FPPAse")->text(), "Colt");
        EXPECT_FALSE(child<QCheckBox>(d, "BBPR")->isChecked());

        press(child<QPushButton>(d, "UusKilpailijaNappi"));
        replaceText(UusiKilpailija->KilpNimi2, "Berg Bo");
        replaceText(UusiKilpailija->Seura->lineEdit(), "SA");
        press(UusiKilpailija->OK);
        ASSERT_EQ(child<QLabel>(d, "Nimi")->text(), "Berg Bo");
        // Berg Bo is entered for FPP alone; the checks on enabled boxes and on the unchanged
        // aggregate below rest on that.
        press(child<QCheckBox>(d, "FPP"));
        press(child<QRadioButton>(d, "FPPInt"));
        press(child<QPushButton>(d, "LopetaSyotto"));
    });
    toolButton("Button2");
    EXPECT_EQ(errors(), std::vector<QString>{});
    // Slot 5 follows the four loaded competitors, while the running number is shared with the team
    // and is therefore 6.
    EXPECT_EQ(match->kilpailija(5).Nimi.text(), "Berg Bo");
    EXPECT_EQ(match->kilpailija(5).Kilpnumero, 6) << "four competitors and a team were numbered before";

    whenModal("TulostenLisays", [](QDialog *d) {
        auto *w = static_cast<TTulostenLisays *>(d);
        pick(w->picker(), "Aalto Anna");
        // The mark, the total and a single count are read back to show that the figures came
        // through the files into the right boxes.
        EXPECT_EQ(w->edit(FPPAS, TulosKentta::f1)->text(), "5");
        EXPECT_EQ(w->edit(FPPAS, TulosKentta::Yhteensa)->text(), "28");
        EXPECT_EQ(w->edit(FPP, TulosKentta::Passi)->text(), "6");
        pick(w->picker(), "Berg Bo");
        // Boxes are open for a discipline the competitor takes part in and closed for the others.
        EXPECT_TRUE(w->edit(FPP, TulosKentta::Kana)->isEnabled());
        EXPECT_FALSE(w->edit(FPPAS, TulosKentta::Kana)->isEnabled());
        for (int f = 0; f < 4; ++f)
            replaceText(w->edit(FPP, TulosKentta(f)), "10");
        // The total box follows the typing: four times 10 gives 40 before the window is closed.
        EXPECT_EQ(w->edit(FPP, TulosKentta::Yhteensa)->text(), "40");
        press(w->Exit);
    });
    toolButton("Button3");
    EXPECT_EQ(errors(), std::vector<QString>{});
    // Berg Bo's 40 moves the others down one place. Nieminen drops out of the first three and now
    // heads class A, while Öhman stays first in B.
    EXPECT_EQ(rows(Form1->listView("FPPRuutu")),
              (QStringList{"FPP", row(1, "Berg Bo", "SA", 10, 10, 10, 10),
                           row(2, "Virtanen Matti", "PSA", 8, 8, 7, 7, "", "Ruger"),
                           row(3, "Aalto Anna", "SA", 9, 8, 7, 6, "", "S&W"), "Int", "A",
                           row(1, "Nieminen Pekka", "PSA", 7, 7, 6, 5, "", "Colt"), "B",
                           row(1, "\xC3\x96hman Olli", "HeiA", 5, 5, 5, 5)}));
    EXPECT_EQ(rows(Form1->listView("FPAggrRuutu")), FpAggrRows) << "Berg Bo shot FPP only";
    EXPECT_TRUE(match->Tallentamatta);

    whenModal("Joukkueet", [](QDialog *d) {
        // Each group has its heading even without teams. The team appears here as plain "PSA",
        // without the group that the standings add.
        const QStringList teamRows = rows(child<QTreeWidget>(d, "Joukkueruutu"));
        EXPECT_EQ(teamRows, (QStringList{"BBP", "SBP", "FP", "|PSA|Virtanen Matti|Nieminen Pekka", "SBR", "BBR",
                                         "Standing"}));
        press(child<QPushButton>(d, "Button1"));
    });
    toolButton("JoukkueetNappi");
    // The newcomer is in no team, so the total stays at 107 although the standings were computed
    // again.
    EXPECT_EQ(match->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4], 107);

    script.fileNames.push_back(path("kisa.vkt"));
    menu("Save1");
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_FALSE(match->Tallentamatta);
    // The file holds one record of fixed size for each competitor: five times 1532 is 7660 bytes.
    // A change of the record's layout shows up here.
    EXPECT_EQ(QFile(path("kisaTulokset.dat")).size(), 5 * 1532);
    toolButton("Button5");
    EXPECT_TRUE(script.texts(Dialogs::Script::Kind::Confirm).empty());
    EXPECT_FALSE(Form1->isVisible());
}

// The competitor and results windows opened from the menu stay open side by
// side: a competitor added and renamed in one is picked in the other.
TEST_F(MatchDay, CompetitorAndResultsWindowsSideBySide)
{
    matchInfo();
    // From the menu the window opens without blocking: the call returns with it visible, so no
    // handler is queued and the test works on the window's global pointer.
    menu("LisKorjaa1");
    ASSERT_TRUE(KilpSyotto->isVisible());
    menu("LisysKorjaus1");
    ASSERT_TRUE(TulostenLisays->isVisible());

    press(child<QPushButton>(KilpSyotto, "UusKilpailijaNappi"));
    replaceText(UusiKilpailija->KilpNimi2, "Aalto Anna");
    replaceText(UusiKilpailija->Seura->lineEdit(), "SA");
    press(UusiKilpailija->OK);
    press(child<QCheckBox>(KilpSyotto, "FPP"));
    press(child<QRadioButton>(KilpSyotto, "FPPA"));

    // Edit Competitor renames her; every name list follows.
    script.modalHandlers.push_back([](QDialog *d) {
        // Edit Competitor does run modally, so it needs a handler even though the windows around
        // it do not. The old name is checked first to show that the competitor in view is the one
        // edited.
        auto *e = static_cast<TKilpKorjaus *>(d);
        EXPECT_EQ(e->KilpNimi->text(), "Aalto Anna");
        replaceText(e->KilpNimi, "Aalto Annika");
        press(e->OK);
        return d->result();
    });
    press(child<QPushButton>(KilpSyotto, "KilpaKorjausNappi"));
    EXPECT_EQ(errors(), std::vector<QString>{});
    // Exactly one entry is expected in each list, so the old name must be gone and not just joined
    // by the new one.
    for (const QComboBox *c : NimiListat())
        EXPECT_EQ(items(c), QStringList{"Aalto Annika"}) << c->objectName().toStdString();

    TTulostenLisays *w = TulostenLisays;
    pick(w->picker(), "Aalto Annika");
    // The results window was opened before she was entered for FPP; her boxes have to be open all
    // the same.
    ASSERT_TRUE(w->edit(FPP, TulosKentta::Kana)->isEnabled());
    const int counts[4] = {9, 8, 7, 6};
    for (int f = 0; f < 4; ++f)
        replaceText(w->edit(FPP, TulosKentta(f)), QString::number(counts[f]));
    press(w->Exit);
    EXPECT_FALSE(w->isVisible());
    // Closing the results window updates the standings while the competitor window is still open.
    EXPECT_EQ(rows(Form1->listView("FPPRuutu")),
              (QStringList{"FPP", row(1, "Aalto Annika", "SA", 9, 8, 7, 6), "Int", "A", "B"}));

    press(child<QPushButton>(KilpSyotto, "LopetaSyotto"));
    EXPECT_FALSE(KilpSyotto->isVisible());
    ASSERT_EQ(Form1->KilpailijaView->topLevelItemCount(), 1);
    // The blank after FPP belongs to the cell's text, so rows() keeps it; the empty cells between
    // the others show as doubled bars.
    EXPECT_EQ(rows(Form1->KilpailijaView), QStringList{"Aalto Annika||SA||FPP "});
    EXPECT_EQ(errors(), std::vector<QString>{});
}

// A competitor who turns up at the results table: "Edit" in the results
// window opens the competitor window over it, and the new competitor's row
// is ready for results when it closes.
TEST_F(MatchDay, LateEntryFromTheResultsWindow)
{
    wholeDay();
    whenModal("TulostenLisays", [this](QDialog *d) {
        auto *w = static_cast<TTulostenLisays *>(d);
        // Chosen on purpose before the detour, to see that the picker is still on him when the
        // competitor window has closed.
        pick(w->picker(), "Nieminen Pekka");
        whenModal("KilpSyotto", [](QDialog *k) {
            press(child<QPushButton>(k, "UusKilpailijaNappi"));
            replaceText(UusiKilpailija->KilpNimi2, "Berg Bo");
            replaceText(UusiKilpailija->Seura->lineEdit(), "SA");
            press(UusiKilpailija->OK);
            ASSERT_EQ(child<QLabel>(k, "Nimi")->text(), "Berg Bo");
            press(child<QCheckBox>(k, "FPPASbox"));
            press(child<QRadioButton>(k, "FPPASInt"));
            press(child<QPushButton>(k, "LopetaSyotto"));
        });
        // Returns after the competitor window has closed, so the checks below see the results
        // window with the new competitor already in its list.
        press(w->Button1);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->picker()->currentText(), "Nieminen Pekka");
        // Nieminen's four times 6 gives 24; his figures have to be in the boxes still, not those
        // of the newcomer.
        EXPECT_EQ(w->edit(FPPAS, TulosKentta::Yhteensa)->text(), "24");
        pick(w->picker(), "Berg Bo");
        ASSERT_TRUE(w->edit(FPPAS, TulosKentta::Kana)->isEnabled());
        EXPECT_FALSE(w->edit(FPP, TulosKentta::Kana)->isEnabled());
        const int counts[4] = {7, 7, 7, 7};
        for (int f = 0; f < 4; ++f)
            replaceText(w->edit(FPPAS, TulosKentta(f)), QString::number(counts[f]));
        press(w->Exit);
    });
    toolButton("Button3");
    EXPECT_EQ(errors(), std::vector<QString>{});
    // The first five runs come from wholeDay(), the last two from this test. A window opened from
    // another one stands after it in the list.
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"KilpPerustiedot", "KilpSyotto", "TulostenLisays",
                                                      "Joukkueet", "UusiJoukkue", "TulostenLisays", "KilpSyotto"}));
    // Berg Bo ties Virtanen on 28 and on rams; Aalto's shoot-off mark keeps her first.
    EXPECT_EQ(rows(Form1->listView("FPPASRuutu")).mid(0, 4),
              (QStringList{"FPPAS", row(1, "Aalto Anna", "SA", 8, 7, 7, 6, "5"),
                           row(2, "Virtanen Matti", "PSA", 7, 7, 7, 7), row(3, "Berg Bo", "SA", 7, 7, 7, 7)}));
}

// The shots of the big bore pistol group pick the BBPC class bands, for the
// match entered and for the match loaded back; texts outside ASCII in the
// match settings travel through the files.
TEST_F(MatchDay, ShotsAndSettingsTravelThroughTheFiles)
{
    whenModal("KilpPerustiedot", [](QDialog *d) {
        auto *w = static_cast<TKilpPerustiedot *>(d);
        replaceText(w->SeuraCombo5->lineEdit(), QString::fromUtf8("Ähtärin SA"));
        replaceText(w->Edit1, QString::fromUtf8("Seinäjoki"));
        replaceText(w->KilpJohtajaEdit, QString::fromUtf8("Müller Jörg"));
        press(child<QCheckBox>(w, "CheckBox6"));       // BBP
        press(child<QRadioButton>(w, "RadioButton2")); // BBP 60 shots
        press(w->BitBtn1);
    });
    toolButton("BitBtn4");
    // Later steps depend on this: the class for a score is looked up by the number of shots.
    ASSERT_EQ(match->BBPShots(), 60);

    whenModal("KilpSyotto", [](QDialog *d) {
        press(child<QPushButton>(d, "UusKilpailijaNappi"));
        replaceText(UusiKilpailija->KilpNimi2, "Koski Kari");
        // No club is typed for this competitor, which is why the expected row at the end has an
        // empty club cell.
        press(UusiKilpailija->OK);
        press(child<QCheckBox>(d, "BBPC"));
        press(child<QRadioButton>(d, "BBPCEiluok"));
        press(child<QPushButton>(d, "LopetaSyotto"));
    });
    toolButton("Button2");
    whenModal("TulostenLisays", [](QDialog *d) {
        auto *w = static_cast<TTulostenLisays *>(d);
        const int counts[4] = {15, 15, 15, 10};
        for (int f = 0; f < 4; ++f)
            replaceText(w->edit(BBPC, TulosKentta(f)), QString::number(counts[f]));
        press(w->Exit);
    });
    toolButton("Button3");
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_EQ(match->lista(BBPC)[1].Nimi.text(), "Koski Kari");
    // 15 + 15 + 15 + 10 makes 55. He was entered as "Eiluok", so the class A checked next is
    // derived from that score.
    EXPECT_EQ(match->lista(BBPC)[1].Yhteensa, 55);
    EXPECT_EQ(match->lista(BBPC)[1].Luokka.text(), "A") << "55 of 60 shots";
    // Kept for the comparison after the load. No date is set in this test, so the summary shows
    // the one a new match starts with.
    const QStringList summary = lines(Form1->Kilpailijalista);
    EXPECT_EQ(summary.mid(0, 4), (QStringList{QString::fromUtf8("Club: Ähtärin SA"), QString::fromUtf8("Place: Seinäjoki"),
                                              "Date: 25.2.2009 - 25.2.2009",
                                              QString::fromUtf8("Match Director: Müller Jörg")}));

    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn3");
    start();
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn2");
    EXPECT_EQ(errors(), std::vector<QString>{});
    // The shots have to be loaded along with the results, or the class of the 55 could come out
    // differently.
    EXPECT_EQ(match->BBPShots(), 60);
    EXPECT_TRUE(match->mukana(TLajiRyhma::BBP));
    EXPECT_EQ(match->lista(BBPC)[1].Luokka.text(), "A");
    EXPECT_EQ(lines(Form1->Kilpailijalista), summary);
    // Row 0 is the heading, so value(1) is the first competitor; it gives an empty text instead of
    // failing hard when the list is too short.
    EXPECT_EQ(rows(Form1->listView("BBPCRuutu")).value(1), row(1, "Koski Kari", "", 15, 15, 15, 10));
}

// After the load a team member is changed in Edit Team; the team standings
// follow at Close, and the new member's name survives the next save and load.
TEST_F(MatchDay, TeamEditedAfterTheLoad)
{
    wholeDay();
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn3");
    start();
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn2");
    ASSERT_EQ(match->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4], 107);

    const QString ohman = QString::fromUtf8("Öhman Olli");
    whenModal("Joukkueet", [this, ohman](QDialog *d) {
        // The list shows the name with its group, while the edit window opened from it shows "PSA"
        // alone and the group as a radio button.
        EXPECT_EQ(Joukkueet->JoukkueComboBox1->currentText(), "PSA FP");
        // Nested in the handler of the team window, since JoukkueenKorjausButton opens the edit
        // window on top of it.
        whenModal("JoukkueenKorjaus", [ohman](QDialog *e) {
            EXPECT_EQ(child<QLineEdit>(e, "JoukkNimi1")->text(), "PSA");
            EXPECT_EQ(child<QComboBox>(e, "JKilpailijaCombo12")->currentText(), "Nieminen Pekka");
            EXPECT_TRUE(child<QRadioButton>(e, "FPRadioButton13")->isChecked());
            pick(child<QComboBox>(e, "JKilpailijaCombo12"), ohman);
            press(child<QPushButton>(e, "Button12"));
        });
        press(child<QPushButton>(d, "JoukkueenKorjausButton"));
        press(child<QPushButton>(d, "Button1"));
    });
    toolButton("JoukkueetNappi");
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_EQ(match->joukkue(1).JKilpailija(2).text(), ohman);
    // Öhman's aggregate of 44 takes the place of Nieminen's 49, so the total falls from 107 to
    // 102.
    EXPECT_EQ(match->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4], 58 + 44);

    // A second file name keeps the first save apart, so the new member can only be read from what
    // was saved after the edit.
    script.fileNames.push_back(path("kisa2.vkt"));
    toolButton("BitBtn3");
    start();
    script.fileNames.push_back(path("kisa2.vkt"));
    toolButton("BitBtn2");
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_EQ(match->joukkue(1).JKilpailija(2).text(), ohman);
    EXPECT_EQ(match->joukkueLista(TJoukkueRyhma::FP)[1].Yhteensa[4], 58 + 44);
}

// An upload leaves its own short date format in force for the rest of the
// run; the match saved and loaded in that run keeps its dates.
TEST_F(MatchDay, DatesKeepThroughTheFilesUnderTheUploadDateFormat)
{
    wholeDay();
    // With this format 12 June 2026 reads "2026-06-12". It is changed after the day was entered
    // under the other format, so the dates are saved under a format they were not typed in.
    ShortDateFormat::setCurrent({QChar(u'-'), QStringLiteral("yyyy/mm/dd")});
    script.fileNames.push_back(path("kisa.vkt"));
    toolButton("BitBtn3");
    EXPECT_EQ(errors(), std::vector<QString>{});

    // A date that is plainly different; if the load left the window alone, the checks below would
    // find 2030.
    KilpPerustiedot->Alkupvm->setDate(QDate(2030, 1, 1));
    script.fileNames.push_back(path("kisa.vkt"));
    // Loads without start(), because a fresh start would not belong to the same run.
    toolButton("BitBtn2");
    EXPECT_EQ(errors(), std::vector<QString>{});
    EXPECT_EQ(KilpPerustiedot->Alkupvm->date(), QDate(2026, 6, 12));
    EXPECT_EQ(KilpPerustiedot->LoppuPvm->date(), QDate(2026, 6, 14));
    EXPECT_EQ(lines(Form1->Kilpailijalista).value(2), "Date: 2026-06-12 - 2026-06-14");
    whenModal("KilpPerustiedot", [](QDialog *d) {
        auto *w = static_cast<TKilpPerustiedot *>(d);
        EXPECT_EQ(w->Alkupvm->text(), "2026-06-12");
        // Accepting the window unchanged takes its dates over again; the summary afterwards shows
        // that they pass through the new format intact.
        press(w->BitBtn1);
    });
    toolButton("BitBtn4");
    EXPECT_EQ(lines(Form1->Kilpailijalista).value(2), "Date: 2026-06-12 - 2026-06-14");
}

// The big bore pistol aggregate sums the variant that each competitor chose
// in the competitor window, "C" or the default "P", and the BBP team adds up
// the two members' aggregates.
TEST_F(MatchDay, BigBorePistolAggregateFollowsTheChoices)
{
    // One competitor of this test. The count in hits is typed for each of the four animals, so 10
    // stands for a discipline total of 40, apart from one exception made when the results are
    // typed.
    struct Entry {
        const char *name;
        std::vector<std::pair<int, int>> hits; // discipline, each animal's count
        bool chooseC;
    };
    const Entry entries[] = {
        {"Koski Kari", {{BBPR, 10}, {BBPC, 9}, {BBPS, 5}, {BBPU, 8}}, true},
        {"Laine Liisa", {{BBPR, 7}, {BBPP, 10}, {BBPS, 6}, {BBPU, 9}}, false},
    };
    whenModal("KilpSyotto", [&](QDialog *d) {
        for (const Entry &e : entries) {
            press(child<QPushButton>(d, "UusKilpailijaNappi"));
            replaceText(UusiKilpailija->KilpNimi2, e.name);
            replaceText(UusiKilpailija->Seura->lineEdit(), "PSA");
            press(UusiKilpailija->OK);
            // Each new competitor starts with "P" chosen, so Laine needs no click and Koski needs
            // the one on "C".
            EXPECT_TRUE(child<QRadioButton>(d, "BBPPAggrRadio")->isChecked());
            for (const auto &[laji, count] : e.hits) {
                // Control names are built from the discipline's code: the check box carries the
                // code itself and the radio button of class A the code with an "A" behind it.
                press(child<QCheckBox>(d, LajiKoodi(laji)));
                press(child<QRadioButton>(d, LajiKoodi(laji) + "A"));
            }
            if (e.chooseC)
                press(child<QRadioButton>(d, "BBPCAggrRadio"));
        }
        press(child<QPushButton>(d, "LopetaSyotto"));
    });
    toolButton("Button2");
    // Choosing "C" has to switch "P" off, or both variants could count towards the aggregate.
    EXPECT_TRUE(match->kilpailija(1).BBPCAggr);
    EXPECT_FALSE(match->kilpailija(1).BBPPAggr);
    EXPECT_TRUE(match->kilpailija(2).BBPPAggr);

    whenModal("TulostenLisays", [&](QDialog *d) {
        auto *w = static_cast<TTulostenLisays *>(d);
        for (const Entry &e : entries) {
            if (w->picker()->currentText() != e.name)
                pick(w->picker(), e.name);
            // Laine's last count in BBPP is one lower, 9 instead of 10. That makes her P total 39
            // and her aggregate 127, so the two competitors do not tie.
            for (const auto &[laji, count] : e.hits)
                for (int f = 0; f < 4; ++f)
                    replaceText(w->edit(laji, TulosKentta(f)), QString::number(laji == BBPP && f == 3 ? count - 1 : count));
        }
        press(w->Exit);
    });
    toolButton("Button3");

    team(QStringLiteral("PSA"), QStringLiteral("Koski Kari"), QStringLiteral("Laine Liisa"), "BBPRadioButton1");
    EXPECT_EQ(errors(), std::vector<QString>{});

    // After the club come the chosen variant's total, the other three totals, their sum and the
    // sums by animal. Koski has 36 + 40 + 20 + 32 = 128. Laine has 39 + 28 + 24 + 36 = 127, with
    // 31 in the last cell because of the lower count.
    EXPECT_EQ(rows(Form1->listView("BBPAggrRuutu")),
              (QStringList{"BBPAggr", "|1|Koski Kari|PSA|36|40|20|32|128|32|32|32|32",
                           "|2|Laine Liisa|PSA|39|28|24|36|127|32|32|32|31"}));
    const TNelilajiJoukkue &t = match->joukkueLista(TJoukkueRyhma::BBP)[1];
    EXPECT_EQ(t.JoukkNimi.text(), "PSA BBP");
    EXPECT_EQ(t.Yhteensa[4], 128 + 127);
    // The second argument selects the member. Each one's total comes from the variant that member
    // chose, although both stand in the same place of the team's table.
    EXPECT_EQ(t.LajiYhteensa(2, 1), 36) << "Koski's C total";
    EXPECT_EQ(t.LajiYhteensa(2, 2), 39) << "Laine's P total";
}
// The director keeps the competitor and results windows open from the menu
// and opens another match from the tool bar: both windows then show the
// loaded match, so what is typed next goes to the competitor shown.
TEST_F(MatchDay, LoadWhileTheEntryWindowsAreOpen)
{
    wholeDay();
    // Built and saved directly, without the windows, so the match on the screen stays as
    // wholeDay() left it. It has two competitors, the second with 1, 2, 3 and 4 in FPP.
    auto other = NewMatch();
    AddCompetitor(*other, 1, "Uusi Yksi");
    SetResult(AddCompetitor(*other, 2, "Uusi Kaksi"), FPP, 1, 2, 3, 4);
    other->Alkupvm = other->LoppuPvm = QDate(2026, 7, 1);
    SaveMatchFiles(*other, path("toinen.vkt"), {});

    menu("LisKorjaa1");
    // Nieminen has number 3, which the match to be loaded does not use, so a window that kept its
    // old position would be seen at once.
    pick(KilpSyotto->KilpailijaComboBox1, "Nieminen Pekka");
    menu("LisysKorjaus1");
    pick(TulostenLisays->picker(), "Nieminen Pekka");
    ASSERT_EQ(TulostenLisays->edit(FPP, TulosKentta::Passi)->text(), "5");

    script.fileNames.push_back(path("toinen.vkt"));
    toolButton("BitBtn2");
    ASSERT_EQ(errors(), std::vector<QString>{});
    EXPECT_FALSE(match->Tallentamatta);

    // Both windows move to the first competitor of the loaded match, in the name label as well as
    // in the list.
    EXPECT_EQ(KilpSyotto->Nimi->text(), "Uusi Yksi");
    EXPECT_EQ(KilpSyotto->KilpailijaComboBox1->currentText(), "Uusi Yksi");
    // Nieminen's tick was on before the load, so it has to be cleared for a competitor without
    // FPP.
    EXPECT_FALSE(child<QCheckBox>(KilpSyotto, "FPP")->isChecked());
    // The tick has to reach competitor 1, who is shown, and not number 3, who was shown before the
    // load; the next two lines check both.
    press(child<QCheckBox>(KilpSyotto, "BBPR"));
    EXPECT_TRUE(match->kilpailija(1).Osallistuu[BBPR]);
    EXPECT_FALSE(match->kilpailija(3).Osallistuu[BBPR]);

    TTulostenLisays *w = TulostenLisays;
    EXPECT_EQ(w->picker()->currentText(), "Uusi Yksi");
    // Nieminen's 5 must have given way to 0, and the box is closed since the first competitor does
    // not take part in FPP.
    EXPECT_EQ(w->edit(FPP, TulosKentta::Passi)->text(), "0");
    EXPECT_FALSE(w->edit(FPP, TulosKentta::Passi)->isEnabled());
    pick(w->picker(), "Uusi Kaksi");
    replaceText(w->edit(FPP, TulosKentta::Kana), "5");
    // Typing 5 over the loaded 1 leaves the other three counts alone, so the total becomes 14 and
    // is written to the loaded match.
    EXPECT_EQ(match->kilpailija(2).Yhteensa[FPP], 5 + 2 + 3 + 4);
}
