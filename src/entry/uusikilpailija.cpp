/*
 * Builds the form for a new competitor and, on OK, writes its fields into a free register slot.
 * The checks run in a fixed order (register full, name empty, name in use), and the first that
 * fails ends the click before the record or the counter is touched. After the store, the name
 * lists and the entry window are brought up to date and the form closes.
 */
#include "entry/uusikilpailija.h"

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
#include "platform/intconv.h"

namespace {
const QStringList &SeuraKohdat()
{
    // A function-local static: built on the first call, then shared, so the returned reference
    // stays valid after the call.
    static const QStringList items{
        QStringLiteral("BBC"),   QStringLiteral("BS-PA"), QStringLiteral("HAUR"),   QStringLiteral("HeiA"),
        QStringLiteral("HyMAS"), QStringLiteral("JuRy"),  QStringLiteral("KajA"),   QStringLiteral("KeSA"),
        QStringLiteral("KUa"),   QStringLiteral("KuuA"),  QStringLiteral("LaSa"),   QStringLiteral("LS&PK"),
        QStringLiteral("OMAS"),  QStringLiteral("PiSA"),  QStringLiteral("PorkkA"), QStringLiteral("PSA"),
        QStringLiteral("RS"),    QStringLiteral("SA"),    QStringLiteral("SaSA"),   QStringLiteral("SMAS"),
        QStringLiteral("SomAS"), QStringLiteral("SSG"),   QStringLiteral("SUMA"),   QStringLiteral("SWC"),
        QStringLiteral("TaSA"),  QStringLiteral("TorSA"), QStringLiteral("VamSa"),  QStringLiteral("YVA"),
    };
    return items;
}
} // namespace

TUusiKilpailija::TUusiKilpailija(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("UusiKilpailija"), QStringLiteral("New Competitor")), m_match(match)
{
    auto *grid = new QGridLayout(this);
    const char *captions[] = {"Name", "Club", "Nationality", "SAL ID"};
    // The captions take columns 0 to 3 of row 0, so their order has to match the fields placed in
    // row 1.
    for (int c = 0; c < 4; ++c)
        grid->addWidget(LuoOtsikko(this, QString::fromLatin1(captions[c])), 0, c);
    KilpNimi2 = LuoEdit(this, "KilpNimi2", QStringLiteral("Name"), 164);
    Seura = LuoValintaLista(this, "Seura", QStringLiteral("Club"), SeuraKohdat(), 88);
    Kansallisuus = LuoValintaLista(this, "Kansallisuus", QStringLiteral("Nationality"), KansallisuusKohdat(), 72);
    ID = LuoEdit(this, "ID", QStringLiteral("SAL ID"), 121);
    Y17 = LuoY17(this);
    grid->addWidget(KilpNimi2, 1, 0);
    grid->addWidget(Seura, 1, 1);
    grid->addWidget(Kansallisuus, 1, 2);
    grid->addWidget(ID, 1, 3);
    grid->addWidget(Y17, 1, 4);
    grid->addWidget(LuoOtsikko(this, QStringLiteral("Muodossa: Sukunimi Etunimi")), 2, 0);
    OK = LuoNappi(this, "OK", QStringLiteral("OK"));
    Peruuta = LuoNappi(this, "Peruuta", QStringLiteral("Cancel"));
    grid->addWidget(OK, 3, 3);
    grid->addWidget(Peruuta, 3, 4);
    // Column 5 holds no widget; it takes the spare width, so the fields stay together on the left.
    grid->setColumnStretch(5, 1);
    OnClick(OK, [this] { OKClick(); });
    OnClick(Peruuta, [this] { PeruutaClick(); });
    resize(652, 147);
    setCentreOnScreen(Centre::EveryShow);
    setEscapeButton(Peruuta);
}

void TUusiKilpailija::FormShow() { KilpNimi2->setFocus(); }

void TUusiKilpailija::PeruutaClick() { close(); }

// The leading :: is needed: the member of the same name hides the free function, and the member
// takes no argument.
int TUusiKilpailija::VapaaKilpailijaPaikka() const { return ::VapaaKilpailijaPaikka(m_match); }

bool TUusiKilpailija::NimiKaytossa() const { return NimiRekisterissa(m_match, KilpNimi2->text()); }

void TUusiKilpailija::OKClick()
{
    const int slot = VapaaKilpailijaPaikka();
    if (slot == 0) {
        Dialogs::information(this, QStringLiteral("Kilpailijarekisteri täynnä!?! (Max. 500)."));
        close();
        return;
    }
    if (KilpNimi2->text().isEmpty()) {
        Dialogs::information(this, QStringLiteral("Name is not valid."));
        return;
    }
    if (NimiKaytossa()) {
        Dialogs::information(this, QStringLiteral("This name is already in use"));
        return;
    }

    // The raised counter is itself the new number: a counter at 41 gives competitor 42 and stays
    // at 42.
    const int32_t numero = CheckedAdd(m_match.KilpnumeroLaskuri, 1);
    m_match.KilpnumeroLaskuri = numero;
    TKilpailija &k = m_match.kilpailija(slot);
    k.Kilpnumero = numero;
    k.Nimi.set(KilpNimi2->text());
    TallennaTunnisteet(k, Seura, Kansallisuus, ID, Y17);

    KilpNimi2->clear();
    // The edit is already empty here, so the name is read back from the record.
    LisaaNimiListoihin(k.Nimi.text());
    // KilpSyotto is used without a null test, so that window must exist before OK can be pressed.
    KilpSyotto->ViimeinenClick();
    close();
}
