/*
 * Turns a sequence of print calls into pages of positioned texts. Execute opens page 1, runs the
 * body once and hands the finished document over; startPage opens every page, resets the position
 * and runs the header. Print and PrintTab place text at the current position or tab stop and store
 * it through add, while NewLine moves down and breaks the page when it is full.
 */
#include "output/reportwriter.h"

#include "platform/errors.h"

ReportPageSetup ReportPageSetup::forPaper(const QSizeF &inches)
{
    ReportPageSetup s;
    if (inches.width() > 0 && inches.height() > 0) {
        s.width = inches.width();
        s.height = inches.height();
    }
    return s;
}

TBaseReport::TBaseReport(const ReportPageSetup &setup)
{
    m_doc.setup = setup;
}

ReportDocument TBaseReport::Execute(const std::function<void(TBaseReport &)> &onPrint)
{
    if (m_running)
        throw EInvalidOperation(QStringLiteral("The report is already running"));
    m_running = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_running};
    m_doc.pages.clear();
    m_doc.fonts.clear();
    m_font = -1;
    m_tabs.clear();
    Bold = false;
    startPage();
    if (onPrint)
        onPrint(*this);
    // The document is moved out and replaced by an empty one with the same setup, so the object
    // can run another job.
    ReportDocument out = std::move(m_doc);
    m_doc = ReportDocument();
    m_doc.setup = out.setup;
    return out;
}

// Resets the position, the line count and the next stop, but not the tab stops, font or Bold: what
// the header sets stays in force for the text after it.
void TBaseReport::startPage()
{
    m_doc.pages.emplace_back();
    m_lineNum = 1;
    m_x = m_doc.setup.leftMargin;
    m_y = m_doc.setup.topMargin;
    m_nextTab = 0;
    if (OnPageStart)
        OnPageStart(PageNum());
    // The flag stops a page begun inside the header from running the header again without end.
    if (OnPrintHeader && !m_inHeader) {
        m_inHeader = true;
        struct Reset {
            bool &flag;
            ~Reset() { flag = false; }
        } reset{m_inHeader};
        OnPrintHeader(*this);
    }
}

void TBaseReport::SetFont(const QString &newName, double newSize)
{
    const ReportFont f{newName, newSize};
    for (size_t i = 0; i < m_doc.fonts.size(); ++i)
        if (m_doc.fonts[i] == f) {
            m_font = int(i);
            return;
        }
    m_doc.fonts.push_back(f);
    m_font = int(m_doc.fonts.size()) - 1;
}

void TBaseReport::NewLine()
{
    const double next = m_y + m_doc.setup.lineHeight;
    // On A4 the limit is 11.6929 - 0.35 = 11.3429. From 0.25, 71 steps of 0.155 reach 11.255; the
    // 72nd would reach 11.41 and starts a new page.
    if (next > m_doc.setup.bottomLimit() && !m_inHeader) {
        startPage();
        // The line follows the header of the new page.
        m_y += m_doc.setup.lineHeight;
    } else {
        m_y = next;
    }
    ++m_lineNum;
    m_x = m_doc.setup.leftMargin;
    m_nextTab = 0;
}

void TBaseReport::GotoXY(double newXPos, double newYPos)
{
    m_x = newXPos;
    m_y = newYPos;
}

void TBaseReport::add(ReportText &&t)
{
    if (m_font < 0)
        SetFont(QStringLiteral("Arial"), 10.0);
    t.font = m_font;
    t.bold = Bold;
    m_doc.pages.back().texts.push_back(std::move(t));
}

void TBaseReport::Print(const QString &text)
{
    if (text.isEmpty())
        return;
    ReportText t;
    t.x = m_x;
    t.y = m_y;
    t.text = text;
    add(std::move(t));
}

void TBaseReport::ClearTabs()
{
    m_tabs.clear();
    m_nextTab = 0;
}

void TBaseReport::SetTab(double newPos, TPrintJustify newJustify, double newWidth, double, int, int)
{
    m_tabs.push_back({newPos, newWidth, newJustify});
}

void TBaseReport::PrintTab(const QString &text)
{
    if (m_nextTab >= m_tabs.size()) {
        // Past the last stop: the text follows at the current position.
        Print(text);
        return;
    }
    const Tab &tab = m_tabs[m_nextTab++];
    // Moves on even for an empty text, so text printed past the last stop begins at that stop's
    // right edge.
    m_x = tab.pos + tab.width;
    if (text.isEmpty())
        return;
    ReportText t;
    t.x = tab.pos;
    t.y = m_y;
    t.width = tab.width;
    t.justify = tab.justify;
    t.tab = true;
    t.text = text;
    add(std::move(t));
}

void TBaseReport::NewPage()
{
    startPage();
}
