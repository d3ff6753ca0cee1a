#include "entry/tulostenlisays.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <initializer_list>
#include <span>

#include "entry/kilpsyotto.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/controls.h"
#include "platform/errorbox.h"
#include "platform/intconv.h"

namespace {

using K = TulosKentta;

constexpr K kLaskurit[LaskuriCount] = {K::Kana, K::Sika, K::Kalkkuna, K::Passi};
constexpr K kMaarat[] = {K::Kana, K::Sika, K::Kalkkuna, K::Passi, K::Yhteensa};
constexpr K kFinaalit[] = {K::f1, K::f2, K::f3, K::f4, K::f5};

bool onFinaali(K k) { return int(k) >= int(K::f1); }
int finaaliNumero(K k) { return int(k) - int(K::f1) + 1; }

int32_t &maara(TKilpailija &k, int d, K kentta)
{
    switch (kentta) {
    case K::Kana: return k.Kana[d];
    case K::Sika: return k.Sika[d];
    case K::Kalkkuna: return k.Kalkkuna[d];
    case K::Passi: return k.Passi[d];
    default: break;
    }
    return k.Yhteensa[d];
}

// Object name of a row's edit: the code and the field ("BBPRKana", "BBPRf3");
// APP's fourth shoot-off edit is "APPF4".
QString editName(int d, K kentta)
{
    static const char *const fields[TulosKenttaCount] = {"Kana", "Sika", "Kalkkuna", "Passi", "Yhteensa",
                                                         "f1",   "f2",   "f3",       "f4",    "f5"};
    if (d == APP && kentta == K::f4)
        return QStringLiteral("APPF4");
    return LajiKoodi(d) + QLatin1String(fields[int(kentta)]);
}

QString clearFinalsName(int d)
{
    if (d == BBPS)
        return QStringLiteral("ClarFinalsBBPS");
    if (d == ARP)
        return QStringLiteral("Button2");
    return QStringLiteral("ClearFinals") + LajiKoodi(d);
}

// Column captions of the rows; the shoot-off columns share "Finals".
const char *const kSarakkeet[5] = {"Chicken", "Pig", "Turkey", "Ram", "Total"};

QString saavutettavaNimi(int d, K kentta)
{
    if (onFinaali(kentta))
        return LajiKoodi(d) + QStringLiteral(" f%1").arg(finaaliNumero(kentta));
    return LajiKoodi(d) + u' ' + QLatin1String(kSarakkeet[int(kentta)]);
}

// The blocks of rows, top to bottom.
const std::initializer_list<std::initializer_list<TLaji>> kLohkot = {
    {BBPR, BBPC, BBPP, BBPS, BBPU},
    {FPP, FPPAS},
    {SBRS, SBRL, SBRSOS, SBRLOS, ARP, APP},
    {BBRS, BBRH},
    {SBPR, SBPC, SBPP, SBPS, SBPU},
};

// The order in which the show assigns the edits: for each step, field by field
// across the step's disciplines. Every count edit of a discipline is assigned
// before its total edit, so the count rules have set the stored total by then.
struct NaytaVaihe {
    std::initializer_list<TLaji> lajit;
    bool finaalit; // false: the four counts and the total; true: f1 .. f5
};
const std::initializer_list<NaytaVaihe> kNaytaJarjestys = {
    {{BBPR, BBPC, BBPP, BBPS, BBPU}, false},
    {{BBPR, BBPC, BBPP, BBPS, BBPU}, true},
    {{FPP, FPPAS, APP, ARP}, false},
    {{FPP, FPPAS}, true},
    {{SBRL, SBRS, SBRLOS, SBRSOS}, false},
    {{SBRL, SBRS}, true},
    {{SBRLOS, SBRSOS}, true},
    {{APP, ARP}, true},
    {{BBRH, BBRS}, false},
    {{BBRH, BBRS}, true},
    {{SBPR, SBPC, SBPP, SBPS, SBPU}, false},
    {{SBPR, SBPC, SBPP, SBPS, SBPU}, true},
};

// The order in which the show enables the rows.
constexpr TLaji kEnableJarjestys[LajiCount] = {BBPR, BBPC, BBPP, BBPS,  BBPU, FPP,  FPPAS, SBRS, SBRSOS, SBRL,
                                              SBRLOS, BBRS, BBRH, SBPR, SBPC, SBPP, SBPS,  SBPU, APP,    ARP};

} // namespace

TTulostenLisays::TTulostenLisays(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("TulostenLisays"), QStringLiteral("Add/Edit Results")), m_match(match)
{
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildLayout();
    connectRules();
    resize(800, 672);
    setCentreOnScreen(Centre::EveryShow);
}

QLineEdit *TTulostenLisays::makeEdit(int d, TulosKentta kentta, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(editName(d, kentta));
    e->setAccessibleName(saavutettavaNimi(d, kentta));
    e->setFixedWidth(31);
    if (!onFinaali(kentta))
        e->setText(QStringLiteral("0"));
    m_edits[size_t(d)][size_t(kentta)] = e;
    return e;
}

void TTulostenLisays::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(2);

    auto *competitor = new QLabel(QStringLiteral("Competitor"), this);
    outer->addWidget(competitor);
    auto *top = new QHBoxLayout;
    KilpNumeroLabel = new QLabel(QStringLiteral("0"), this);
    KilpNumeroLabel->setObjectName(QStringLiteral("KilpNumeroLabel"));
    KilpNumeroLabel->setAccessibleName(QStringLiteral("Competitor number"));
    KilpNumeroLabel->setMinimumWidth(30);
    top->addWidget(KilpNumeroLabel);

    TulostenLisaysComboBox1 = new QComboBox(this);
    TulostenLisaysComboBox1->setObjectName(QStringLiteral("TulostenLisaysComboBox1"));
    TulostenLisaysComboBox1->setAccessibleName(QStringLiteral("Competitor"));
    TulostenLisaysComboBox1->setEditable(true);
    TulostenLisaysComboBox1->setInsertPolicy(QComboBox::NoInsert);
    TulostenLisaysComboBox1->setCompleter(nullptr); // the picker completes by itself, see pickerKey()
    TulostenLisaysComboBox1->setFixedWidth(145);
    // Keys come to the picker itself, which has the focus and hands them on to
    // its line edit; either way they pass through pickerKey().
    TulostenLisaysComboBox1->installEventFilter(this);
    TulostenLisaysComboBox1->lineEdit()->installEventFilter(this);
    competitor->setBuddy(TulostenLisaysComboBox1);
    top->addWidget(TulostenLisaysComboBox1);

    Button1 = new QPushButton(QStringLiteral("Edit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("Edit"));
    Button1->setAutoDefault(false);
    top->addWidget(Button1);
    top->addStretch(1);
    outer->addLayout(top);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    int row = 0;
    for (const auto &lohko : kLohkot) {
        for (int c = 0; c < 5; ++c) {
            auto *h = new QLabel(QLatin1String(kSarakkeet[c]), this);
            grid->addWidget(h, row, 1 + c);
        }
        grid->addWidget(new QLabel(QStringLiteral("Finals"), this), row, 6, 1, 5, Qt::AlignHCenter);
        ++row;
        for (TLaji d : lohko) {
            auto *code = new QLabel(LajiKoodi(d), this);
            code->setObjectName(LajiKoodi(d) + QStringLiteral("Label"));
            grid->addWidget(code, row, 0);
            for (int f = 0; f < TulosKenttaCount; ++f)
                grid->addWidget(makeEdit(d, K(f), this), row, 1 + f);
            auto *clear = new QPushButton(QStringLiteral("Clear Finals"), this);
            clear->setObjectName(clearFinalsName(d));
            clear->setAccessibleName(QStringLiteral("Clear Finals"));
            clear->setAccessibleDescription(LajiKoodi(d));
            clear->setAutoDefault(false);
            m_clear[size_t(d)] = clear;
            grid->addWidget(clear, row, 11);
            ++row;
        }
    }
    grid->setColumnStretch(12, 1);
    outer->addLayout(grid);
    outer->addStretch(1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    Exit = new QPushButton(QStringLiteral("Exit"), this);
    Exit->setObjectName(QStringLiteral("Exit"));
    Exit->setAccessibleName(QStringLiteral("Exit"));
    Exit->setAutoDefault(false);
    // Esc presses "Exit"; the title bar's close button only hides the window.
    setEscapeButton(Exit);
    bottom->addWidget(Exit);
    outer->addLayout(bottom);
}

template <class F>
void TTulostenLisays::runRule(F &&rule)
{
    try {
        rule();
    } catch (...) {
        ++m_failures;
        throw;
    }
}

void TTulostenLisays::connectRules()
{
    for (int d = 0; d < LajiCount; ++d) {
        for (K k : kLaskurit)
            OnChange(edit(d, k), [this, d, k] { runRule([&] { LaskuriChange(d, k); }); });
        for (K k : kFinaalit)
            OnChange(edit(d, k), [this, d, k] { runRule([&] { FinaaliChange(d, k); }); });
        OnClick(m_clear[size_t(d)], [this, d] { ClearFinalsClick(d); });
    }

    // A pick from the list, or an edit of the picker's text that its own key
    // handling leaves to the line edit (Delete, cut, paste).
    connect(TulostenLisaysComboBox1, &QComboBox::activated, this, [this](int i) { setPickedEntry(i); });
    connect(TulostenLisaysComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { setPickedEntry(-1); });
    OnPick(TulostenLisaysComboBox1, [this] { TulostenLisaysComboBox1Change(); });

    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Exit, [this] { ExitClick(); });
}

TKilpailija &TTulostenLisays::shown() { return m_match.kilpailija(m_indeksi); }

// ---- Showing a competitor ----

int TTulostenLisays::EnsimmainenKaytetty() const
{
    for (int s = 1; s <= MaxKilpailijat; ++s)
        if (m_match.kilpailija(s).Kilpnumero != 0)
            return s;
    return 1;
}

void TTulostenLisays::FormShow()
{
    m_indeksi = EnsimmainenKaytetty();
    SetPickerText(TulostenLisaysComboBox1, shown().Nimi.text());
    setPickedEntry(-1);
    NaytaTulokset();
}

void TTulostenLisays::NaytaTulokset()
{
    TKilpailija &k = shown();
    KilpNumeroLabel->setText(QString::number(k.Kilpnumero));

    // Each assignment may run the edit's rule, which may change the stored
    // total: every text is read from the record at the moment it is assigned.
    // A rule that fails ends the show where it stands.
    const int failures = m_failures;
    for (const NaytaVaihe &vaihe : kNaytaJarjestys) {
        const std::span<const K> kentat = vaihe.finaalit ? std::span<const K>(kFinaalit) : std::span<const K>(kMaarat);
        for (K kentta : kentat)
            for (TLaji d : vaihe.lajit) {
                const QString text = onFinaali(kentta) ? k.f(finaaliNumero(kentta), d).text()
                                                       : QString::number(maara(k, d, kentta));
                edit(d, kentta)->setText(text);
                if (m_failures != failures)
                    return;
            }
    }

    for (TLaji d : kEnableJarjestys) {
        const bool mukana = k.Osallistuu[d] != 0;
        for (QLineEdit *e : m_edits[size_t(d)])
            e->setEnabled(mukana);
    }
}

// ---- The picker ----

void TTulostenLisays::TulostenLisaysComboBox1Change()
{
    FixedText<25> nimi;
    nimi.set(TulostenLisaysComboBox1->currentText());
    int slot = MaxKilpailijat;
    for (int s = 1; s <= MaxKilpailijat; ++s)
        if (m_match.kilpailija(s).Nimi == nimi) {
            slot = s;
            break;
        }
    m_indeksi = slot;
    m_match.Tallentamatta = true;
    NaytaTulokset();
}

// The chosen entry follows its name when names are added to or removed from
// the list above it, and is forgotten when its own name is removed.
int TTulostenLisays::pickedEntry() const { return m_pickedEntry.isValid() ? m_pickedEntry.row() : -1; }

void TTulostenLisays::setPickedEntry(int entry)
{
    QComboBox *combo = TulostenLisaysComboBox1;
    m_pickedEntry = entry >= 0 ? QPersistentModelIndex(combo->model()->index(entry, combo->modelColumn()))
                               : QPersistentModelIndex();
}

void TTulostenLisays::runPickerRule()
{
    RunGuarded([this] { TulostenLisaysComboBox1Change(); }, this);
}

// Inline completion: after each typed character the text becomes the typed
// characters followed by the rest of the first listed name that begins with
// them, ignoring case, and the rest is selected so that the next character
// replaces it. The rule runs when the completion lands on another entry than
// before, or when no name fits; every backspace runs it too.
bool TTulostenLisays::pickerKey(QKeyEvent *event)
{
    QComboBox *combo = TulostenLisaysComboBox1;
    QLineEdit *le = combo->lineEdit();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);

    if (event->key() == Qt::Key_Backspace && mods == Qt::NoModifier) {
        QString text = le->text();
        int caret = le->cursorPosition();
        if (le->hasSelectedText()) {
            caret = le->selectionStart();
            text.remove(caret, int(le->selectedText().size()));
        } else if (caret > 0) {
            text.remove(--caret, 1);
        } else {
            return true;
        }
        le->setText(text);
        le->setCursorPosition(caret);
        setPickedEntry(-1);
        runPickerRule();
        return true;
    }

    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && mods == Qt::NoModifier) {
        if (combo->count() == 0)
            return true;
        const int picked = pickedEntry();
        const int from = picked >= 0 ? picked : combo->currentIndex();
        int to = from + (event->key() == Qt::Key_Down ? 1 : -1);
        if (from < 0)
            to = 0;
        to = qBound(0, to, combo->count() - 1);
        if (to == from && le->text() == combo->itemText(to))
            return true;
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(to);
        }
        le->setText(combo->itemText(to));
        setPickedEntry(to);
        runPickerRule();
        return true;
    }

    const QString typed = event->text();
    if (typed.isEmpty() || (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (QChar c : typed)
        if (!c.isPrint())
            return false;

    QString text = le->text();
    int at = le->cursorPosition();
    if (le->hasSelectedText()) {
        at = le->selectionStart();
        text.remove(at, int(le->selectedText().size()));
    }
    text.insert(at, typed);
    at += int(typed.size());

    int entry = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            entry = i;
            break;
        }
    if (entry < 0) {
        le->setText(text);
        le->setCursorPosition(at);
        setPickedEntry(-1);
        runPickerRule();
        return true;
    }
    const QString completed = text + combo->itemText(entry).mid(text.size());
    le->setText(completed);
    le->setSelection(int(text.size()), int(completed.size() - text.size()));
    if (entry != pickedEntry()) {
        setPickedEntry(entry);
        runPickerRule();
    }
    return true;
}

bool TTulostenLisays::eventFilter(QObject *watched, QEvent *event)
{
    if (TulostenLisaysComboBox1 && event->type() == QEvent::KeyPress
        && (watched == TulostenLisaysComboBox1 || watched == TulostenLisaysComboBox1->lineEdit()))
        return pickerKey(static_cast<QKeyEvent *>(event));
    return Form::eventFilter(watched, event);
}

// ---- "Edit" and "Exit" ----

void TTulostenLisays::Button1Click()
{
    KilpSyotto->showModal();
    NaytaTulokset();
}

void TTulostenLisays::ExitClick()
{
    // A lone "p" in an SBPS shoot-off edit empties that mark of the shown
    // competitor; the edit keeps its text.
    if (m_indeksi > 0) {
        TKilpailija &k = shown();
        for (K kentta : kFinaalit)
            if (edit(SBPS, kentta)->text() == QLatin1String("p"))
                k.f(finaaliNumero(kentta), SBPS).clear();
    }
    Form1->UpdateClick();
    accept();
}

// ---- The rules of the rows ----

void TTulostenLisays::LaskuriChange(int d, TulosKentta kentta)
{
    TKilpailija &k = shown();
    const auto &row = m_edits[size_t(d)];
    bool kaikki = true;
    for (K l : kLaskurit)
        kaikki = kaikki && !row[size_t(l)]->text().isEmpty();
    if (kaikki) {
        int32_t summa = 0;
        for (K l : kLaskurit)
            summa = CheckedAdd(summa, StrToInt(row[size_t(l)]->text()));
        row[size_t(K::Yhteensa)]->setText(QString::number(summa));
    }
    const QString oma = row[size_t(kentta)]->text();
    if (!oma.isEmpty())
        maara(k, d, kentta) = StrToInt(oma);
    k.Yhteensa[d] = StrToInt(row[size_t(K::Yhteensa)]->text());
    m_match.Tallentamatta = true;
}

void TTulostenLisays::FinaaliChange(int d, TulosKentta kentta)
{
    const QString text = edit(d, kentta)->text();
    if (!text.isEmpty())
        shown().f(finaaliNumero(kentta), d).set(text);
    m_match.Tallentamatta = true;
}

void TTulostenLisays::ClearFinalsClick(int d)
{
    for (K kentta : kFinaalit) {
        edit(d, kentta)->setText(QString());
        shown().f(finaaliNumero(kentta), d).clear();
    }
}
