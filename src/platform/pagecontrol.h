#pragma once
// A page control with its tabs at the bottom that wraps the tabs into several
// rows when they do not fit in one, as the main window's 28 tabs need.
#include <QList>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QToolButton;

class PageTabRows : public QWidget {
    Q_OBJECT
public:
    explicit PageTabRows(QWidget *parent = nullptr);
    void addTab(QToolButton *tab);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int place(int width, bool apply) const;
    QList<QToolButton *> m_tabs;
};

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    int addTab(QWidget *page, const QString &caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *widget(int index) const;
    int indexOf(QWidget *page) const;
    QString tabText(int index) const;
    bool isTabVisible(int index) const;
    // A hidden tab leaves the row; when the active one is hidden the next
    // visible tab becomes active.
    void setTabVisible(int index, bool visible);
    void setTabHeight(int height) { m_tabHeight = height; }
    QToolButton *tabButton(int index) const { return m_buttons.value(index); }

signals:
    void currentChanged(int index);

private:
    QStackedWidget *m_stack;
    PageTabRows *m_rows;
    QButtonGroup *m_group;
    QList<QToolButton *> m_buttons;
    QList<bool> m_visible;
    int m_tabHeight = 20;
};
