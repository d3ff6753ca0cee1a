/*
 * Edits the identity of one competitor in place in the register. FormShow finds the slot by the
 * name in the KilpSyotto window, so that window has to exist before this dialog is shown, and
 * keeps the slot in m_indeksi. OKClick first checks the name, then writes to the slot and swaps
 * the old name for the new one in the name lists. The fields are emptied after storing, and the
 * next FormShow fills them again.
 */
#include "entry/kilpkorjaus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "entry/kilpdialogi.h"
#include "entry/kilpnimilistat.h"
#include "entry/kilppaikat.h"
#include "entry/kilpsyotto.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace {
// The club list of this dialog is not the one of New Competitor: "SaSa" and
// "TaSa" are written so here, and "SUMA" is missing.
const QStringList &SeuraKohdat()
{
    static const QStringList items{
        QStringLiteral("BBC"),   QStringLiteral("BS-PA"), QStringLiteral("HAUR"),   QStringLiteral("HeiA"),
        QStringLiteral("HyMAS"), QStringLiteral("JuRy"),  QStringLiteral("KajA"),   QStringLiteral("KeSA"),
        QStringLiteral("KUa"),   QStringLiteral("KuuA"),  QStringLiteral("LaSa"),   QStringLiteral("LS&PK"),
        QStringLiteral("OMAS"),  QStringLiteral("PiSA"),  QStringLiteral("PorkkA"), QStringLiteral("PSA"),
        QStringLiteral("RS"),    QStringLiteral("SA"),    QStringLiteral("SaSa"),   QStringLiteral("SMAS"),
        QStringLiteral("SomAS"), QStringLiteral("SSG"),   QStringLiteral("SWC"),    QStringLiteral("TaSa"),
        QStringLiteral("TorSA"), QStringLiteral("VamSa"), QStringLiteral("YVA"),
    };
    return items;
}
} // namespace

TKilpKorjaus::TKilpKorjaus(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("KilpKorjaus"), QStringLiteral("Edit Competitor")), m_match(match)
{
    auto *grid = new QGridLayout(this);
    const char *captions[] = {"Number", "Name", "Club", "Nationality", "SAL ID"};
    // The captions stand over the fields of row 1, column by column; the Y17 box in column 5
    // carries its own text.
    for (int c = 0; c < 5; ++c)
        grid->addWidget(LuoOtsikko(this, QString::fromLatin1(captions[c])), 0, c);
    KilpNumero = LuoOtsikko(this, QString());
    KilpNumero->setObjectName(QStringLiteral("KilpNumero"));
    KilpNumero->setAccessibleName(QStringLiteral("Number"));
    // The label is empty until FormShow, so the minimum width keeps its column open.
    KilpNumero->setMinimumWidth(50);
    KilpNimi = LuoEdit(this, "KilpNimi", QStringLiteral("Name"), 139);
    SeuraCombo = LuoValintaLista(this, "SeuraCombo", QStringLiteral("Club"), SeuraKohdat(), 88);
    Kansallisuus = LuoValintaLista(this, "Kansallisuus", QStringLiteral("Nationality"), KansallisuusKohdat(), 72);
    ID = LuoEdit(this, "ID", QStringLiteral("SAL ID"), 121);
    Y17 = LuoY17(this);
    grid->addWidget(KilpNumero, 1, 0);
    grid->addWidget(KilpNimi, 1, 1);
    grid->addWidget(SeuraCombo, 1, 2);
    grid->addWidget(Kansallisuus, 1, 3);
    grid->addWidget(ID, 1, 4);
    grid->addWidget(Y17, 1, 5);
    Label4 = LuoOtsikko(this, QString());
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAccessibleName(QStringLiteral("Slot"));
    grid->addWidget(Label4, 2, 1);
    OK = LuoNappi(this, "OK", QStringLiteral("OK"));
    KilpPoisto = LuoNappi(this, "KilpPoisto", QStringLiteral("Remove"));
    KilpPoisto->setEnabled(false);
    Peruuta = LuoNappi(this, "Peruuta", QStringLiteral("Cancel"));
    grid->addWidget(OK, 3, 3);
    grid->addWidget(KilpPoisto, 3, 4);
    grid->addWidget(Peruuta, 3, 5);
    // Column 6 is empty and takes the spare width.
    grid->setColumnStretch(6, 1);
    OnClick(OK, [this] { OKClick(); });
    OnClick(Peruuta, [this] { PeruutaClick(); });
    resize(697, 153);
    setCentreOnScreen(Centre::EveryShow);
    // Escape acts through the Cancel button, so it leaves the register unchanged.
    setEscapeButton(Peruuta);
}

void TKilpKorjaus::FormShow()
{
    m_indeksi = NimenPaikka(m_match, KilpSyotto->Nimi->text());
    // With no slot holding the shown name (the register changed while the
    // competitor window stayed open) there is nothing to edit.
    OK->setEnabled(m_indeksi != 0);
    if (m_indeksi == 0) {
        // tyhjenna empties only the input fields; the number and slot labels are cleared
        // separately.
        tyhjenna();
        KilpNumero->clear();
        Label4->clear();
        return;
    }
    const TKilpailija &k = m_match.kilpailija(m_indeksi);
    KilpNumero->setText(QString::number(k.Kilpnumero));
    // setText also resets the edit's modified flag, which OKClick relies on to see whether the
    // user changed the name.
    KilpNimi->setText(k.Nimi.text());
    // Set as free text, so a club missing from this dialog's list, such as "SUMA", is shown and
    // stored again unchanged.
    SeuraCombo->setEditText(k.Seura.text());
    Kansallisuus->setEditText(k.Maa.text());
    ID->setText(k.ID.text());
    Y17->setChecked(k.Sarja.equals(QStringLiteral("Y17")));
    Label4->setText(QString::number(m_indeksi));
}

void TKilpKorjaus::PeruutaClick() { close(); }

bool TKilpKorjaus::KorjausNimiKaytossa() const { return NimiRekisterissa(m_match, KilpNimi->text()); }

void TKilpKorjaus::OKClick()
{
    // OK is disabled for slot 0, but OKClick is public and can be called directly, so the slot is
    // tested again.
    if (m_indeksi == 0)
        return;
    // Both name checks come before the first write, so a refused name leaves the register and the
    // typed fields as they were.
    if (KilpNimi->text().isEmpty()) {
        Dialogs::information(this, QStringLiteral("Nimi ei ole kelvollinen."));
        return;
    }
    // An unedited name is in the register already, in this competitor's own slot. Without the
    // isModified test, changing only the club would be refused as a duplicate.
    if (KilpNimi->isModified() && KorjausNimiKaytossa()) {
        Dialogs::information(this, QStringLiteral("Tällä nimellä on jo kilpailija."));
        return;
    }

    TKilpailija &k = m_match.kilpailija(m_indeksi);
    // Must run before Nimi is set: the slot still holds the old name here, and that is the entry
    // to take out of the lists.
    PoistaNimiListoista(k.Nimi.text());
    k.Nimi.set(KilpNimi->text());
    TallennaTunnisteet(k, SeuraCombo, Kansallisuus, ID, Y17);
    // Takes the name back from the record, so the lists get the text as stored and not as typed.
    LisaaNimiListoihin(k.Nimi.text());

    tyhjenna();
    KilpSyotto->NaytaKilpailija();
    accept();
}

void TKilpKorjaus::tyhjenna()
{
    // The pickers get an empty text instead of clear(), which would delete their fixed items too.
    KilpNimi->clear();
    SeuraCombo->setEditText(QString());
    Kansallisuus->setEditText(QString());
    ID->clear();
    Y17->setChecked(false);
}
