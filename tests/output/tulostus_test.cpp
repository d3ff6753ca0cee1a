// The print window: its boxes and buttons, the output options, and every
// destination driven through the dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "output/reportsystem.h"
#include "output/tulostus.h"
#include "platform/dialogs.h"
#include "platform/shortdate.h"
#include "printfixtures.h"

using namespace printtest;

namespace {

class PrintWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        match = HeaderMatch(QStringLiteral("OSK"), QStringLiteral("Pori"));
        window = std::make_unique<TTulostus>(*match, nullptr);
        // The page header prints the time, so the clock is replaced before any test can print.
        // With it the header text is the constant below.
        window->Kello = [] { return FixedTime(); };
    }
    void TearDown() override { window.reset(); }

    // Looks up by object name, not by caption. An unknown name gives null.
    QCheckBox *box(const char *name) { return window->findChild<QCheckBox *>(QLatin1String(name)); }
    // Radio buttons and check boxes take clicks on their indicator and caption only.
    static void click(QAbstractButton *b)
    {
        // The default click goes to the middle of the widget, which can lie beyond a short caption
        // in a wide box. Six pixels from the left edge at half height hits the indicator instead.
        // Push buttons react over their whole area.
        if (b->isCheckable() && !qobject_cast<QPushButton *>(b))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // A dialog run modally is shown; its layout is in place once it is exposed.
    static TRvSetupDialog *setupOf(QDialog *d)
    {
        // EXPECT is used here because ASSERT returns without a value and so fits only void
        // functions. The failure is recorded, and the caller must be ready for a null result.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        auto *setup = qobject_cast<TRvSetupDialog *>(d);
        EXPECT_NE(setup, nullptr);
        return setup;
    }

    // Answers the output-options dialog with a file of the given format.
    std::function<int(QDialog *)> toFile(const QString &name, ReportFileFormat format = ReportFileFormat::Pdf)
    {
        // The name and format are captured by value because the handler runs later, when the
        // dialog opens, after the arguments of this call are gone.
        return [this, name, format](QDialog *d) {
            auto *setup = setupOf(d);
            // Rejected ends the modal run, so a dialog of the wrong type fails the test without a
            // null pointer being followed.
            if (!setup)
                return int(QDialog::Rejected);
            EXPECT_EQ(setup->windowTitle(), QStringLiteral("Tulostusvalinnat"));
            click(setup->FileRadio);
            // The format list holds PDF at index 0 and HTML at index 1.
            setup->FormatCombo->setCurrentIndex(format == ReportFileFormat::Html ? 1 : 0);
            setup->FileNameEdit->setText(name);
            click(setup->OkButton);
            // The dialog's own result is passed on, so the caller of the modal run sees what the
            // OK click led to.
            return setup->result();
        };
    }
    // The destination is given as a pointer to member because no dialog exists yet when the
    // handler is queued. It is applied to the real dialog when that opens.
    std::function<int(QDialog *)> toDestination(QRadioButton *TRvSetupDialog::*radio)
    {
        return [this, radio](QDialog *d) {
            auto *setup = setupOf(d);
            click(setup->*radio);
            click(setup->OkButton);
            return setup->result();
        };
    }

    // Uses one queued handler for each print. The handler has to be in the queue before the click,
    // since the click opens the dialog and finishes the print before it returns.
    PdfText printToPdf(const QString &file)
    {
        script.modalHandlers.push_back(toFile(file));
        click(window->TulostaButton1);
        return ReadPdf(file);
    }

    // Members are destroyed in reverse order. The window therefore goes before the match it was
    // given by reference, and the script outlives both.
    DotDates dates;
    Dialogs::Script script;
    std::unique_ptr<Match> match;
    std::unique_ptr<TTulostus> window;
    QTemporaryDir dir;
    // First line of a page: the two HeaderMatch texts, the match dates, then the date and time
    // from Kello. The time has no leading zeros, so five past nine and three seconds reads 9:5:3.
    const QString header = QStringLiteral("OSK Pori 5.3.2012 - 6.3.2012 1.2.2013 9:5:3");
};

} // namespace

TEST_F(PrintWindow, BoxesAndButtons)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(window->size(), QSize(621, 326));
    EXPECT_EQ(window->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window->font().pointSize(), 8);
    struct Group {
        const char *name, *caption;
        QStringList boxes;
    };
    // Captions are listed from top to bottom as they appear in the window, not in the order of the
    // section numbers.
    const Group groups[] = {
        {"BBPBox1", "BBP", {"BBPR", "BBPC", "BBPP", "BBPS", "BBPU", "BBP Aggr", "BBP Team"}},
        {"SBPGroupBox1", "SBP", {"SBPR", "SBPC", "SBPP", "SBPS", "SBPU", "SBP Aggr", "SBP Team"}},
        {"BBRGroupBox3", "BBR", {"BBRS", "BBRH", "BBR Aggr", "BBR Team"}},
        {"AirGuns", "Air Guns", {"APP", "ARP"}},
        {"StandingGroupBox1", "Standing", {"Standing Aggr", "Standing Team"}},
        {"FPGroupBox4", "FP", {"FPP", "FPPAS", "FP Aggr", "FP Team"}},
        {"SBRGroupBox5", "SBR", {"SBRS", "SBRL", "SBR Aggr", "SBR Team"}},
        {"SBROPENSIGHT", "SBR Open Sight", {"SBRLOS", "SBRSOS", "SBROS Aggr"}},
    };
    int count = 0;
    for (const Group &g : groups) {
        auto *gb = window->findChild<QGroupBox *>(QLatin1String(g.name));
        // Must stop here on a missing group, because gb is followed on the next line.
        ASSERT_NE(gb, nullptr) << g.name;
        EXPECT_EQ(gb->title(), QString::fromLatin1(g.caption));
        QStringList captions;
        // Starts below zero so that a first box at the very top of its group passes too.
        int lastTop = -1;
        for (QCheckBox *c : gb->findChildren<QCheckBox *>()) {
            captions << c->text();
            EXPECT_EQ(c->accessibleName(), c->text());
            EXPECT_FALSE(c->isChecked());
            // Strictly growing tops prove that the child order is the order on screen and that no
            // two boxes share a row.
            EXPECT_GT(c->y(), lastTop);
            EXPECT_LE(c->geometry().bottom(), gb->height());
            lastTop = c->y();
        }
        EXPECT_EQ(captions, g.boxes) << g.name;
        count += int(captions.size());
    }
    // 7 + 7 + 4 + 2 + 2 + 4 + 4 + 3 boxes.
    EXPECT_EQ(count, 33);
    // Ties the two ways of reaching a box together: the section number and the object name must
    // lead to the same widget.
    for (const TulosteOsio &o : TulosteOsiot())
        EXPECT_EQ(window->valinta(o.numero), box(o.valinta)) << o.valinta;
    const struct {
        QPushButton *b;
        const char *name, *caption;
    } buttons[] = {{window->ValitsekaikkiButton1, "ValitsekaikkiButton1", "Select All"},
                   {window->PoistavalinnatButton1, "PoistavalinnatButton1", "Clear selection"},
                   {window->TulostaButton1, "TulostaButton1", "Print"},
                   {window->LopetaButton2, "LopetaButton2", "Close"}};
    for (const auto &b : buttons) {
        EXPECT_EQ(b.b->objectName(), QLatin1String(b.name));
        EXPECT_EQ(b.b->text(), QLatin1String(b.caption));
    }
}

// Section 26 is left out of both buttons. If it starts unticked it is the one box Select All
// leaves empty, and if it starts ticked it is the one box still ticked after Clear.
TEST_F(PrintWindow, SelectAllAndClearLeaveSbrosAggrAlone)
{
    QCheckBox *sbros = box("SBROSAggr");
    // Both starting states are needed. The unticked round catches a Select All that ticks the box,
    // and the ticked round catches a Clear that empties it.
    for (bool ticked : {false, true}) {
        sbros->setChecked(ticked);
        click(window->ValitsekaikkiButton1);
        // Section numbers run from 1 to TulosteOsioCount inclusive.
        for (int n = 1; n <= TulosteOsioCount; ++n)
            EXPECT_EQ(window->valinta(n)->isChecked(), n == 26 ? ticked : true) << n;
        click(window->PoistavalinnatButton1);
        for (int n = 1; n <= TulosteOsioCount; ++n)
            EXPECT_EQ(window->valinta(n)->isChecked(), n == 26 && ticked) << n;
    }
}

// The ticks live in the window object, which is hidden rather than rebuilt between runs. One run
// ends with the Close button and the other with Escape, and neither may reset them.
TEST_F(PrintWindow, TicksStayWhenTheWindowIsClosedAndOpenedAgain)
{
    box("FPPCheckBox16")->setChecked(true);
    script.modalHandlers.push_back([this](QDialog *d) {
        EXPECT_TRUE(box("FPPCheckBox16")->isChecked());
        box("APP")->setChecked(true);
        click(window->LopetaButton2);
        EXPECT_FALSE(d->isVisible());
        return d->result();
    });
    script.modalHandlers.push_back([this](QDialog *d) {
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        return d->result();
    });
    // The handlers are used up in the order they were queued, one for each run.
    window->showModal();
    window->showModal();
    EXPECT_TRUE(box("FPPCheckBox16")->isChecked());
    EXPECT_TRUE(box("APP")->isChecked());
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"Tulostus", "Tulostus"}));
}

// Two ticked sections give three pages here. Elsewhere in these tests one section gives two pages
// and none gives one, so there is always one page beyond the ticked sections, and it carries the
// header as well.
TEST_F(PrintWindow, PrintsToPdfWithTheStatusWindow)
{
    box("FPPCheckBox16")->setChecked(true);
    box("StandJoukkueCheckBox1")->setChecked(true);
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    const PdfText t = printToPdf(file);
    ASSERT_EQ(t.pages, 3);
    EXPECT_EQ(t.lines(0)[1], QStringLiteral("Field Pistol Production"));
    EXPECT_EQ(t.lines(1)[1], QStringLiteral("Standing Teams"));
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(t.lines(p)[0], header);
    EXPECT_EQ(script.modalRuns, std::vector<QString>{"Tulostusvalinnat"});
    // The status window is kept after the job. It is hidden, but its last text can still be read.
    TRvStatusWindow *status = window->RvSystem1->statusWindow();
    EXPECT_EQ(status->windowTitle(), QStringLiteral("Report Status"));
    EXPECT_EQ(status->status(), QStringLiteral("Generating page 3"));
    EXPECT_FALSE(status->isVisible());
    EXPECT_TRUE(window->TulostaButton1->isEnabled());
    // The ticks stay for the next print.
    EXPECT_TRUE(box("FPPCheckBox16")->isChecked());
}

TEST_F(PrintWindow, PrintsToHtmlAddingTheExtension)
{
    box("APP")->setChecked(true);
    // The name holds an ampersand and angle brackets, which would break the markup if written as
    // they are.
    LajiEntry(*match, APP, 1, QStringLiteral("Kivi & <Kallio>"), QStringLiteral("ASK"), QString(), 1, 1, 1, 1, 1);
    script.modalHandlers.push_back(toFile(dir.filePath(QStringLiteral("report")), ReportFileFormat::Html));
    click(window->TulostaButton1);
    // The dialog was given a name without an extension, so the file can be found here only if
    // .html was added.
    QFile f(dir.filePath(QStringLiteral("report.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_EQ(html.count(QStringLiteral("<div class=\"page\"")), 2);
    // The brackets on both sides show that the names and dates form one piece of text of their
    // own, with the time outside it.
    EXPECT_EQ(html.count(QStringLiteral(">OSK Pori 5.3.2012 - 6.3.2012<")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral(">Kivi &amp; &lt;Kallio&gt;<")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Kallio>")));
}

TEST_F(PrintWindow, CancelAndMissingFileName)
{
    const QString file = dir.filePath(QStringLiteral("cancelled.pdf"));
    // No answer: the dialog is cancelled and nothing is written.
    click(window->TulostaButton1);
    EXPECT_FALSE(QFileInfo::exists(file));
    // File without a name: an error, and the dialog stays open until cancelled.
    script.modalHandlers.push_back([this](QDialog *d) {
        auto *setup = setupOf(d);
        click(setup->FileRadio);
        setup->FileNameEdit->clear();
        click(setup->OkButton);
        // OK without a name must not close the dialog, otherwise the Cancel click below would have
        // nothing to act on.
        EXPECT_TRUE(setup->isVisible());
        EXPECT_EQ(script.lastError(), QStringLiteral("Type the name of the file to write the report to."));
        click(setup->CancelButton);
        return setup->result();
    });
    click(window->TulostaButton1);
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"Tulostusvalinnat", "Tulostusvalinnat"}));
    // The listing below says something about the prints only if the temporary directory was really
    // created.
    EXPECT_TRUE(dir.isValid());
    // Lists the whole directory, so a file written under any name would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(PrintWindow, BrowsePicksTheFileName)
{
    const QString file = dir.filePath(QStringLiteral("picked"));
    // Queued for the file dialog that Browse opens from inside the handler below.
    script.fileNames.push_back(file);
    script.modalHandlers.push_back([this](QDialog *d) {
        auto *setup = setupOf(d);
        // Browse works only once File is the chosen destination, hence the order of the clicks
        // that follow.
        EXPECT_FALSE(setup->BrowseButton->isEnabled());
        click(setup->FileRadio);
        click(setup->BrowseButton);
        click(setup->OkButton);
        return setup->result();
    });
    click(window->TulostaButton1);
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].defaultSuffix, QStringLiteral("pdf"));
    // The picked name had no extension, so the default suffix completes it. Nothing is ticked, and
    // the report still has one page.
    EXPECT_EQ(ReadPdf(file + QStringLiteral(".pdf")).pages, 1);
}

// Two dialogs follow each other: the output options, then the system print dialog. The second
// handler points the printer at a PDF file, so the test needs no real printer and can read back
// what was printed.
TEST_F(PrintWindow, PrinterGetsTheJobName)
{
    box("ARP")->setChecked(true);
    const QString file = dir.filePath(QStringLiteral("printer.pdf"));
    script.modalHandlers.push_back(toDestination(&TRvSetupDialog::PrinterRadio));
    script.modalHandlers.push_back([&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog->printer()->docName(), QStringLiteral("ReportPrinter Report"));
        // Has to happen before the dialog is accepted, because printing starts after that.
        dialog->printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    });
    click(window->TulostaButton1);
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"Tulostusvalinnat", "PrintDialog"}));
    const PdfText t = ReadPdf(file);
    ASSERT_EQ(t.pages, 2);
    EXPECT_EQ(t.lines(0).mid(0, 2), (QStringList{header, "Air Rifle Production"}));
    // The printer destination says Printing, while file and preview say Generating.
    EXPECT_EQ(window->RvSystem1->statusWindow()->status(), QStringLiteral("Printing page 2"));
    // The job name must also end up in the document itself, where pdfinfo reads it.
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("ReportPrinter Report")));
}

TEST_F(PrintWindow, PreviewShowsThePagesAndPrintsThem)
{
    box("BBPRCheckBox1")->setChecked(true);
    box("BBPCCheckBox2")->setChecked(true);
    const QString file = dir.filePath(QStringLiteral("preview.pdf"));
    // Filled in by the handler and checked after the click. Capturing it by reference works
    // because the handler runs during the click.
    int pages = 0;
    script.modalHandlers.push_back(toDestination(&TRvSetupDialog::PreviewRadio));
    script.modalHandlers.push_back([&](QDialog *d) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(d);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return int(QDialog::Rejected);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Esikatselu"));
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        EXPECT_NE(widget, nullptr);
        if (!widget)
            return int(QDialog::Rejected);
        // The preview opens at 100 per cent.
        EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(widget->zoomFactor(), 1.0);
        // Generates the pages now, so that the count on the next line belongs to a finished
        // preview.
        widget->updatePreview();
        pages = widget->pageCount();
        // The output file must be set before print() sends the pages to this printer.
        preview->printer()->setOutputFileName(file);
        widget->print();
        return int(QDialog::Accepted);
    });
    click(window->TulostaButton1);
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"Tulostusvalinnat", "Esikatselu"}));
    EXPECT_EQ(pages, 3);
    const PdfText t = ReadPdf(file);
    ASSERT_EQ(t.pages, 3);
    EXPECT_EQ(t.lines(0)[1], QStringLiteral("Big Bore Pistol Revolver"));
    EXPECT_EQ(t.lines(1)[1], QStringLiteral("Big Bore Pistol Conventional"));
    EXPECT_EQ(window->RvSystem1->statusWindow()->status(), QStringLiteral("Generating page 3"));
}

TEST_F(PrintWindow, HeaderReadsTheDatesLiveAndTheTimeOnEveryPage)
{
    box("APP")->setChecked(true);
    box("ARP")->setChecked(true);
    int tick = 0;
    // Every reading moves the clock on by one second, so the header shows how often it was read.
    // Three pages with seconds 3, 4 and 5 mean exactly one reading per page.
    window->Kello = [&tick] { return QDateTime(QDate(2013, 2, 1), QTime(9, 5, 3 + tick++)); };
    PdfText t = printToPdf(dir.filePath(QStringLiteral("a.pdf")));
    ASSERT_EQ(t.pages, 3);
    EXPECT_EQ(t.lines(0)[0], QStringLiteral("OSK Pori 5.3.2012 - 6.3.2012 1.2.2013 9:5:3"));
    EXPECT_EQ(t.lines(1)[0], QStringLiteral("OSK Pori 5.3.2012 - 6.3.2012 1.2.2013 9:5:4"));
    EXPECT_EQ(t.lines(2)[0], QStringLiteral("OSK Pori 5.3.2012 - 6.3.2012 1.2.2013 9:5:5"));
    // New dates in Match Info reach the next print without a save or recompute.
    match->Alkupvm = QDate(2014, 7, 9);
    match->LoppuPvm = QDate(2014, 7, 10);
    // The slashes in the pattern stand for the separator, so 9 July 2014 becomes 2014-07-09.
    ShortDateFormat::setCurrent({u'-', QStringLiteral("yyyy/mm/dd")});
    t = printToPdf(dir.filePath(QStringLiteral("b.pdf")));
    // Only the start is compared, since the ticking clock has moved on since the first print.
    EXPECT_TRUE(t.lines(0)[0].startsWith(QStringLiteral("OSK Pori 2014-07-09 - 2014-07-10 ")));
}

TEST_F(PrintWindow, PrintWritesTeamPositionsAndKeepsTheNames)
{
    box("FPJoukkueCheckBox1")->setChecked(true);
    // Both teams start at position 5, which is wrong for either, so the 1 and 2 found later can
    // only come from the print.
    TeamEntry(*match, TJoukkueRyhma::FP, 1, QStringLiteral("Eka FP"), {"A"}).Sijoitus = 5;
    TeamEntry(*match, TJoukkueRyhma::FP, 2, QStringLiteral("Toka FP"), {"B"}).Sijoitus = 5;
    const PdfText t = printToPdf(dir.filePath(QStringLiteral("teams.pdf")));
    ASSERT_EQ(t.pages, 2);
    const TJoukkueLista &l = match->joukkueLista(TJoukkueRyhma::FP);
    EXPECT_EQ(l[1].Sijoitus, 1);
    EXPECT_EQ(l[2].Sijoitus, 2);
    EXPECT_EQ(l[1].JoukkNimi.text(), QStringLiteral("Eka FP"));
    EXPECT_EQ(l[2].JoukkNimi.text(), QStringLiteral("Toka FP"));
    // The page shows the name without its FP ending, while the stored name still has it.
    // Shortening for print must work on a copy.
    EXPECT_TRUE(t.body(0).contains(QStringLiteral("2 Toka B 11 12 10 1 2 3 4")));
}

TEST_F(PrintWindow, AnErrorOfTheJobIsShownAndTheWindowStays)
{
    box("FPJoukkueCheckBox1")->setChecked(true);
    // The largest signed 32-bit value, so adding any positive number to it overflows.
    TeamEntry(*match, TJoukkueRyhma::FP, 1, QStringLiteral("Iso FP"), {"A"}).Passi[2] = 2147483647;
    script.modalHandlers.push_back(toFile(dir.filePath(QStringLiteral("x.pdf"))));
    // printToPdf is not used because it would go on to read a file that must not exist.
    click(window->TulostaButton1);
    EXPECT_FALSE(script.lastError().isEmpty());
    // The failed job must also take down its status window and leave no partly written file
    // behind.
    EXPECT_FALSE(window->RvSystem1->statusWindow()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.pdf"))));
}

// Covers the way in from the main window, using the global forms. The print window's handler
// clicks Print, which opens the options dialog, so the second handler runs nested inside the
// first.
TEST(PrintFromMainWindow, ToolbarPrintOpensThePrintWindowModally)
{
    auto match = NewMatch();
    Dialogs::Script script;
    CreateForms(*match);
    Form1->show();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("main.pdf"));
    script.modalHandlers.push_back([&](QDialog *d) {
        EXPECT_EQ(d, Tulostus);
        d->findChild<QCheckBox *>(QStringLiteral("SBRLOS"))->setChecked(true);
        QTest::mouseClick(Tulostus->TulostaButton1, Qt::LeftButton);
        QTest::mouseClick(Tulostus->LopetaButton2, Qt::LeftButton);
        return d->result();
    });
    script.modalHandlers.push_back([&](QDialog *d) {
        auto *setup = qobject_cast<TRvSetupDialog *>(d);
        // Sets the options through the dialog's methods instead of clicks. accept() comes last
        // because it closes the dialog.
        setup->setDestination(ReportDestination::File);
        setup->setFileName(file);
        setup->accept();
        return setup->result();
    });
    // Returns only after the print window has closed, with both handlers run.
    Form1->findChild<QToolButton *>(QStringLiteral("Button4"))->click();
    EXPECT_EQ(script.modalRuns, (std::vector<QString>{"Tulostus", "Tulostusvalinnat"}));
    const PdfText t = ReadPdf(file);
    ASSERT_EQ(t.pages, 2);
    EXPECT_EQ(t.lines(0)[1], QStringLiteral("Small Bore Rifle Light Open Sight"));
    EXPECT_TRUE(t.lines(0).contains(QStringLiteral("Master")));
    DestroyForms();
}
