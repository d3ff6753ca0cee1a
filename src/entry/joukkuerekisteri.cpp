/*
 * Holds the table of team groups and the searches over the team slots of a match. A team is known
 * by its key, the name and group joined by a blank, and a slot with an empty key is free. Slots
 * are numbered from 1, which leaves 0 to mean "none" in the searches. The row order of the table
 * decides the order of the radios and of the team list.
 */
#include "entry/joukkuerekisteri.h"

#include "model/match.h"

// The second text of a row is what a team stores in JLaji, which holds five characters; "Standing"
// is therefore stored as "Stand". Changing such a value cuts off the teams already stored with the
// old one.
const std::array<JoukkueRyhma, 6> JoukkueRyhmat = {{
    {"BBP", "BBP", "BBP", "BBPRadioButton1", "BBPRadioButton11"},
    {"SBP", "SBP", "SBP", "SBPRadioButton2", "SBPRadioButton12"},
    {"FP", "FP", "FP", "FPRadioButton3", "FPRadioButton13"},
    {"SBR", "SBR", "SBR", "SBRRadioButton4", "SBRRadioButton14"},
    {"BBR", "BBR", "BBR", "BBRRadioButton5", "BBRRadioButton15"},
    {"Standing", "Stand", "Standing", "StandingRadioButton1", "StandingRadioButton1"},
}};

QString JoukkueAvain(const QString &nimi, const QString &laji)
{
    // The cut falls on the end, so a long name loses its group first: "Karhukopla" is ten
    // characters and leaves no room for the blank or the group.
    return (nimi + u' ' + laji).left(10);
}

QString JoukkueenNimi(const TJoukkue &j)
{
    const QString avain = j.JoukkNimi.text();
    const qsizetype tyhja = avain.indexOf(u' ');
    // "Karhu BBP" gives "Karhu"; a key without a blank, such as one filled up by a long name, is
    // returned whole.
    return tyhja < 0 ? avain : avain.left(tyhja);
}

int EtsiJoukkue(const Match &m, const QString &avain)
{
    // Should two slots have the same key, the lowest one is found.
    for (int s = 1; s <= MaxJoukkueet; ++s)
        if (m.joukkue(s).JoukkNimi.equals(avain))
            return s;
    return 0;
}

int VapaaJoukkuePaikka(const Match &m)
{
    // Only the key decides: a slot with an empty key counts as free even if member names are still
    // in it.
    for (int s = 1; s <= MaxJoukkueet; ++s)
        if (m.joukkue(s).JoukkNimi.isEmpty())
            return s;
    return 0;
}

bool JoukkueNimiKaytossa(const Match &m, const QString &nimi, const QString &laji)
{
    // The whole typed name, not cut: a name and group longer than a key never
    // equal one.
    const QString teksti = nimi + u' ' + laji;
    for (int s = 1; s < MaxJoukkueet; ++s)
        if (m.joukkue(s).JoukkNimi.equals(teksti))
            return true;
    return false;
}

QList<QStringList> JoukkueruudunRivit(const Match &m)
{
    QList<QStringList> rivit;
    for (const JoukkueRyhma &r : JoukkueRyhmat) {
        // The header row is added before the teams are looked at, so a group without teams is
        // still listed.
        rivit.append({QString::fromLatin1(r.otsikko), QString(), QString(), QString(), QString(), QString()});
        for (int s = 1; s <= MaxJoukkueet; ++s) {
            const TJoukkue &j = m.joukkue(s);
            // The stored group must match exactly; a team whose JLaji is empty or matches no row
            // of the table does not appear at all.
            if (!j.JLaji.equals(QString::fromLatin1(r.arvo)))
                continue;
            rivit.append({QString(), JoukkueenNimi(j), j.JKilpailija1.text(), j.JKilpailija2.text(),
                          j.JKilpailija3.text(), QString()});
        }
    }
    return rivit;
}
