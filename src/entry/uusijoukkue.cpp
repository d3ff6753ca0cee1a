#include "entry/uusijoukkue.h"

#include "model/match.h"

TUusiJoukkue::TUusiJoukkue(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("UusiJoukkue"), QStringLiteral("New Team")), m_match(match)
{
}
