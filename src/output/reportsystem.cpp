/*
 * Runs a print job from the options dialog to the chosen destination. TRvSystem::Execute shows the
 * setup dialog and hands over to toPrinter, toPreview or toFile, which settles the page size and
 * calls Generate to lay the report out through OnPrintHeader and OnPrint. The resulting
 * ReportDocument is then drawn or written without running those callbacks again. Meanwhile the
 * status window receives page numbers through statusOf, and a StatusShown object hides it. The
 * callbacks must be set before Execute, because Generate copies them into a new TBaseReport and an
 * empty one adds nothing to the pages.
 */
#include "output/reportsystem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/reportrender.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errorbox.h"
#include "platform/errors.h"

namespace {

struct FormatInfo {
    const char *name;
    const char *filter;
    const char *suffix;
};
// The order is fixed by two users: the rows fill FormatCombo, and int(format()) indexes this
// table. Row 0 must therefore stay ReportFileFormat::Pdf and row 1 ReportFileFormat::Html.
const FormatInfo formats[] = {
    {"Adobe Acrobat (PDF)", "Adobe Acrobat (PDF) (*.pdf)", "pdf"},
    {"Web Page (HTML)", "Web Page (HTML) (*.html *.htm)", "html"},
};

// Returns the same pointer with its exact type, so a widget can be created, named and stored in
// one expression.
template <class W>
W *named(W *w, const QString &name, const QString &accessible)
{
    w->setObjectName(name);
    w->setAccessibleName(accessible);
    return w;
}

// Hides the status window however the job ends.
struct StatusShown {
    TRvStatusWindow *w;
    ~StatusShown() { w->hide(); }
};

} // namespace

TRvSetupDialog::TRvSetupDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tulostusvalinnat"));
    setWindowTitle(QStringLiteral("Tulostusvalinnat"));
    setAccessibleName(windowTitle());
    setModal(true);

    auto *dest = named(new QGroupBox(QStringLiteral("Report Destination"), this), QStringLiteral("DestinationBox"),
                       QStringLiteral("Report Destination"));
    // The three radio buttons share the parent dest, and Qt makes sibling radio buttons exclusive,
    // so checking one unchecks the others.
    PrinterRadio = named(new QRadioButton(QStringLiteral("Printer"), dest), QStringLiteral("PrinterRadio"),
                         QStringLiteral("Printer"));
    PreviewRadio = named(new QRadioButton(QStringLiteral("Preview"), dest), QStringLiteral("PreviewRadio"),
                         QStringLiteral("Preview"));
    FileRadio = named(new QRadioButton(QStringLiteral("File"), dest), QStringLiteral("FileRadio"), QStringLiteral("File"));
    auto *destLayout = new QVBoxLayout(dest);
    destLayout->addWidget(PrinterRadio);
    destLayout->addWidget(PreviewRadio);
    destLayout->addWidget(FileRadio);

    auto *formatLabel = named(new QLabel(QStringLiteral("Format:"), this), QStringLiteral("FormatLabel"),
                              QStringLiteral("Format:"));
    FormatCombo = named(new QComboBox(this), QStringLiteral("FormatCombo"), QStringLiteral("Format"));
    for (const FormatInfo &f : formats)
        FormatCombo->addItem(QString::fromLatin1(f.name));
    formatLabel->setBuddy(FormatCombo);
    auto *fileLabel = named(new QLabel(QStringLiteral("File name:"), this), QStringLiteral("FileNameLabel"),
                            QStringLiteral("File name:"));
    FileNameEdit = named(new QLineEdit(this), QStringLiteral("FileNameEdit"), QStringLiteral("File name"));
    fileLabel->setBuddy(FileNameEdit);
    BrowseButton = named(new QPushButton(QStringLiteral("Browse..."), this), QStringLiteral("BrowseButton"),
                         QStringLiteral("Browse..."));
    OkButton = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OkButton"), QStringLiteral("OK"));
    CancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("CancelButton"),
                         QStringLiteral("Cancel"));
    OkButton->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(formatLabel, 0, 0);
    grid->addWidget(FormatCombo, 0, 1, 1, 2);
    grid->addWidget(fileLabel, 1, 0);
    grid->addWidget(FileNameEdit, 1, 1);
    grid->addWidget(BrowseButton, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dest);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The initial choice is made before the handlers are attached, so enableFileControls has to be
    // called by hand here to grey out the file fields.
    PreviewRadio->setChecked(true);
    enableFileControls();
    OnCheck(PrinterRadio, [this] { enableFileControls(); });
    OnCheck(PreviewRadio, [this] { enableFileControls(); });
    OnCheck(FileRadio, [this] { enableFileControls(); });
    OnClick(OkButton, [this] { OkButtonClick(); });
    OnClick(CancelButton, [this] { reject(); });
    OnClick(BrowseButton, [this] { BrowseButtonClick(); });
}

void TRvSetupDialog::enableFileControls()
{
    const bool file = FileRadio->isChecked();
    FormatCombo->setEnabled(file);
    FileNameEdit->setEnabled(file);
    BrowseButton->setEnabled(file);
}

// Preview is the fallback: it is returned whenever neither of the other two buttons is checked.
ReportDestination TRvSetupDialog::destination() const
{
    if (PrinterRadio->isChecked())
        return ReportDestination::Printer;
    if (FileRadio->isChecked())
        return ReportDestination::File;
    return ReportDestination::Preview;
}

void TRvSetupDialog::setDestination(ReportDestination d)
{
    (d == ReportDestination::Printer ? PrinterRadio : d == ReportDestination::File ? FileRadio : PreviewRadio)
        ->setChecked(true);
}

// Index 1 means HTML and anything else means PDF, even the -1 of a combo box with no selection, so
// int(format()) is always a valid index into formats.
ReportFileFormat TRvSetupDialog::format() const
{
    return FormatCombo->currentIndex() == 1 ? ReportFileFormat::Html : ReportFileFormat::Pdf;
}

void TRvSetupDialog::setFormat(ReportFileFormat f) { FormatCombo->setCurrentIndex(f == ReportFileFormat::Html ? 1 : 0); }

QString TRvSetupDialog::fileName() const { return FileNameEdit->text(); }
void TRvSetupDialog::setFileName(const QString &name) { FileNameEdit->setText(name); }

// The name is trimmed here as in the check of OkButtonClick, so both judge the same text. The
// suffix comes from the selected format: "html" for index 1, "pdf" for index 0.
QString TRvSetupDialog::outputFileName() const
{
    return Dialogs::withDefaultSuffix(fileName().trimmed(), QString::fromLatin1(formats[int(format())].suffix));
}

void TRvSetupDialog::OkButtonClick()
{
    // A name is required only for the File destination. A name of blanks counts as empty; the
    // early return skips accept(), so the dialog stays open with the cursor in the name field.
    if (destination() == ReportDestination::File && fileName().trimmed().isEmpty()) {
        Dialogs::error(this, QStringLiteral("Type the name of the file to write the report to."));
        FileNameEdit->setFocus();
        return;
    }
    accept();
}

void TRvSetupDialog::BrowseButtonClick()
{
    const FormatInfo &f = formats[int(format())];
    Dialogs::FileDialog d;
    d.title = QStringLiteral("Save Report As");
    d.filter = QString::fromLatin1(f.filter);
    d.defaultSuffix = QString::fromLatin1(f.suffix);
    d.fileName = fileName();
    const QString picked = Dialogs::getSaveFileName(this, d);
    // An empty result means that no file was picked, and the name already typed is then kept.
    if (!picked.isEmpty())
        FileNameEdit->setText(picked);
}

TRvStatusWindow::TRvStatusWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportStatus"));
    setWindowTitle(QStringLiteral("Report Status"));
    setAccessibleName(windowTitle());
    StatusLabel = named(new QLabel(this), QStringLiteral("StatusLabel"), QStringLiteral("Status"));
    StatusLabel->setMinimumWidth(220);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StatusLabel);
}

void TRvStatusWindow::showStatus(const QString &text)
{
    StatusLabel->setText(text);
    // The job runs on the GUI thread without returning to the event loop between pages, so a
    // normal queued update would not show until the end. repaint() draws the label at once.
    if (isVisible())
        StatusLabel->repaint();
}

QString TRvStatusWindow::status() const { return StatusLabel->text(); }

TRvSystem::TRvSystem(QWidget *parent) : QObject(parent), m_parent(parent)
{
    setObjectName(QStringLiteral("RvSystem1"));
    // Both windows are created once and are children of the parent widget, not of this object.
    // Reusing the same setup dialog is what carries its choices over to the next job.
    m_setup = new TRvSetupDialog(parent);
    m_status = new TRvStatusWindow(parent);
}

// Builds the callback that shows a page number: "Printing page %p" with page 3 becomes "Printing
// page 3". The callback holds its own copy of the format, and replace() works on a further copy so
// that %p is still there for the next page. It also holds this, so it must not outlive the
// TRvSystem.
std::function<void(int)> TRvSystem::statusOf(const QString &format)
{
    return [this, format](int page) {
        m_status->showStatus(QString(format).replace(QLatin1String("%p"), QString::number(page)));
    };
}

// Each call uses a fresh TBaseReport, so no font, tab stop or position carries over from an
// earlier job. m_last is assigned only after the layout has succeeded; if a callback throws, it
// still holds the previous report.
ReportDocument TRvSystem::Generate(const ReportPageSetup &setup, const QString &statusFormat)
{
    m_status->setWindowTitle(TitleStatus);
    TBaseReport report(setup);
    report.OnPrintHeader = OnPrintHeader;
    report.OnPageStart = statusOf(statusFormat);
    m_last = report.Execute(OnPrint);
    return m_last;
}

bool TRvSystem::Execute()
{
    m_setup->setWindowTitle(TitleSetup);
    if (Dialogs::exec(m_setup) != QDialog::Accepted)
        return false;
    m_status->setWindowTitle(TitleStatus);
    switch (m_setup->destination()) {
    case ReportDestination::Printer:
        return toPrinter();
    case ReportDestination::Preview:
        return toPreview();
    case ReportDestination::File:
        // toFile opens no further dialog that could be cancelled, so reaching its end counts as a
        // finished job; failures leave as exceptions.
        toFile();
        return true;
    }
    return false;
}

void TRvSystem::preparePrinter(QPrinter &printer) const
{
    printer.setDocName(PrinterTitle);
    // Full-page mode puts the origin at the corner of the paper instead of the printable area,
    // which matches the report's positions, measured from the page's top left corner.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    // A4 unless the printer has a paper of its own.
    if (QPrinterInfo::defaultPrinter().isNull())
        printer.setPageSize(QPageSize(QPageSize::A4));
}

namespace {
// Takes the whole paper in inches, margins included, because ReportPageSetup subtracts its own
// margins. An A4 portrait sheet gives about 8.27 by 11.69.
ReportPageSetup paperOf(QPrinter &printer)
{
    return ReportPageSetup::forPaper(printer.pageLayout().fullRect(QPageLayout::Inch).size());
}
} // namespace

bool TRvSystem::toPrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (Dialogs::exec(&dialog) != QDialog::Accepted)
        return false;
    // Set again because the dialog can change the printer's settings.
    printer.setDocName(PrinterTitle);
    printer.setFullPage(true);
    m_status->show();
    StatusShown shown{m_status};
    // The paper is read after the dialog has been accepted, so the line and page breaks fit the
    // paper chosen there. Reading it earlier would lay the report out for the default paper.
    const ReportDocument doc = Generate(paperOf(printer), PrinterStatusFormat);
    QPainter painter;
    // begin() returns false when the printer cannot be opened. The throw still hides the status
    // window, through the destructor of shown.
    if (!painter.begin(&printer))
        throw EInOutError(QStringLiteral("Cannot print on \"%1\".").arg(printer.printerName()));
    // The status text starts again from the first page here: the layout has already counted
    // through the pages once with the same format.
    DrawReport(painter, doc, statusOf(PrinterStatusFormat));
    painter.end();
    return true;
}

bool TRvSystem::toPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    // Declared before preview, and so destroyed after it, because the paint handler below refers
    // to doc by reference.
    ReportDocument doc;
    {
        // The inner block ends the life of shown, so the status window is gone before the preview
        // opens.
        m_status->show();
        StatusShown shown{m_status};
        doc = Generate(paperOf(printer), FilerStatusFormat);
    }
    QPrintPreviewDialog preview(&printer, m_parent);
    preview.setObjectName(QStringLiteral("Esikatselu"));
    preview.setWindowTitle(TitlePreview);
    // Qt's zoom factor is 1.0 for 100 per cent. Dividing by 100.0 keeps the fraction: 75 gives
    // 0.75, where an integer division would give 0.
    if (auto *pages = preview.findChild<QPrintPreviewWidget *>())
        pages->setZoomFactor(PreviewZoomFactor / 100.0);
    // Qt can emit paintRequested several times, for example when the preview is refreshed and when
    // the user prints from it. The handler redraws the stored doc each time, so the content and
    // the page breaks stay the same.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&doc, &preview](QPrinter *p) {
        RunGuarded(
            [&] {
                p->setDocName(ReportJobName());
                QPainter painter;
                if (!painter.begin(p))
                    throw EInOutError(QStringLiteral("Cannot print on \"%1\".").arg(p->printerName()));
                DrawReport(painter, doc);
                painter.end();
            },
            &preview);
    });
    Dialogs::exec(&preview);
    return true;
}

void TRvSystem::toFile()
{
    const QString name = m_setup->outputFileName();
    m_status->show();
    StatusShown shown{m_status};
    // A file has no printer to ask for its paper, so the default setup, A4 portrait, is used
    // whatever printer is installed.
    const ReportDocument doc = Generate(ReportPageSetup(), FilerStatusFormat);
    if (m_setup->format() == ReportFileFormat::Html)
        WriteReportHtml(doc, name, statusOf(FilerStatusFormat));
    else
        WriteReportPdf(doc, name, statusOf(FilerStatusFormat));
}
