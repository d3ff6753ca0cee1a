/*
 * Builds a window of discipline rows and keeps it in step with one register slot, m_indeksi. The
 * layout code fills m_rivit and the two aggregate pairs with widgets and connects the inputs to
 * small rules, which write straight into the record that kilpailija() returns at that moment.
 * Opening the window or choosing a name sets m_indeksi and then runs nayta, which copies the
 * record into the widgets. Because an edit stores any text it is given, m_indeksi must point at
 * the right slot before the first edit is filled, or one competitor's guns would land in another's
 * record.
 */
#include "entry/kilpsyotto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "entry/kilpdialogi.h"
#include "entry/kilpkorjaus.h"
#include "entry/uusikilpailija.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/controls.h"

namespace {

// A discipline's classes in the order of its radio columns.
QStringList LuokkaTekstit(int laji)
{
    QStringList out = LuokkaLohkot(laji);
    // A discipline without classes gets no "Eiluok" either. Its empty list gives a row with no
    // radio buttons, and naytaRivi stops after the participation box.
    if (!out.isEmpty())
        out.append(QStringLiteral("Eiluok"));
    return out;
}

// Only the visible caption and the accessible name change. The record and the radio's object name
// keep "Eiluok", so comparing either with "No Class" would never match.
QString LuokkaOtsikko(const QString &luokka)
{
    return luokka == QLatin1String("Eiluok") ? QStringLiteral("No Class") : luokka;
}

// The object name of a discipline's participation box; FPPAS has its own.
QString BoxName(int laji)
{
    return laji == FPPAS ? QStringLiteral("FPPASbox") : LajiKoodi(laji);
}

QLabel *Caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // QLabel guesses the format by default. The club, nationality and name labels are made here
    // too and show register text, so anything in it that looks like markup must stay literal.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The rows of each group box, top to bottom, and whether its edit columns
// carry captions.
struct Ryhma {
    const char *caption;
    // The first discipline sets the column plan of the whole box. None of the others may have more
    // classes than it, or their last radios would share grid cells with the edits.
    QList<int> lajit;
    bool aseOtsikot;
};

// The order in which the show routine goes through the rows; the two
// aggregate pairs stand after the last BBP and the last SBP row.
constexpr int BbpAggrVuoro = -1;
constexpr int SbpAggrVuoro = -2;
// The two aggregate markers are negative because every other step is a discipline number that
// nayta uses as an index into m_rivit. A new marker needs its own test there before the indexing.
constexpr int NaytaJarjestys[] = {
    BBPR, BBPC, BBPP, BBPS, BBPU, BbpAggrVuoro, FPP,  FPPAS, SBPR, SBPC, SBPP, SBPS,
    SBPU, SbpAggrVuoro, SBRS, SBRL, SBRSOS, SBRLOS, BBRS, BBRH, ARP, APP,
};

} // namespace

TKilpSyotto::TKilpSyotto(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("KilpSyotto"), QStringLiteral("Add/Edit Competitor")), m_match(match)
{
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    buildLayout();
    resize(839, 634);
    setCentreOnScreen(Centre::EveryShow);
}

// ---- Layout ----

void TKilpSyotto::buildLayout()
{
    auto *top = new QVBoxLayout(this);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](QPushButton *&b, const char *name, const char *caption) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(QString::fromLatin1(caption));
        // In a dialog, Enter typed in an edit would otherwise press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    };
    button(UusKilpailijaNappi, "UusKilpailijaNappi", "New");
    button(KilpaKorjausNappi, "KilpaKorjausNappi", "Edit");
    button(LopetaSyotto, "LopetaSyotto", "Close");
    buttons->addStretch();
    top->addLayout(buttons);
    OnClick(UusKilpailijaNappi, [this] { KoenappulaClick(); });
    OnClick(KilpaKorjausNappi, [this] { KilpaKorjausNappiClick(); });
    OnClick(LopetaSyotto, [this] { LopetaSyottoClick(); });
    setEscapeButton(LopetaSyotto);

    // Identity strip.
    auto *strip = new QGridLayout;
    const char *stripCaptions[] = {"ID", "Name", "Club", "Nationality"};
    for (int c = 0; c < 4; ++c)
        strip->addWidget(Caption(QString::fromLatin1(stripCaptions[c]), this), 0, c);
    auto label = [this](QLabel *&l, const char *name, const QString &text, const QString &accessible) {
        l = Caption(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(accessible);
        l->setMinimumWidth(80);
    };
    label(KilpNumero, "KilpNumero", QStringLiteral("SAL ID"), QStringLiteral("ID"));
    label(Seura, "Seura", QString(), QStringLiteral("Club"));
    label(Maa, "Maa", QString(), QStringLiteral("Nationality"));
    KilpailijaComboBox1 = new QComboBox(this);
    KilpailijaComboBox1->setObjectName(QStringLiteral("KilpailijaComboBox1"));
    KilpailijaComboBox1->setAccessibleName(QStringLiteral("Name"));
    KilpailijaComboBox1->setEditable(true);
    // By default an editable combo box adds the typed text to its list on Enter, and the list
    // would then offer names that no slot holds.
    KilpailijaComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Names are picked from the list: a typed text that is no whole name
    // falls to the spare slot at once, so the picker completes nothing.
    KilpailijaComboBox1->setCompleter(nullptr);
    KilpailijaComboBox1->setFixedWidth(135);
    OnPick(KilpailijaComboBox1, [this] { KilpailijaComboBox1Change(); });
    strip->addWidget(KilpNumero, 1, 0);
    strip->addWidget(KilpailijaComboBox1, 1, 1);
    strip->addWidget(Seura, 1, 2);
    strip->addWidget(Maa, 1, 3);
    strip->setColumnStretch(4, 1);
    top->addLayout(strip);

    // The six group boxes.
    const Ryhma bbp{"BBP", {BBPR, BBPC, BBPP, BBPS, BBPU}, true};
    const Ryhma sbp{"SBP", {SBPR, SBPC, SBPP, SBPS, SBPU}, true};
    // Together the six boxes must cover every discipline, each once: nayta walks the whole of
    // m_rivit and uses the gun and model edits without a null test.
    const Ryhma oikea[] = {
        {"FP", {FPP, FPPAS}, true},
        {"SBR", {SBRS, SBRL, SBRLOS, SBRSOS}, false},
        {"BBR", {BBRS, BBRH}, true},
        {"Air Guns", {APP, ARP}, true},
    };
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    auto group = [this](const Ryhma &r, AggrPari *aggr) { return buildGroup(r.caption, r.lajit, r.aseOtsikot, aggr); };
    left->addWidget(group(bbp, &m_bbpAggr));
    left->addWidget(group(sbp, &m_sbpAggr));
    left->addStretch();
    for (const Ryhma &r : oikea)
        right->addWidget(group(r, nullptr));
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    top->addLayout(columns);

    auto *bottom = new QHBoxLayout;
    Nimi = Caption(QStringLiteral("Nimi"), this);
    Nimi->setObjectName(QStringLiteral("Nimi"));
    Nimi->setAccessibleName(QStringLiteral("Name"));
    Nimi->setMinimumWidth(200);
    bottom->addWidget(Nimi);
    bottom->addStretch();
    top->addLayout(bottom);
}

// Lays the box out as a grid: captions in row 0, one discipline per row from row 1, the
// participation box in column 0, then the class radios, the edits and, if aggr is given, the
// aggregate pair.
QWidget *TKilpSyotto::buildGroup(const char *caption, const QList<int> &lajit, bool aseOtsikot, AggrPari *aggr)
{
    auto *box = new QGroupBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(caption).remove(u' ') + QStringLiteral("Ryhma"));
    box->setAccessibleName(QString::fromLatin1(caption));
    auto *grid = new QGridLayout(box);

    // Column captions from the first row: the classes, then the edits.
    const int first = lajit.first();
    const QStringList luokat = LuokkaTekstit(first);
    int column = 1;
    for (const QString &l : luokat)
        grid->addWidget(Caption(LuokkaOtsikko(l), box), 0, column++);
    // With three classes plus "Eiluok" the radios take columns 1 to 4 and the edits start at 5.
    // Gun, model and caliber then fill 5 to 7, which leaves column 8 for the aggregate pair.
    const int editColumn = column;
    QStringList otsikot{QStringLiteral("Gun"), QStringLiteral("Model")};
    if (LajiTieto(first).kaliiperi)
        otsikot.append(QStringLiteral("Caliber"));
    for (const QString &o : otsikot) {
        if (aseOtsikot)
            grid->addWidget(Caption(o, box), 0, column);
        // Counted even when the caption is left out, so that column ends just past the last edit.
        ++column;
    }

    int row = 1;
    for (int d : lajit)
        buildRow(grid, row++, d, 1, editColumn);

    if (aggr) {
        const bool bbpRyhma = LajiTieto(first).ryhma == TLajiRyhma::BBP;
        buildAggr(grid, column, caption, *aggr, bbpRyhma ? &TKilpailija::BBPCAggr : &TKilpailija::SBPCAggr,
                  bbpRyhma ? &TKilpailija::BBPPAggr : &TKilpailija::SBPPAggr);
    }
    return box;
}

// Fills the Rivi of one discipline and connects its widgets. The rules capture the discipline but
// not the slot, so they follow m_indeksi without being reconnected when another competitor is
// shown.
void TKilpSyotto::buildRow(QGridLayout *grid, int row, int laji, int firstRadioColumn, int firstEditColumn)
{
    QWidget *box = grid->parentWidget();
    Rivi &r = m_rivit[size_t(laji)];
    r.laji = laji;
    const QString koodi = LajiKoodi(laji);

    r.box = new QCheckBox(BoxName(laji), box);
    r.box->setObjectName(BoxName(laji));
    r.box->setAccessibleName(BoxName(laji));
    grid->addWidget(r.box, row, 0);
    OnToggle(r.box, [this, laji] { OsallistuuClick(laji); });

    r.luokkaTekstit = LuokkaTekstit(laji);
    // Radio buttons with the same parent exclude one another. Without a group of its own, a class
    // chosen in one row would clear the choice in the other rows of the box.
    r.luokat = new QButtonGroup(box);
    r.luokat->setExclusive(true);
    int column = firstRadioColumn;
    for (const QString &luokka : r.luokkaTekstit) {
        auto *radio = new QRadioButton(box);
        radio->setObjectName(koodi + luokka);
        radio->setAccessibleName(koodi + u' ' + LuokkaOtsikko(luokka));
        r.luokat->addButton(radio);
        r.radiot.append(radio);
        grid->addWidget(radio, row, column++);
        OnCheck(radio, [this, laji, luokka] { LuokkaClick(laji, luokka); });
    }

    auto edit = [&](QLineEdit *&e, const char *kentta, const char *otsikko, AseKentta k, int col) {
        e = new QLineEdit(box);
        e->setObjectName(koodi + QLatin1String(kentta));
        e->setAccessibleName(koodi + u' ' + QLatin1String(otsikko));
        e->setFixedWidth(72);
        grid->addWidget(e, row, col);
        // The rule outlives this call, so it gets a copy of the widget pointer and not the
        // reference e.
        const QLineEdit *self = e;
        OnChange(e, [this, laji, k, self] { AseChange(laji, k, self); });
    };
    edit(r.ase, "Ase", "Gun", AseKentta::Ase, firstEditColumn);
    edit(r.malli, "Malli", "Model", AseKentta::Malli, firstEditColumn + 1);
    if (LajiTieto(laji).kaliiperi)
        edit(r.kaliiperi, "Kaliiperi", "Caliber", AseKentta::Kaliiperi, firstEditColumn + 2);
    // The big bore rifles keep their caliber edit enabled whatever the box says.
    r.kaliiperiSeuraa = r.kaliiperi && LajiTieto(laji).ryhma != TLajiRyhma::BBR;
}

// The two member pointers are all that ties the pair to its flags in the record, so the same code
// serves BBP and SBP. "C" and "P" stand beside the first and second discipline rows.
void TKilpSyotto::buildAggr(QGridLayout *grid, int column, const char *ryhma, AggrPari &pari,
                            Boolean TKilpailija::*cLippu, Boolean TKilpailija::*pLippu)
{
    QWidget *box = grid->parentWidget();
    const QString nimi = QString::fromLatin1(ryhma);
    grid->addWidget(Caption(QStringLiteral("Aggr."), box), 0, column);
    pari.ryhma = new QButtonGroup(box);
    pari.ryhma->setExclusive(true);
    pari.cLippu = cLippu;
    pari.pLippu = pLippu;
    auto radio = [&](QRadioButton *&r, const char *kirjain, int row) {
        r = new QRadioButton(QString::fromLatin1(kirjain), box);
        r->setObjectName(nimi + QLatin1String(kirjain) + QStringLiteral("AggrRadio"));
        r->setAccessibleName(QString::fromLatin1(kirjain));
        r->setAccessibleDescription(nimi + QStringLiteral(" aggregate: ") + nimi + QLatin1String(kirjain));
        pari.ryhma->addButton(r);
        grid->addWidget(r, row, column);
    };
    radio(pari.c, "C", 1);
    radio(pari.p, "P", 2);
    // Checked before the rules are connected below. The other way round, building the window could
    // write a "P" choice into slot 1.
    pari.p->setChecked(true);
    // The pair is a member of the window, so the pointer stays valid for as long as the rules can
    // run.
    const AggrPari *self = &pari;
    OnCheck(pari.c, [this, self] { AggrRadioClick(*self, true); });
    OnCheck(pari.p, [this, self] { AggrRadioClick(*self, false); });
}

// ---- Opening and closing ----

void TKilpSyotto::FormShow() { AlkuunClick(); }

// FormShow comes here, so that path starts from slot 1 whatever was shown before. If slot 1 has
// Kilpnumero 0, the show moves on to slot 2.
void TKilpSyotto::AlkuunClick()
{
    m_indeksi = 1;
    NaytaKilpailija();
}

void TKilpSyotto::ViimeinenClick()
{
    // Searches downwards and stops at slot 1 even if that is empty too, so a register without
    // names still gives a valid index.
    int slot = MaxKilpailijat;
    while (slot > 1 && m_match.kilpailija(slot).Nimi.isEmpty())
        --slot;
    m_indeksi = slot;
    NaytaKilpailija();
}

void TKilpSyotto::KoenappulaClick()
{
    // Opened from the tool bar this window runs modally, which blocks every
    // window that does not belong to it: the dialog is made this window's own
    // so that both stay usable.
    if (!UusiKilpailija->isVisible() && windowHandle()) {
        // winId() makes Qt create the native window. Before that windowHandle() may be null, and
        // there would be nothing to set the transient parent on.
        UusiKilpailija->winId();
        if (QWindow *dialog = UusiKilpailija->windowHandle())
            dialog->setTransientParent(windowHandle());
    }
    UusiKilpailija->showModeless();
}

void TKilpSyotto::KilpaKorjausNappiClick() { KilpKorjaus->showModal(); }

// Esc presses this button as well, so both ways out run Form1's UpdateClick before the window
// closes.
void TKilpSyotto::LopetaSyottoClick()
{
    Form1->UpdateClick();
    close();
}

// ---- The show ----

TKilpailija &TKilpSyotto::kilpailija() { return m_match.kilpailija(m_indeksi); }

void TKilpSyotto::NaytaKilpailija() { nayta(true); }

void TKilpSyotto::nayta(bool ohitaKayttamaton)
{
    // Moves one step at most, and m_indeksi itself changes, so later edits go to the slot now
    // shown. With slots 7 and 8 both unused, a call at 7 shows 8. Slot 500 never advances, which
    // keeps the index in range.
    if (ohitaKayttamaton && m_indeksi < MaxKilpailijat && kilpailija().Kilpnumero == 0)
        ++m_indeksi;

    {
        const TKilpailija &k = kilpailija();
        KilpNumero->setText(k.ID.text());
        Nimi->setText(k.Nimi.text());
        SetPickerText(KilpailijaComboBox1, k.Nimi.text());
        Seura->setText(k.Seura.text());
        Maa->setText(k.Maa.text());
    }

    // Each edit's rule stores the text it is given, so the record is read
    // afresh for every edit.
    for (Rivi &r : m_rivit) {
        r.ase->setText(kilpailija().Ase(r.laji).text());
        r.malli->setText(kilpailija().Malli(r.laji).text());
        if (r.kaliiperi)
            r.kaliiperi->setText(kilpailija().Kaliiperi(r.laji).text());
    }

    for (int vuoro : NaytaJarjestys) {
        if (vuoro == BbpAggrVuoro)
            naytaAggr(m_bbpAggr);
        else if (vuoro == SbpAggrVuoro)
            naytaAggr(m_sbpAggr);
        else
            naytaRivi(m_rivit[size_t(vuoro)]);
    }
}

// A class text that equals none of the row's texts, an empty one for instance, leaves all its
// radios unchecked.
void TKilpSyotto::naytaRivi(Rivi &rivi)
{
    rivi.box->setChecked(kilpailija().Osallistuu[rivi.laji] != 0);
    if (rivi.radiot.isEmpty())
        return;
    // Set here for every show, since two competitors in a row may have the same tick and the box
    // then does not toggle.
    const bool ticked = rivi.box->isChecked();
    for (QRadioButton *radio : rivi.radiot)
        radio->setEnabled(ticked);
    for (int i = 0; i < rivi.radiot.size(); ++i)
        setRadio(rivi.luokat, rivi.radiot[i], kilpailija().Luokka[rivi.laji].equals(rivi.luokkaTekstit[i]));
}

// With both flags 0 neither radio stays checked, although the layout starts the pair on "P".
void TKilpSyotto::naytaAggr(AggrPari &pari)
{
    setRadio(pari.ryhma, pari.c, kilpailija().*pari.cLippu != 0);
    setRadio(pari.ryhma, pari.p, kilpailija().*pari.pLippu != 0);
}

// An exclusive group never lets its checked radio go; to show a slot with no
// class (or no aggregate choice) the radio is let go outside the group's rule.
void TKilpSyotto::setRadio(QButtonGroup *group, QRadioButton *radio, bool checked)
{
    if (radio->isChecked() == checked)
        return;
    if (checked) {
        // The exclusive group lets go of the previously checked radio by itself.
        radio->setChecked(true);
        return;
    }
    // The rule must be back on before returning, or the user could check two radios of the row at
    // once.
    group->setExclusive(false);
    radio->setChecked(false);
    group->setExclusive(true);
}

// ---- Picker ----

void TKilpSyotto::KilpailijaComboBox1Change()
{
    // The typed text is put into the same fixed-length type as the stored names, so that like is
    // compared with like.
    FixedText<25> nimi;
    nimi.set(KilpailijaComboBox1->currentText());
    // Handled apart because an empty text would otherwise match the first slot without a name.
    // Passing false keeps slot 1 on show even when it is unused.
    if (nimi.isEmpty()) {
        m_indeksi = 1;
        nayta(false);
        return;
    }
    // Slot 500 is the result when no name matches. Of two competitors with the same name, the one
    // in the lower slot is found.
    int slot = MaxKilpailijat;
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        if (m_match.kilpailija(s).Nimi == nimi) {
            slot = s;
            break;
        }
    }
    m_indeksi = slot;
    NaytaKilpailija();
}

// ---- Rules of the controls ----

void TKilpSyotto::OsallistuuClick(int laji)
{
    // Unticking clears only the participation flag. The class, gun, model and caliber stay in the
    // record and are there again when the box is ticked.
    Rivi &r = m_rivit[size_t(laji)];
    const bool ticked = r.box->isChecked();
    kilpailija().Osallistuu[laji] = ticked ? 1 : 0;
    for (QRadioButton *radio : r.radiot)
        radio->setEnabled(ticked);
    r.ase->setEnabled(ticked);
    r.malli->setEnabled(ticked);
    // False also for rows without a caliber edit, so this test guards the null pointer as well.
    if (r.kaliiperiSeuraa)
        r.kaliiperi->setEnabled(ticked);
}

// Stores the class text itself, "Eiluok" included. naytaRivi later finds the radio by comparing
// that text, so the two must be spelled the same.
void TKilpSyotto::LuokkaClick(int laji, const QString &luokka) { kilpailija().Luokka[laji].set(luokka); }

void TKilpSyotto::AseChange(int laji, AseKentta kentta, const QLineEdit *edit)
{
    TKilpailija &k = kilpailija();
    // The last branch is the caliber, reached only from rows that have that edit. An emptied edit
    // is stored too and clears the field.
    FixedText<10> &field = kentta == AseKentta::Ase     ? k.Ase(laji)
                           : kentta == AseKentta::Malli ? k.Malli(laji)
                                                        : k.Kaliiperi(laji);
    field.set(edit->text());
}

// Writes both flags each time, so a choice here never leaves both set: "C" gives 1 and 0, "P"
// gives 0 and 1.
void TKilpSyotto::AggrRadioClick(const AggrPari &pari, bool c)
{
    TKilpailija &k = kilpailija();
    k.*pari.cLippu = c ? 1 : 0;
    k.*pari.pLippu = c ? 0 : 1;
}
