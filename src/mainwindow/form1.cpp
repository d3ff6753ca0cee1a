/*
 * Builds the main window with its commands and tabs, and serves as the sink into which the
 * recompute writes its rows. List views are registered under their object names while the pages
 * are built, and the recompute then clears, fills and sorts them by those names. New rows for
 * these views do not go straight to the widgets: they wait in m_pending until flushRows hands them
 * over at the end of UpdateClick. Several commands simply open one of the program's global
 * windows, so those pointers must be set before the user can click.
 */
#include "mainwindow/form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/joukkueet.h"
#include "entry/kilpsyotto.h"
#include "entry/tulostenlisays.h"
#include "mainwindow/forms.h"
#include "mainwindow/kilpperustiedot.h"
#include "model/match.h"
#include "output/tulostus.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errorbox.h"
#include "platform/pagecontrol.h"
#include "platform/settings.h"
#include "standings/recompute.h"
#include "upload/database.h"

namespace {
// Used for columns whose width is given as 0.
constexpr int DefaultColumnWidth = 50;
const QColor Silver(0xC0, 0xC0, 0xC0);

void setSilver(QWidget *w)
{
    // Works on a copy of the widget's own palette, so only the Base colour changes and the others
    // are kept.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Silver);
    w->setPalette(p);
}
} // namespace

TForm1::TForm1(Match &match) : m_match(match)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ostrala"));
    setAccessibleName(QStringLiteral("Ostrala"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildToolBar();
    buildMenu();
    buildPages();
    // 913 x 637 is the client area, under the menu bar.
    resize(913, 637 + menuBar()->sizeHint().height());
    // Needs the final size, so it follows resize(). With an available area of 1920 x 1040 at the
    // origin and a window of 913 x 657, the centres are (959, 519) and (456, 328), and the window
    // goes to (503, 191). With no screen it stays where the system puts it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // FormCreate
    TyhjennaKilpRekisteri();
}

TForm1::~TForm1() = default;

void TForm1::buildToolBar()
{
    auto *bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setAccessibleName(QStringLiteral("Tool bar"));
    bar->setMovable(false);
    // One row per button: object name, caption and the member function it runs. The buttons appear
    // in the order of the table.
    struct Cmd {
        const char *name;
        const char *caption;
        void (TForm1::*handler)();
    };
    const Cmd cmds[] = {
        {"Button2", "Competitors", &TForm1::KilpLisaysNappiClick},
        {"Button3", "Results", &TForm1::TulostenLisaysNappiClick},
        {"Button4", "Print", &TForm1::Tulosta2Button1Click},
        {"BitBtn2", "Open File", &TForm1::BitBtn2Click},
        {"BitBtn3", "Save File", &TForm1::BitBtn3Click},
        {"BitBtn4", "Match", &TForm1::BitBtn4Click},
        {"JoukkueetNappi", "Teams", &TForm1::JoukkueetNappiClick},
        {"Button5", "Exit", &TForm1::LopetaClick},
    };
    for (const Cmd &c : cmds) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QLatin1String(c.name));
        b->setText(QString::fromLatin1(c.caption));
        b->setAccessibleName(QString::fromLatin1(c.caption));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFixedHeight(25);
        bar->addWidget(b);
        // The handler is copied into the closure because the table and the loop reference are gone
        // by the time a button is clicked.
        OnClick(b, [this, h = c.handler] { (this->*h)(); });
    }
}

void TForm1::buildMenu()
{
    // This local hides QMainWindow::menuBar(). Once setMenuBar() has installed it, the
    // constructor's menuBar()->sizeHint() measures this bar, which is why the menu is built before
    // the window is sized.
    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(menuBar);
    auto addMenu = [&](const char *name, const char *caption) {
        QMenu *m = menuBar->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto addItem = [&](QMenu *menu, const char *name, const QString &caption, void (TForm1::*handler)()) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        // The handler is captured by value, as the parameter does not outlive addItem. The checked
        // flag that triggered() passes is dropped.
        connect(a, &QAction::triggered, this, Guarded([this, handler](bool) { (this->*handler)(); }, this));
    };
    QMenu *file = addMenu("File1", "File");
    addItem(file, "Open1", QStringLiteral("Open..."), &TForm1::Open1Click);
    addItem(file, "Save1", QStringLiteral("Save..."), &TForm1::Save1Click);
    addItem(file, "Export1", QStringLiteral("Export"), &TForm1::Export1Click);
    addItem(file, "Exit2", QStringLiteral("Exit"), &TForm1::Exit2Click);
    addItem(file, "Information1", QStringLiteral("Information"), &TForm1::Information1Click);
    QMenu *kilp = addMenu("Kilpailijat1", "Competitors");
    addItem(kilp, "LisKorjaa1", QStringLiteral("Add/Modify"), &TForm1::LisKorjaa1Click);
    QMenu *tul = addMenu("Tulokset1", "Results");
    addItem(tul, "LisysKorjaus1", QStringLiteral("Add/Modify"), &TForm1::LisysKorjaus1Click);
}

// Creates a view and registers it under its name in m_views and m_alignments. A view missing from
// m_views would get no rows, since addRow discards names it cannot find there. The sheet is the
// parent and owns the view; placing it in a layout is left to the caller.
QTreeWidget *TForm1::addListView(QWidget *sheet, const QString &name, const QList<Column> &columns)
{
    auto *view = new QTreeWidget(sheet);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    setSilver(view);
    view->setColumnCount(int(columns.size()));
    QStringList captions;
    QList<Qt::Alignment> alignments;
    for (const Column &c : columns) {
        captions << QString::fromLatin1(c.caption);
        alignments << c.alignment;
    }
    view->setHeaderLabels(captions);
    // Without this the last column would grow to fill the view and ignore its given width.
    view->header()->setStretchLastSection(false);
    for (int i = 0; i < columns.size(); ++i) {
        // A width of 0 does not hide the column: Club, given as 0, becomes 50 pixels wide, while a
        // column given as 40 stays at 40.
        view->setColumnWidth(i, columns[i].width ? columns[i].width : DefaultColumnWidth);
        view->headerItem()->setTextAlignment(i, alignments[i] | Qt::AlignVCenter);
    }
    m_views.insert(name, view);
    // Kept for addRow, which has to align the cells of each row itself; the header's alignment
    // does not carry over to them.
    m_alignments.insert(name, alignments);
    return view;
}

// Puts the competitor tab first and then one tab per entry of the sheet table, in table order. The
// pages' object names become the keys of m_sheets, by which setTabSheetVisible finds them later.
void TForm1::buildPages()
{
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Pages"));
    PageControl1->setTabHeight(20);
    setCentralWidget(PageControl1);

    const Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    // Column 0 has no caption; its text is what sortByFirstColumn compares.
    const QList<Column> lajiColumns = {
        {"", 40, L},      {"Position", 45, L}, {"Name", 100, L}, {"Club", 0, L},   {"Chicken", 40, L},
        {"Pig", 40, L},   {"Turkey", 40, L},   {"Ram", 40, L},   {"Total", 40, L}, {"f1", 25, L},
        {"f2", 25, L},    {"f3", 25, L},       {"f4", 25, L},    {"f5", 25, L},    {"Gun", 70, L},
        {"Model", 70, L}, {"Caliber", 70, L},
    };
    // The column set for four-part aggregates: the arguments are the captions of the four score
    // columns, and the rest is fixed.
    auto fourAggr = [&](const char *a, const char *b, const char *c, const char *d) {
        return QList<Column>{{"", 0, L},      {"Position", 45, C}, {"Name", 100, L},   {"Club", 0, L},
                             {a, 40, R},      {b, 40, R},          {c, 40, R},         {d, 40, R},
                             {"Total", 40, R}, {"Chicken", 30, R}, {"Pig", 30, R},     {"Turkey", 30, R},
                             {"Ram", 30, R}};
    };
    // The column set for two-part aggregates. first is the width of column 0 and width that of the
    // two score columns: (0, "FPP", "FPPAS", 46) makes column 0 the default 50 pixels and the two
    // score columns 46 each.
    auto twoAggr = [&](int first, const char *a, const char *b, int width) {
        return QList<Column>{{"", first, L},   {"Position", 45, L}, {"Name", 100, L}, {"Club", 0, L},
                             {a, width, L},    {b, width, L},       {"Total", 40, L}, {"Chicken", 30, L},
                             {"Pig", 30, L},   {"Turkey", 30, L},   {"Ram", 30, L}};
    };

    struct Sheet {
        const char *name;
        const char *caption;
        const char *view;
        QList<Column> columns;
    };
    // The first text of an entry is the key for showing or hiding the tab, and the third is the
    // view name by which rows are delivered. Changing either breaks the lookups that use it, and a
    // failed lookup is silently ignored.
    const QList<Sheet> sheets = {
        {"BBPC", "BBPC", "BBPCRuutu", lajiColumns},
        {"BBPR", "BBPR", "BBPRRuutu", lajiColumns},
        {"BBPP", "BBPP", "BBPPRuutu", lajiColumns},
        {"BBPS", "BBPS", "BBPSRuutu", lajiColumns},
        {"BBPU", "BBPU", "BBPURuutu", lajiColumns},
        {"BBPAgg", "BBP Agg", "BBPAggrRuutu", fourAggr("P/C", "R", "S", "U")},
        {"FPP", "FPP", "FPPRuutu", lajiColumns},
        {"FPPAS", "FPPAS", "FPPASRuutu", lajiColumns},
        {"FPAgg", "FPAgg", "FPAggrRuutu", twoAggr(0, "FPP", "FPPAS", 46)},
        {"SBPR", "SBPR", "SBPRRuutu", lajiColumns},
        {"SBPC", "SBPC", "SBPCRuutu", lajiColumns},
        {"SBPP", "SBPP", "SBPPRuutu", lajiColumns},
        {"SBPS", "SBPS", "SBPSRuutu", lajiColumns},
        {"SBPU", "SBPU", "SBPURuutu", lajiColumns},
        {"SBPAgg", "SBP Agg", "SBPAggrRuutu", fourAggr("P/C", "R", "S", "U")},
        {"SBRL", "SBRL", "SBRLRuutu", lajiColumns},
        {"SBRS", "SBRS", "SBRSRuutu", lajiColumns},
        {"SBRAgg", "SBR Agg", "SBRAggrRuutu", twoAggr(0, "SBRL", "SBRS", 42)},
        {"BBRH", "BBRH", "BBRHRuutu", lajiColumns},
        {"BBRS", "BBRS", "BBRSRuutu", lajiColumns},
        {"BBRAgg", "BBR Agg", "BBRAggrRuutu", twoAggr(40, "BBRH", "BBRS", 42)},
        {"StandingAgg", "Standing Agg", "StandingAggrRuutu", fourAggr("BBPS", "SBPS", "FPP", "FPPAS")},
        {"SBRLOS", "SBRLOS", "SBRLOSRuutu", lajiColumns},
        {"SBRSOS", "SBRSOS", "SBRSOSRuutu", lajiColumns},
        {"SBROSAgg", "SBROS Agg", "SBROSAggrRuutu", twoAggr(0, "SBRLOS", "SBRSOS", 42)},
        {"APP", "APP", "APPRuutu", lajiColumns},
        {"ARP", "ARP", "ARPRuutu", lajiColumns},
    };

    // The "Competitors" tab.
    auto *first = new QWidget(PageControl1);
    first->setObjectName(QStringLiteral("Kilpailijat"));
    first->setAccessibleName(QStringLiteral("Competitors"));
    // The summary (115 high) and the register view (404 high) over the row of
    // the check box and the button must fit the 637-pixel client area with
    // two rows of tabs.
    auto *layout = new QVBoxLayout(first);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Kilpailijalista = new QListWidget(first);
    Kilpailijalista->setObjectName(QStringLiteral("Kilpailijalista"));
    Kilpailijalista->setAccessibleName(QStringLiteral("Match summary"));
    Kilpailijalista->setFixedHeight(115);
    setSilver(Kilpailijalista);
    layout->addWidget(Kilpailijalista);
    KilpailijaView = addListView(first, QStringLiteral("KilpailijaView"),
                                 {{"Competitor Name", 130, L}, {"ID", 70, L}, {"Club", 0, L}, {"Nat.", 0, L},
                                  {"Disciplines", 520, L}});
    KilpailijaView->setAccessibleName(QStringLiteral("Competitor register"));
    // 115 + 404 leaves 118 of the 637 pixels for the tool bar, two rows of tabs set to 20 each,
    // and the bottom row.
    KilpailijaView->setFixedHeight(404);
    layout->addWidget(KilpailijaView);
    layout->addStretch(1);
    auto *bottom = new QHBoxLayout;
    vanhaversiocheck = new QCheckBox(QStringLiteral("Load old version files"), first);
    vanhaversiocheck->setObjectName(QStringLiteral("vanhaversiocheck"));
    vanhaversiocheck->setAccessibleName(QStringLiteral("Load old version files"));
    vanhaversiocheck->setToolTip(QStringLiteral("Tick only if you read files created with old version"));
    // Works in one direction: a toggle sets the flag in the match, but this connection does not
    // move the tick when the flag is changed elsewhere.
    connect(vanhaversiocheck, &QCheckBox::toggled, this, [this](bool on) { m_match.VanhaVersio = on; });
    bottom->addWidget(vanhaversiocheck);
    bottom->addStretch(1);
    auto *db = new QPushButton(QStringLiteral("Database"), first);
    db->setObjectName(QStringLiteral("Databasebutton1"));
    db->setAccessibleName(QStringLiteral("Database"));
    OnClick(db, [this] { Databasebutton1Click(); });
    bottom->addWidget(db);
    layout->addLayout(bottom);
    PageControl1->addTab(first, QStringLiteral("Competitors"));
    m_sheets.insert(first->objectName(), first);
    m_sheetOrder.append(first);

    for (const Sheet &s : sheets) {
        auto *sheet = new QWidget(PageControl1);
        sheet->setObjectName(QLatin1String(s.name));
        sheet->setAccessibleName(QString::fromLatin1(s.caption));
        auto *l = new QVBoxLayout(sheet);
        l->setContentsMargins(0, 0, 0, 0);
        QTreeWidget *view = addListView(sheet, QLatin1String(s.view), s.columns);
        view->setAccessibleName(QString::fromLatin1(s.caption) + QStringLiteral(" standings"));
        l->addWidget(view);
        PageControl1->addTab(sheet, QString::fromLatin1(s.caption));
        m_sheets.insert(sheet->objectName(), sheet);
        m_sheetOrder.append(sheet);
    }
    PageControl1->setCurrentIndex(0);
}

void TForm1::setTabSheetVisible(const QString &sheet, bool visible)
{
    // An unknown name gives a null pointer and the call does nothing. The tab index is looked up
    // on each call instead of being stored.
    if (QWidget *w = m_sheets.value(sheet))
        PageControl1->setTabVisible(PageControl1->indexOf(w), visible);
}

bool TForm1::isTabSheetVisible(const QString &sheet) const
{
    QWidget *w = m_sheets.value(sheet);
    // An unknown sheet counts as not visible.
    return w && PageControl1->isTabVisible(PageControl1->indexOf(w));
}

// ---- ViewSink: the recompute's rows go into the list views ----

void TForm1::clear(const QString &view)
{
    // The summary is a plain list widget outside m_views, so it is handled apart and changes at
    // once, without waiting for a flush.
    if (view == QLatin1String("Kilpailijalista")) {
        Kilpailijalista->clear();
        return;
    }
    // Waiting rows belong to no widget yet, so they must be deleted here. take() also removes the
    // entry, so a later flush cannot add the deleted rows.
    qDeleteAll(m_pending.take(view));
    if (QTreeWidget *v = m_views.value(view))
        v->clear();
}

void TForm1::addRow(const QString &view, const ViewRow &row)
{
    if (view == QLatin1String("Kilpailijalista")) {
        // Only the first cell is shown; value(0) gives an empty text for an empty row instead of
        // reading past its end.
        Kilpailijalista->addItem(row.value(0));
        return;
    }
    // Tested before the item is created, as a row for an unknown view would have no owner.
    if (!m_views.contains(view))
        return;
    auto *item = new QTreeWidgetItem(row);
    const QList<Qt::Alignment> &al = m_alignments[view];
    // Stops at the shorter of row and column list, and leaves column 0 and the left-aligned cells
    // at their default. In a four-part aggregate, Position is centred, Name is skipped and the
    // scores are set to the right.
    for (int i = 1; i < row.size() && i < al.size(); ++i)
        if (al[i] != Qt::AlignLeft)
            item->setTextAlignment(i, al[i] | Qt::AlignVCenter);
    m_pending[view].append(item);
}

// Sorts the shown and the waiting rows of a view together. The result goes back to m_pending, so
// the view itself stays empty until the next flush.
void TForm1::sortByFirstColumn(const QString &view, const TextCompare &cmp)
{
    QTreeWidget *v = m_views.value(view);
    if (!v)
        return;
    QList<QTreeWidgetItem *> items = m_pending.take(view);
    // Taking from the end and putting in front keeps the shown order ahead of the waiting rows:
    // with A, B shown and C waiting, the list grows from C to B, C and then A, B, C.
    while (v->topLevelItemCount() > 0)
        items.prepend(v->takeTopLevelItem(v->topLevelItemCount() - 1));
    // The sort is stable, so rows with equal first cells keep the order they were gathered in.
    std::stable_sort(items.begin(), items.end(),
                     [&](QTreeWidgetItem *a, QTreeWidgetItem *b) { return cmp(a->text(0), b->text(0)) < 0; });
    m_pending.insert(view, items);
}

void TForm1::flushRows()
{
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (QTreeWidget *v = m_views.value(it.key())) {
            // Updates are suspended so that the view repaints once for the whole batch.
            // addTopLevelItems passes ownership of the rows to the view.
            v->setUpdatesEnabled(false);
            v->addTopLevelItems(it.value());
            v->setUpdatesEnabled(true);
        } else {
            // Rows without a view would otherwise leak, since no widget takes them over.
            qDeleteAll(it.value());
        }
    }
    // Drops the pointers only; by now the rows are owned by their views or deleted.
    m_pending.clear();
}

void TForm1::UpdateClick()
{
    // The destructor flushes when the function is left, also when the recompute throws, so the
    // rows gathered up to then still reach their views.
    struct Flush {
        TForm1 *w;
        ~Flush() { w->flushRows(); }
    } flush{this};
    ::UpdateClick(m_match, *this);
}

// ---- Commands ----

void TForm1::TyhjennaKilpRekisteri() { m_match.TyhjennaKilpRekisteri(); }

void TForm1::TaytakilpailijaCombo1()
{
    const QList<QComboBox *> lists = NimiListat();
    for (QComboBox *c : lists) {
        // Keeps the change handlers from running on the clear. The blocker ends with each turn of
        // the loop, so the filling below is not covered.
        const QSignalBlocker block(c);
        c->clear();
    }
    // Competitor slots count from 1, and MaxKilpailijat is itself a valid slot.
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        const TKilpailija &k = m_match.kilpailija(s);
        // An empty name marks a slot with nothing to list.
        if (k.Nimi.isEmpty())
            continue;
        for (QComboBox *c : lists)
            AddSorted(c, k.Nimi.text());
    }
}

void TForm1::KilpLisaysNappiClick() { KilpSyotto->showModal(); }
void TForm1::TulostenLisaysNappiClick() { TulostenLisays->showModal(); }
void TForm1::Tulosta2Button1Click() { Tulostus->showModal(); }
void TForm1::BitBtn4Click() { KilpPerustiedot->showModal(); }
void TForm1::JoukkueetNappiClick() { Joukkueet->showModal(); }
void TForm1::BitBtn2Click() { LoadFileClick(); }
void TForm1::BitBtn3Click() { SaveFileClick(); }
void TForm1::Open1Click() { LoadFileClick(); }
void TForm1::Save1Click() { SaveFileClick(); }
// The menu items open the same windows as the tool bar, but modeless, so the main window stays
// usable beside them.
void TForm1::LisKorjaa1Click() { KilpSyotto->showModeless(); }
void TForm1::LisysKorjaus1Click() { TulostenLisays->showModeless(); }
void TForm1::Databasebutton1Click() { Database->showModal(); }

void TForm1::LopetaClick()
{
    // With nothing unsaved the window closes without a question. Otherwise the user is asked
    // whether the data has been saved; a yes closes the window and does not itself save.
    if (!m_match.Tallentamatta || Dialogs::confirm(this, QStringLiteral("Talletitko tiedot?")))
        close();
}

void TForm1::Exit2Click() { close(); }

void TForm1::Information1Click()
{
    Dialogs::information(this, QStringLiteral("This version is early beta. If you find any bugs please report to: ")
                                   + Settings::supportEmail());
}
