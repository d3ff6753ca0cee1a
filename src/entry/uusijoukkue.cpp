/*
 * Takes Ok in the team dialog through the search for a free slot, the name checks and the store.
 * The slot comes first, so a full register closes the dialog before the name is looked at. A name
 * already taken in the chosen group, or an empty one, leaves the dialog open with nothing stored.
 */
#include "entry/uusijoukkue.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "entry/joukkueet.h"
#include "entry/joukkuerekisteri.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/intconv.h"

namespace {
const JoukkueLomake::Nimet UusiJoukkueNimet = {
    "UusiJoukkue",
    "New Team",
    "JoukkNimi",
    {"JKilpailijaCombo1", "JKilpailijaCombo2", "JKilpailijaCombo3"},
    "JLajiRadio1",
    "Discipline",
    false,
    "Button2",
    "Button1",
    nullptr,
};
} // namespace

TUusiJoukkue::TUusiJoukkue(Match &match, QWidget *parent) : JoukkueLomake(match, parent, UusiJoukkueNimet)
{
    OnClick(okButton(), [this] { Button2Click(); });
    OnClick(peruutaButton(), [this] { Button1Click(); });
}

void TUusiJoukkue::Button2Click()
{
    const int paikka = VapaaJoukkuePaikka(m_match);
    if (paikka == 0) {
        Dialogs::information(this, QStringLiteral("Joukkuerekisteri täynnä!?! (Max. 100)."));
        accept();
        return;
    }
    const QString nimi = nimiEdit()->text();
    if (JoukkueNimiKaytossa(m_match, nimi, valittuRyhma())) {
        Dialogs::information(this, QStringLiteral("This name is already in use."));
        return;
    }
    if (nimi.isEmpty()) {
        Dialogs::information(this, QStringLiteral("Name is not valid."));
    } else {
        TJoukkue &j = m_match.joukkue(paikka);
        // Each new team uses up a competitor number too.
        m_match.KilpnumeroLaskuri = CheckedAdd(m_match.KilpnumeroLaskuri, 1);
        tallennaJasenet(j);
        const QString ryhma = valittuRyhma();
        // With a null group the slot keeps the JLaji it already holds, and the key below is built
        // from that.
        if (!ryhma.isNull())
            j.JLaji.set(ryhma);
        // The group must be set first, because the key reads JLaji back from the record. Of a
        // 14-character name only the first 10 are passed on.
        j.JoukkNimi.set(JoukkueAvain(nimi.left(10), j.JLaji.text()));

        nimiEdit()->clear();
        // The list gets the key as stored, not the typed text, so entry and record agree.
        if (Joukkueet) {
            AddSorted(Joukkueet->JoukkueComboBox1, j.JoukkNimi.text());
            Joukkueet->NaytaJoukkue(paikka);
        }
        accept();
    }
    if (Joukkueet)
        Joukkueet->UpdateJoukkueruutu();
    if (Form1)
        Form1->UpdateClick();
}

void TUusiJoukkue::Button1Click() { reject(); }
