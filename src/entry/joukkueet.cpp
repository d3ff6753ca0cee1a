#include "entry/joukkueet.h"

#include "model/match.h"

TJoukkueet::TJoukkueet(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("Joukkueet"), QStringLiteral("Teams")), m_match(match)
{
}
