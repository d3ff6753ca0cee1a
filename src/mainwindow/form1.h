#pragma once
// TForm1, the main window "Ostrala": tool bar, main menu and the page control
// with the match summary, the register view and the 27 standings tabs.
#include <QMainWindow>
#include <QMap>

#include "standings/viewsink.h"

class Match;
class QAbstractButton;
class QAction;
class QCheckBox;
class QListWidget;
class PageControl;
class QTreeWidget;
class QTreeWidgetItem;

class TForm1 : public QMainWindow, public ViewSink {
    Q_OBJECT
public:
    explicit TForm1(Match &match);
    ~TForm1() override;

    Match &match() { return m_match; }

    // The recompute: all 42 steps in their order, each list refilled as its
    // step ends.
    void UpdateClick();

    // Commands.
    void KilpLisaysNappiClick();
    void TulostenLisaysNappiClick();
    void Tulosta2Button1Click();
    void BitBtn4Click();
    void JoukkueetNappiClick();
    void LopetaClick();
    void Exit2Click();
    void Information1Click();
    void LisKorjaa1Click();
    void LisysKorjaus1Click();
    void Databasebutton1Click();
    void BitBtn2Click();    // "Open File": the load
    void BitBtn3Click();    // "Save File": the save
    void Open1Click();      // File > "Open...": the load
    void Save1Click();      // File > "Save...": the save
    void LoadFileClick();   // the load of the match files
    void SaveFileClick();   // the save of the match files
    void Export1Click();    // the export of the standings files
    void TyhjennaKilpRekisteri();
    void TaytakilpailijaCombo1();

    // Shows or hides the tab sheet with this object name.
    void setTabSheetVisible(const QString &sheet, bool visible);
    bool isTabSheetVisible(const QString &sheet) const;

    PageControl *PageControl1 = nullptr;
    QListWidget *Kilpailijalista = nullptr;
    QTreeWidget *KilpailijaView = nullptr;
    QCheckBox *vanhaversiocheck = nullptr;
    QTreeWidget *listView(const QString &name) const { return m_views.value(name); }

    // ViewSink
    void clear(const QString &view) override;
    void addRow(const QString &view, const ViewRow &row) override;
    void sortByFirstColumn(const QString &view, const TextCompare &cmp) override;
    // Puts the rows added since the last flush into their views, each view in
    // one batch with its updates suspended. UpdateClick() ends with it.
    void flushRows();

private:
    struct Column {
        const char *caption;
        int width; // 0: the default width
        Qt::Alignment alignment;
    };
    void buildToolBar();
    void buildMenu();
    void buildPages();
    QTreeWidget *addListView(QWidget *sheet, const QString &name, const QList<Column> &columns);

    Match &m_match;
    QMap<QString, QTreeWidget *> m_views;
    QMap<QString, QList<Qt::Alignment>> m_alignments;
    QMap<QString, QList<QTreeWidgetItem *>> m_pending;
    QMap<QString, QWidget *> m_sheets;
    QList<QWidget *> m_sheetOrder;
};
