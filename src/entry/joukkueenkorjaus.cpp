/*
 * Loads one team slot into the shared team form and writes it back or frees it. FormShow finds the
 * slot by the key in the Teams window's picker and keeps its number in JoukkueenKorjausIndeksi,
 * which Button12Click then writes to, so FormShow has to run first. After storing, the Teams
 * window's list and picker are refilled.
 */
#include "entry/joukkueenkorjaus.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "entry/joukkueet.h"
#include "entry/joukkuerekisteri.h"
#include "mainwindow/forms.h"
#include "model/match.h"
#include "platform/controls.h"

namespace {
// Values go by position into Nimet. The true picks the korjausRadio object names in the base
// constructor.
const JoukkueLomake::Nimet JoukkueenKorjausNimet = {
    "JoukkueenKorjaus",
    "Edit Team",
    "JoukkNimi1",
    {"JKilpailijaCombo11", "JKilpailijaCombo12", "JKilpailijaCombo13"},
    "JLajiRadio11",
    "Team Discipline",
    true,
    "Button12",
    "Button11",
    "To remove team: Clear team name and press OK",
};
} // namespace

TJoukkueenKorjaus::TJoukkueenKorjaus(Match &match, QWidget *parent)
    : JoukkueLomake(match, parent, JoukkueenKorjausNimet)
{
    OnClick(okButton(), [this] { Button12Click(); });
    OnClick(peruutaButton(), [this] { Button11Click(); });
}

void TJoukkueenKorjaus::FormShow()
{
    const QString avain = Joukkueet ? Joukkueet->JoukkueComboBox1->currentText() : QString();
    JoukkueenKorjausIndeksi = EtsiJoukkue(m_match, avain);
    // 0 means that no slot has the picked key; Button12Click then changes no team and only closes
    // the dialog.
    if (JoukkueenKorjausIndeksi == 0)
        return;
    const TJoukkue &j = m_match.joukkue(JoukkueenKorjausIndeksi);
    nimiEdit()->setText(JoukkueenNimi(j));
    for (int i = 0; i < 3; ++i)
        SetPickerText(jasen(i), j.JKilpailija(i + 1).text());
    valitseRyhma(j.JLaji);
}

void TJoukkueenKorjaus::Button12Click()
{
    if (JoukkueenKorjausIndeksi >= 1) {
        TJoukkue &j = m_match.joukkue(JoukkueenKorjausIndeksi);
        tallennaJasenet(j);
        const QString ryhma = valittuRyhma();
        // A null text means no radio is checked, and the team keeps its stored group.
        if (!ryhma.isNull())
            j.JLaji.set(ryhma);
        const QString nimi = nimiEdit()->text();
        // The key is built from the stored group, so JLaji must be set first. "Karhu" in "BBP"
        // gives "Karhu BBP"; "Karhut" in "Stand" is cut to "Karhut Sta".
        j.JoukkNimi.set(JoukkueAvain(nimi, j.JLaji.text()));
        // Clearing JLaji takes the team out of JoukkueruudunRivit, which goes by group; clearing
        // the key makes the slot free for VapaaJoukkuePaikka.
        if (nimi.isEmpty()) {
            // The members stay in the freed slot.
            j.JLaji.clear();
            j.JoukkNimi.clear();
        }
    }
    if (Joukkueet) {
        Joukkueet->UpdateJoukkueruutu();
        Joukkueet->UpdateJoukkueCombo1();
    }
    accept();
}

void TJoukkueenKorjaus::Button11Click() { reject(); }
