/*
 * Shows stacked pages with a strip of tab buttons below them that wraps into several rows. The
 * stack, the button group and the lists of buttons and visibility flags share one index per page,
 * so addTab must append to all of them together. Clicks, calls from code and the hiding of the
 * current tab change the page through setCurrentIndex, which emits currentChanged only when the
 * page differs.
 */
#include "platform/pagecontrol.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

PageTabRows::PageTabRows(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PageTabRows::addTab(QToolButton *tab)
{
    m_tabs.append(tab);
    relayout();
}

// Places the visible tabs in rows that fit the width; returns the height used.
int PageTabRows::place(int width, bool apply) const
{
    int x = 0, y = 0, rowHeight = 0;
    for (QToolButton *tab : m_tabs) {
        // Unlike isVisible, isHidden does not count a tab as hidden merely because its window is
        // not on screen yet.
        if (tab->isHidden())
            continue;
        const QSize s = tab->sizeHint();
        // A row takes at least one tab, even one wider than the strip. At width 100, tabs of 60,
        // 30 and 20 put the third on a second row, as 90 + 20 exceeds 100.
        if (x > 0 && x + s.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (apply)
            tab->setGeometry(x, y, s.width(), s.height());
        x += s.width();
        rowHeight = qMax(rowHeight, s.height());
    }
    return y + rowHeight;
}

int PageTabRows::heightForWidth(int width) const { return place(width, false); }

QSize PageTabRows::sizeHint() const
{
    // The height depends on a width, so 900 stands in while the widget is 100 wide or less.
    const int w = width() > 100 ? width() : 900;
    return {w, heightForWidth(w)};
}

// One row at the least; the rows that the width needs come from heightForWidth.
QSize PageTabRows::minimumSizeHint() const { return {50, heightForWidth(QWIDGETSIZE_MAX)}; }

void PageTabRows::relayout()
{
    place(width(), true);
    updateGeometry();
}

void PageTabRows::resizeEvent(QResizeEvent *)
{
    const int h = place(width(), true);
    // Asks for a new layout only when the rows need another height, so a resize does not set off a
    // layout pass every time.
    if (h != height())
        updateGeometry();
}

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), m_stack(new QStackedWidget(this)), m_rows(new PageTabRows(this)), m_group(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_rows);
    m_group->setExclusive(true);
    // idClicked fires on clicks but not on setChecked, so setCurrentIndex can check the button
    // without calling itself again.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { setCurrentIndex(id); });
}

int PageControl::addTab(QWidget *page, const QString &caption)
{
    const int index = int(m_buttons.size());
    m_stack->addWidget(page);
    auto *tab = new QToolButton(m_rows);
    tab->setObjectName(page->objectName() + QStringLiteral("Tab"));
    tab->setText(caption);
    tab->setAccessibleName(caption);
    tab->setCheckable(true);
    tab->setAutoRaise(false);
    tab->setFixedHeight(m_tabHeight);
    m_group->addButton(tab, index);
    m_buttons.append(tab);
    m_visible.append(true);
    m_rows->addTab(tab);
    // The stack makes its first page current by itself, so this call only checks the button and
    // emits no signal.
    if (index == 0)
        setCurrentIndex(0);
    return index;
}

int PageControl::count() const { return int(m_buttons.size()); }
int PageControl::currentIndex() const { return m_stack->currentIndex(); }
QWidget *PageControl::widget(int index) const { return m_stack->widget(index); }
int PageControl::indexOf(QWidget *page) const { return m_stack->indexOf(page); }
QString PageControl::tabText(int index) const { return index >= 0 && index < count() ? m_buttons[index]->text() : QString(); }
bool PageControl::isTabVisible(int index) const { return index >= 0 && index < count() && m_visible[index]; }

void PageControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || !m_visible[index])
        return;
    m_buttons[index]->setChecked(true);
    if (m_stack->currentIndex() != index) {
        m_stack->setCurrentIndex(index);
        emit currentChanged(index);
    }
}

void PageControl::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || m_visible[index] == visible)
        return;
    m_visible[index] = visible;
    m_buttons[index]->setVisible(visible);
    m_rows->relayout();
    if (!visible && currentIndex() == index) {
        // Searches forward from the hidden tab and wraps round: with 3 pages and index 2 hidden,
        // it tries 0, then 1. If no tab is visible, the current page stays.
        for (int i = 1; i <= count(); ++i) {
            const int next = (index + i) % count();
            if (m_visible[next]) {
                setCurrentIndex(next);
                break;
            }
        }
    }
}
