#pragma once
// Draws the pages of a laid-out report: on any painter (printer, preview, PDF)
// or as an HTML file. Every destination gets the same pages.
#include <QByteArray>
#include <QString>
#include <functional>

#include "output/reportwriter.h"

class QPainter;

// Told the number of each page as it is drawn or written.
using ReportProgress = std::function<void(int page)>;

// Draws pages on a painter whose device coordinates start at the paper's top
// left corner (a full-page printer, a PDF writer without margins).
class ReportPainter {
public:
    ReportPainter(QPainter &painter, const ReportDocument &doc);
    // Page i, counted from 0.
    void drawPage(int i);

private:
    QPainter &m_painter;
    const ReportDocument &m_doc;
    double m_dpiX, m_dpiY;
};

// Draws every page on the painter's device, with a new page between pages.
// The device must be a QPagedPaintDevice.
void DrawReport(QPainter &painter, const ReportDocument &doc, const ReportProgress &progress = {});

// Writes the report as a PDF file; raises EInOutError when the file cannot be
// written.
void WriteReportPdf(const ReportDocument &doc, const QString &fileName, const ReportProgress &progress = {});

// The report as an HTML page: one block per page holding its texts at their
// positions; every text is escaped.
QByteArray ReportHtml(const ReportDocument &doc, const ReportProgress &progress = {});
// Writes ReportHtml to a file; raises EInOutError when it cannot be written.
void WriteReportHtml(const ReportDocument &doc, const QString &fileName, const ReportProgress &progress = {});

// The job's name in the printer queue and the title of the files.
QString ReportJobName();
