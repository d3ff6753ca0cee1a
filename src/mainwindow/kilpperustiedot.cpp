/*
 * Builds the match settings dialog and moves values between its controls and the match. FormShow
 * fills the controls from the match, and BitBtn1Click writes them back, switches the result sheets
 * of each group on or off and renews the summary in Form1. The dates and the level take another
 * path: signal connections store them as they change, and NaytaPaivatJaTaso shows them with those
 * signals blocked. The five discipline groups are handled by index, so RyhmaTiedot and Ryhmat must
 * keep the same order.
 */
#include "mainwindow/kilpperustiedot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/registerrows.h"
#include "model/match.h"
#include "platform/controls.h"
#include "platform/shortdate.h"

namespace {

// The index is shared with Ryhma::shots: button i stands for ShotCounts[i], so 60 belongs to
// shots[1].
const int ShotCounts[3] = {40, 60, 80};

struct RyhmaTieto {
    TLajiRyhma ryhma;
    const char *checkBox;
    int firstRadio; // RadioButton<n>, <n+1>, <n+2>
    // Groups with fewer than six sheets leave the remaining entries null, and BitBtn1Click tests
    // for that.
    const char *sheets[6];
};
// Row g describes Ryhmat[g]. The radio numbers run on in threes: FP starts at 7 and gets
// RadioButton7, RadioButton8 and RadioButton9, so a new row has to start at 16 to keep the object
// names unique.
const RyhmaTieto RyhmaTiedot[5] = {
    {TLajiRyhma::BBP, "CheckBox6", 1, {"BBPC", "BBPR", "BBPP", "BBPS", "BBPU", "BBPAgg"}},
    {TLajiRyhma::SBP, "CheckBox1", 4, {"SBPC", "SBPR", "SBPP", "SBPS", "SBPU", "SBPAgg"}},
    {TLajiRyhma::FP, "CheckBox2", 7, {"FPP", "FPPAS", "FPAgg"}},
    {TLajiRyhma::SBR, "CheckBox3", 10, {"SBRL", "SBRS", "SBRAgg"}},
    {TLajiRyhma::BBR, "CheckBox4", 13, {"BBRH", "BBRS", "BBRAgg"}},
};

// The caption also becomes the accessible name of the control, so a labelled control needs no name
// of its own.
QLabel *label(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setBuddy(buddy);
    buddy->setAccessibleName(caption);
    return l;
}

// Takes the accessible name as an argument because LoppuPvm stands behind an arrow and has no
// label() call to name it.
QDateEdit *datePicker(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(name));
    d->setAccessibleName(accessibleName);
    d->setCalendarPopup(true);
    // Qt's default lower limit for a date edit is 14 September 1752, and an earlier date would be
    // moved up to it. The wider range lets such a date be shown unchanged.
    d->setMinimumDate(QDate(100, 1, 1));
    d->setMaximumDate(QDate(9999, 12, 31));
    return d;
}

} // namespace

TKilpPerustiedot::TKilpPerustiedot(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("KilpPerustiedot"), QStringLiteral("Match Info")), m_match(match)
{
    setFixedSize(428, 468);
    setCentreOnScreen(Centre::EveryShow);

    SeuraCombo5 = new QComboBox(this);
    SeuraCombo5->setObjectName(QStringLiteral("SeuraCombo5"));
    SeuraCombo5->setEditable(true);
    // Otherwise pressing Enter on a typed club would add it to the list.
    SeuraCombo5->setInsertPolicy(QComboBox::NoInsert);
    SeuraCombo5->addItems({"BBC",  "BS-PA", "HAUR", "HeiA", "HyMAS", "JuRy", "KajA", "KeSA", "KUa",
                           "KuuA", "LaSa",  "LS&PK", "OMAS", "PiSA", "PorkkA", "PSA", "RS",  "SA",
                           "SaSa", "SMAS",  "SomAS", "SSG",  "SWC",  "TaSa",  "TorSA", "VamSa", "YVA"});
    // Adding items to an empty combo box selects the first one, so without this the box would
    // start with "BBC".
    SeuraCombo5->setEditText(QString());
    // A typed text is kept in the case it was typed in: completion never turns
    // "kans." into "Kans.", which would change the match's eligibility.
    SeuraCombo5->completer()->setCaseSensitivity(Qt::CaseSensitive);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));

    EnnatysComboBox1 = new QComboBox(this);
    EnnatysComboBox1->setObjectName(QStringLiteral("EnnatysComboBox1"));
    EnnatysComboBox1->setEditable(true);
    EnnatysComboBox1->setInsertPolicy(QComboBox::NoInsert);
    EnnatysComboBox1->addItems({"Kans.", "Enk.", "SM", "PM", "EM", "MM"});
    EnnatysComboBox1->completer()->setCaseSensitivity(Qt::CaseSensitive);

    KilpJohtajaEdit = new QLineEdit(this);
    KilpJohtajaEdit->setObjectName(QStringLiteral("KilpJohtajaEdit"));

    Alkupvm = datePicker("Alkupvm", QStringLiteral("Date"), this);
    LoppuPvm = datePicker("LoppuPvm", QStringLiteral("End date"), this);

    // Never shown and not placed in the layout: it only carries PvmTeksti from FormShow to
    // BitBtn1Click, so that OK stores the text unchanged.
    PVMEdit2 = new QLineEdit(this);
    PVMEdit2->setObjectName(QStringLiteral("PVMEdit2"));
    PVMEdit2->setAccessibleName(QStringLiteral("Date text"));
    PVMEdit2->setVisible(false);

    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Club"), SeuraCombo5, this), 0, 0);
    grid->addWidget(SeuraCombo5, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Place"), Edit1, this), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Level"), EnnatysComboBox1, this), 2, 0);
    grid->addWidget(EnnatysComboBox1, 2, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Match Director"), KilpJohtajaEdit, this), 3, 0);
    grid->addWidget(KilpJohtajaEdit, 3, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Date"), Alkupvm, this), 4, 0);
    grid->addWidget(Alkupvm, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("-------->"), this), 4, 2);
    grid->addWidget(LoppuPvm, 4, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Disciplines and shots"), this));

    for (size_t g = 0; g < Ryhmat.size(); ++g) {
        const RyhmaTieto &t = RyhmaTiedot[g];
        const QString name = RyhmaNimi(t.ryhma);
        // Radio buttons exclude each other among the children of one parent. The separate box for
        // each group is what allows one shot count per group instead of one for the whole window.
        auto *box = new QGroupBox(this);
        box->setObjectName(name + QStringLiteral("GroupBox"));
        box->setAccessibleName(name);
        auto *row = new QHBoxLayout(box);
        Ryhma &r = Ryhmat[g];
        r.mukana = new QCheckBox(name, box);
        r.mukana->setObjectName(QLatin1String(t.checkBox));
        r.mukana->setAccessibleName(name);
        row->addWidget(r.mukana);
        for (int i = 0; i < 3; ++i) {
            auto *radio = new QRadioButton(QString::number(ShotCounts[i]), box);
            radio->setObjectName(QStringLiteral("RadioButton%1").arg(t.firstRadio + i));
            radio->setAccessibleName(name + u' ' + QString::number(ShotCounts[i]));
            row->addWidget(radio);
            r.shots[size_t(i)] = radio;
        }
        r.shots[0]->setChecked(true);
        layout->addWidget(box);
    }

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("OK"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAccessibleName(QStringLiteral("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The live controls start at 25 February 2009 and "Kans.", and from then
    // on every change is the match's at once.
    m_match.Alkupvm = QDate(2009, 2, 25);
    m_match.LoppuPvm = QDate(2009, 2, 25);
    m_match.Taso = QStringLiteral("Kans.");
    // The first fill comes before the connections below, so they report only later changes.
    NaytaPaivatJaTaso();
    connect(Alkupvm, &QDateEdit::dateChanged, this, [this](QDate d) { m_match.Alkupvm = d; });
    connect(LoppuPvm, &QDateEdit::dateChanged, this, [this](QDate d) { m_match.LoppuPvm = d; });
    connect(EnnatysComboBox1, &QComboBox::editTextChanged, this, [this](const QString &t) { m_match.Taso = t; });

    OnClick(BitBtn1, [this] { BitBtn1Click(); });
    OnClick(BitBtn2, [this] { BitBtn2Click(); });
}

void TKilpPerustiedot::NaytaPaivatJaTaso()
{
    // Filling the controls would otherwise fire the connections made in the constructor and write
    // back into the match while it is being shown. The blockers end with this function, after
    // which edits are stored again.
    const QSignalBlocker b1(Alkupvm), b2(LoppuPvm), b3(EnnatysComboBox1);
    // The pickers show dates as the short date format in force writes them.
    const QString format = ShortDateFormat::current().editorFormat();
    Alkupvm->setDisplayFormat(format);
    LoppuPvm->setDisplayFormat(format);
    Alkupvm->setDate(m_match.Alkupvm);
    LoppuPvm->setDate(m_match.LoppuPvm);
    EnnatysComboBox1->setEditText(m_match.Taso);
}

void TKilpPerustiedot::FormShow()
{
    SetPickerText(SeuraCombo5, m_match.JSeura);
    Edit1->setText(m_match.Paikka);
    PVMEdit2->setText(m_match.PvmTeksti);
    KilpJohtajaEdit->setText(m_match.KilpJohtaja);
    for (size_t g = 0; g < Ryhmat.size(); ++g)
        Ryhmat[g].mukana->setChecked(m_match.mukana(RyhmaTiedot[g].ryhma));
    for (size_t g = 0; g < Ryhmat.size(); ++g) {
        // A reference into the match, so the correction below is stored at once and stays even
        // when the window is left with Cancel. A count of 60 stops the search at i = 1 and checks
        // the second button; 50 runs to i = 3, becomes 40 and checks the first.
        int32_t &shots = m_match.shots(RyhmaTiedot[g].ryhma);
        int i = 0;
        while (i < 3 && ShotCounts[i] != shots)
            ++i;
        if (i == 3) {
            i = 0;
            shots = ShotCounts[0];
        }
        Ryhmat[g].shots[size_t(i)]->setChecked(true);
    }
    // The pickers and the level box keep what they hold.
    NaytaPaivatJaTaso();
}

void TKilpPerustiedot::BitBtn1Click()
{
    m_match.JSeura = SeuraCombo5->currentText();
    m_match.Paikka = Edit1->text();
    m_match.PvmTeksti = PVMEdit2->text();
    m_match.KilpJohtaja = KilpJohtajaEdit->text();
    // The comparison is exact: only "Kans." makes the match ineligible, while "kans." or an empty
    // level counts as eligible.
    m_match.Ennatyskelpoinen = EnnatysComboBox1->currentText() != QLatin1String("Kans.");
    for (size_t g = 0; g < Ryhmat.size(); ++g) {
        const RyhmaTieto &t = RyhmaTiedot[g];
        const bool mukana = Ryhmat[g].mukana->isChecked();
        // mukana() gives access to the stored flag itself, so this assignment changes the match.
        m_match.mukana(t.ryhma) = mukana;
        if (Form1)
            for (const char *sheet : t.sheets)
                if (sheet)
                    Form1->setTabSheetVisible(QLatin1String(sheet), mukana);
    }
    // The shot count is stored for unticked groups too, so a group that is ticked again later
    // still has its earlier choice.
    for (size_t g = 0; g < Ryhmat.size(); ++g)
        for (int i = 0; i < 3; ++i)
            if (Ryhmat[g].shots[size_t(i)]->isChecked())
                m_match.shots(RyhmaTiedot[g].ryhma) = ShotCounts[i];
    // Comes after all the assignments above, because the summary is composed from the match and
    // not from the controls.
    if (Form1)
        UpdateKilpailunTiedot(m_match, *Form1);
    accept();
}

// Writes nothing back, so club, place, director, groups and shot buttons return to the match's
// values at the next FormShow.
void TKilpPerustiedot::BitBtn2Click() { reject(); }
