/*
 * Turns a laid-out ReportDocument into pages, either through a QPainter or as HTML. The PDF path
 * runs from WriteReportPdf through DrawReport to ReportPainter, which scales positions in inches
 * by the device's resolution and aligns the texts itself. The HTML path builds the whole page text
 * in ReportHtml and leaves the alignment to the browser. Both only read the document. The two file
 * writers go through QSaveFile, so a failed write leaves an earlier file of the same name as it
 * was.
 */
#include "output/reportrender.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <vector>

#include "platform/errors.h"

QString ReportJobName() { return QStringLiteral("ReportPrinter Report"); }

namespace {

// The metrics belong to this font on the painter's device; widths measured for another resolution
// would misplace right-justified and centred text.
struct PaintFont {
    QFont font;
    QFontMetricsF metrics;
};

QFont makeFont(const ReportFont &f, bool bold)
{
    QFont font(f.name);
    // The hint steers Qt to a sans-serif substitute when the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(f.size);
    font.setBold(bold);
    return font;
}

} // namespace

ReportPainter::ReportPainter(QPainter &painter, const ReportDocument &doc) : m_painter(painter), m_doc(doc)
{
    // The painter must already be active, since device() is null before begin(). Painter and
    // document are held by reference and must outlive this object.
    m_dpiX = painter.device()->logicalDpiX();
    m_dpiY = painter.device()->logicalDpiY();
}

void ReportPainter::drawPage(int i)
{
    if (i < 0 || i >= m_doc.pageCount())
        return;
    // Fonts and their metrics for this device: regular at 2n, bold at 2n + 1.
    std::vector<PaintFont> fonts;
    fonts.reserve(m_doc.fonts.size() * 2);
    for (const ReportFont &f : m_doc.fonts)
        for (bool bold : {false, true}) {
            QFont font = makeFont(f, bold);
            fonts.push_back({font, QFontMetricsF(font, m_painter.device())});
        }
    int current = -1;
    for (const ReportText &t : m_doc.pages[size_t(i)].texts) {
        // Font 1 in bold gives k = 3. A text whose index falls outside the table is skipped.
        const int k = t.font * 2 + (t.bold ? 1 : 0);
        if (k < 0 || size_t(k) >= fonts.size())
            continue;
        if (k != current) {
            m_painter.setFont(fonts[size_t(k)].font);
            current = k;
        }
        double x = t.x * m_dpiX;
        // A column 0.5 in wide at 600 dpi has room 300: a text 180 wide moves right by 120 when
        // right-justified and by 60 when centred. A text wider than its column gets a negative
        // shift and starts left of it.
        if (t.tab && t.justify != pjLeft) {
            const double room = t.width * m_dpiX;
            const double w = fonts[size_t(k)].metrics.horizontalAdvance(t.text);
            x += t.justify == pjRight ? room - w : (room - w) / 2;
        }
        // drawText with a point takes y as the baseline, not as the top of the text.
        m_painter.drawText(QPointF(x, t.y * m_dpiY), t.text);
    }
}

void DrawReport(QPainter &painter, const ReportDocument &doc, const ReportProgress &progress)
{
    auto *device = dynamic_cast<QPagedPaintDevice *>(painter.device());
    ReportPainter pages(painter, doc);
    for (int i = 0; i < doc.pageCount(); ++i) {
        // begin() has already opened the first page, so a break is needed only before the later
        // ones, and no blank page follows the last.
        if (i > 0 && device)
            device->newPage();
        if (progress)
            progress(i + 1);
        pages.drawPage(i);
    }
}

void WriteReportPdf(const ReportDocument &doc, const QString &fileName, const ReportProgress &progress)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    {
        // This block ends the painter and destroys the writer while the file is still open, before
        // commit(). An exception thrown inside it skips commit(), and QSaveFile then drops what
        // was written.
        QPdfWriter writer(&file);
        writer.setTitle(ReportJobName());
        writer.setCreator(QStringLiteral("Ostrala"));
        writer.setPageSize(QPageSize(QSizeF(doc.setup.width, doc.setup.height), QPageSize::Inch));
        // Without margins the origin is the paper's corner, which the positions in drawPage count
        // from.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EInOutError(QStringLiteral("Cannot write file \"%1\".").arg(fileName));
        DrawReport(painter, doc, progress);
        painter.end();
    }
    if (!file.commit())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}

namespace {

QString inches(double v)
{
    // Three decimals always leave a point that stops the loop, so zeros before it survive: 8.5
    // gives "8.5in" and 10 gives "10in".
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s + QStringLiteral("in");
}

} // namespace

QByteArray ReportHtml(const ReportDocument &doc, const ReportProgress &progress)
{
    const ReportPageSetup &s = doc.setup;
    QString out;
    out.reserve(1 << 20);
    out += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    out += ReportJobName().toHtmlEscaped();
    out += QStringLiteral("</title>\n<style>\n"
                          "body{margin:0;padding:0.2in 0;background:#999}\n"
                          ".page{position:relative;overflow:hidden;margin:0 auto 0.2in auto;background:#fff;"
                          "width:%1;height:%2;page-break-after:always;break-after:page}\n"
                          ".page span{position:absolute;white-space:pre;line-height:1}\n"
                          ".b{font-weight:bold}\n.c{text-align:center}\n"
                          "@media print{body{padding:0;background:none}.page{margin:0}}\n")
               .arg(inches(s.width), inches(s.height));
    // The index becomes the class name that the spans below build from t.font. Quotes, backslashes
    // and "<" are taken out of the name because they could end the CSS string or the style
    // element.
    for (size_t i = 0; i < doc.fonts.size(); ++i)
        out += QStringLiteral(".f%1{font-family:\"%2\",sans-serif;font-size:%3pt}\n")
                   .arg(i)
                   .arg(QString(doc.fonts[i].name).remove(u'"').remove(u'\\').remove(u'<').toHtmlEscaped())
                   .arg(doc.fonts[i].size);
    out += QStringLiteral("</style>\n</head>\n<body>\n");
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (progress)
            progress(p + 1);
        out += QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(p + 1);
        for (const ReportText &t : doc.pages[size_t(p)].texts) {
            // The box starts about 0.85 em above the baseline.
            const double size = size_t(t.font) < doc.fonts.size() ? doc.fonts[size_t(t.font)].size : 10.0;
            // CSS places the top of the box while t.y is the baseline: 10 pt text at 0.4 in moves
            // up by 0.118 in, to 0.282in.
            const QString top = inches(t.y - 0.85 * size / 72.0);
            QString cls = QStringLiteral("f") + QString::number(t.font);
            if (t.bold)
                cls += QStringLiteral(" b");
            QString pos;
            if (t.tab && t.justify == pjRight) {
                // Measured from the page's right edge to the column's right edge, so the text
                // width need not be known: on a page 8.5 in wide, a column at 0.2 in with width
                // 0.5 in gives 7.8in.
                pos = QStringLiteral("right:") + inches(s.width - t.x - t.width);
            } else if (t.tab && t.justify == pjCenter) {
                cls += QStringLiteral(" c");
                pos = QStringLiteral("left:") + inches(t.x) + QStringLiteral(";width:") + inches(t.width);
            } else {
                pos = QStringLiteral("left:") + inches(t.x);
            }
            out += QStringLiteral("<span class=\"%1\" style=\"%2;top:%3\">").arg(cls, pos, top);
            out += t.text.toHtmlEscaped();
            out += QStringLiteral("</span>\n");
        }
        out += QStringLiteral("</div>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out.toUtf8();
}

void WriteReportHtml(const ReportDocument &doc, const QString &fileName, const ReportProgress &progress)
{
    const QByteArray html = ReportHtml(doc, progress);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    // A short write skips commit(), so the target file is replaced only by complete content.
    if (file.write(html) != html.size() || !file.commit())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}
