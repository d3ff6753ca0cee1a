#pragma once
// The report writer: lays a report out into pages of positioned texts. The
// program writes through the operations of TBaseReport (positions and widths
// in inches from the page's top left corner, fonts in points); the finished
// ReportDocument is then drawn on a printer, a preview, a PDF file or an HTML
// file (reportrender.h), the same pages for every destination.
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

enum TPrintJustify : int { pjCenter = 0, pjLeft = 1, pjRight = 2 };

// Paper and line geometry, in inches. The defaults let a page count 71 lines
// from the section titles of an A4 page down, so the page-full rule of the
// sections (a new page once the line count passes 65) acts before the
// writer's own break, also for the six lines of a team block.
struct ReportPageSetup {
    double width = 8.2677;   // A4, 210 mm
    double height = 11.6929; // A4, 297 mm
    double leftMargin = 0.2; // where NewLine starts a line
    double topMargin = 0.25; // the position at the start of a page
    double bottomMargin = 0.35;
    double lineHeight = 0.155; // 11.16 pt, for the 10 pt report font

    // The same margins and line height on another paper size.
    static ReportPageSetup forPaper(const QSizeF &inches);
    // The lowest baseline a line may have.
    double bottomLimit() const { return height - bottomMargin; }
};

struct ReportFont {
    QString name;
    double size = 10.0; // points
    bool operator==(const ReportFont &o) const { return name == o.name && size == o.size; }
};

// One text on a page. A tab text is justified within [x, x + width]; any
// other text starts at x. y is the baseline.
struct ReportText {
    double x = 0, y = 0, width = 0;
    TPrintJustify justify = pjLeft;
    bool tab = false;
    bool bold = false;
    int font = 0; // index into ReportDocument::fonts
    QString text;
};

struct ReportPage {
    std::vector<ReportText> texts;
};

struct ReportDocument {
    ReportPageSetup setup;
    std::vector<ReportFont> fonts;
    std::vector<ReportPage> pages;
    int pageCount() const { return int(pages.size()); }
};

class TBaseReport {
public:
    explicit TBaseReport(const ReportPageSetup &setup = ReportPageSetup());

    // Runs at the start of every page, the first included, before anything
    // else is written on it.
    std::function<void(TBaseReport &)> OnPrintHeader;
    // Told the number of every page begun (the status window).
    std::function<void(int page)> OnPageStart;

    // Runs one job: page 1 (with its header), then the body once; returns the
    // pages written.
    ReportDocument Execute(const std::function<void(TBaseReport &)> &onPrint);

    void SetFont(const QString &newName, double newSize);
    // Ends the line: the next text starts at the line's left start, the next
    // PrintTab uses the first stop again, LineNum counts one up. A line that
    // would pass the bottom limit starts a new page first; the line then
    // follows the new page's header.
    void NewLine();
    void GotoXY(double newXPos, double newYPos);
    // Prints the text from the current position, left-aligned.
    void Print(const QString &text);
    void ClearTabs();
    // Appends a tab stop; stops are used in the order they were set. Box lines
    // and shading are not drawn: the program passes 0 for them.
    void SetTab(double newPos, TPrintJustify newJustify, double newWidth, double newMargin = 0, int newLines = 0,
                int newShade = 0);
    // Prints the text in the next stop, justified within its width; an empty
    // text leaves the stop blank and moves on.
    void PrintTab(const QString &text);
    // Ends the page and starts a new one (its header runs).
    void NewPage();

    // The following texts are bold or not.
    bool Bold = false;

    // The current line of the current page, counted by NewLine from 1 at the
    // page's start.
    int LineNum() const { return m_lineNum; }
    int PageNum() const { return int(m_doc.pages.size()); }
    double XPos() const { return m_x; }
    double YPos() const { return m_y; }
    const ReportPageSetup &setup() const { return m_doc.setup; }

private:
    struct Tab {
        double pos, width;
        TPrintJustify justify;
    };
    void startPage();
    void add(ReportText &&t);

    ReportDocument m_doc;
    std::vector<Tab> m_tabs;
    size_t m_nextTab = 0;
    int m_font = -1;
    int m_lineNum = 1;
    double m_x = 0, m_y = 0;
    bool m_inHeader = false;
    bool m_running = false;
};
