#pragma once
// The team register as the teams windows see it: the six team groups, the
// team key and the look-ups of New Team, Edit Team and the team picker.
#include <QString>
#include <QStringList>
#include <array>

class Match;
struct TJoukkue;

// One team group: the caption of its radio button in the two team dialogs,
// the value stored in JLaji, the header of its rows in the team list and the
// object names of its radio in New Team and in Edit Team.
struct JoukkueRyhma {
    const char *kuvateksti;
    const char *arvo;
    const char *otsikko;
    const char *uusiRadio;
    const char *korjausRadio;
};

// In the order every list and dialog shows them.
extern const std::array<JoukkueRyhma, 6> JoukkueRyhmat;

// The key of a team: the name, one blank and the group, cut to 10 characters.
QString JoukkueAvain(const QString &nimi, const QString &laji);

// A team's name as the windows show it: its key up to the first blank.
QString JoukkueenNimi(const TJoukkue &j);

// The first slot 1 to 100 whose key is exactly this text; 0 when none is.
int EtsiJoukkue(const Match &m, const QString &avain);

// The slot for a new team: the first free one of 1 to 99, else 100 when it is
// free; 0 when the register is full.
int VapaaJoukkuePaikka(const Match &m);

// True when one of the slots 1 to 99 has the key made of the whole name text,
// a blank and the group (empty when no group is chosen).
bool JoukkueNimiKaytossa(const Match &m, const QString &nimi, const QString &laji);

// The rows of the team list: per group its header row, then its teams in slot
// order; six columns each (group, team, the three members, an empty one).
QList<QStringList> JoukkueruudunRivit(const Match &m);
