#include "entry/uusikilpailija.h"

#include "model/match.h"

TUusiKilpailija::TUusiKilpailija(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("UusiKilpailija"), QStringLiteral("New Competitor")), m_match(match)
{
}
