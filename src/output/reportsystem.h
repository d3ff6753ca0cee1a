#pragma once
// The report system of the print window: the output-options dialog, the
// status window, and the job on the chosen destination (printer, preview,
// PDF or HTML file). The report is laid out once (TBaseReport) and the same
// pages go to the destination.
#include <QDialog>
#include <QString>
#include <functional>

#include "output/reportwriter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

enum class ReportDestination { Printer, Preview, File };
enum class ReportFileFormat { Pdf, Html };

// The output-options dialog: printer, preview or file, and for a file its
// name and format. It keeps its choices between jobs.
class TRvSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRvSetupDialog(QWidget *parent);

    ReportDestination destination() const;
    void setDestination(ReportDestination d);
    ReportFileFormat format() const;
    void setFormat(ReportFileFormat f);
    // The file name as typed.
    QString fileName() const;
    void setFileName(const QString &name);
    // The file name with the format's extension added when it has none.
    QString outputFileName() const;

    QRadioButton *PrinterRadio;
    QRadioButton *PreviewRadio;
    QRadioButton *FileRadio;
    QComboBox *FormatCombo;
    QLineEdit *FileNameEdit;
    QPushButton *BrowseButton;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    void OkButtonClick();
    void BrowseButtonClick();

private:
    void enableFileControls();
};

// The status window of a running job.
class TRvStatusWindow : public QDialog {
    Q_OBJECT
public:
    explicit TRvStatusWindow(QWidget *parent);
    void showStatus(const QString &text);
    QString status() const;
    QLabel *StatusLabel;
};

class TRvSystem : public QObject {
    Q_OBJECT
public:
    explicit TRvSystem(QWidget *parent);

    QString TitleSetup = QStringLiteral("Tulostusvalinnat");
    QString TitleStatus = QStringLiteral("Report Status");
    QString TitlePreview = QStringLiteral("Esikatselu");
    QString FilerStatusFormat = QStringLiteral("Generating page %p");
    QString PrinterStatusFormat = QStringLiteral("Printing page %p");
    QString PrinterTitle = QStringLiteral("ReportPrinter Report");
    // The zoom of the preview window when it opens, in per cent.
    int PreviewZoomFactor = 100;

    // The page header (every page) and the body (once).
    std::function<void(TBaseReport &)> OnPrintHeader;
    std::function<void(TBaseReport &)> OnPrint;

    // Runs the whole job: the output-options dialog, then the report on the
    // chosen destination with the status window. False when the user
    // cancelled a dialog. Errors of the job are raised.
    bool Execute();

    // Lays the report out on paper of the given size, telling the status window.
    ReportDocument Generate(const ReportPageSetup &setup, const QString &statusFormat);

    TRvSetupDialog *setupDialog() const { return m_setup; }
    TRvStatusWindow *statusWindow() const { return m_status; }
    // The pages of the last job.
    const ReportDocument &lastDocument() const { return m_last; }

private:
    bool toPrinter();
    bool toPreview();
    void toFile();
    void preparePrinter(QPrinter &printer) const;
    std::function<void(int)> statusOf(const QString &format);

    QWidget *m_parent;
    TRvSetupDialog *m_setup;
    TRvStatusWindow *m_status;
    ReportDocument m_last;
};
