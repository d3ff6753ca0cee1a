#include "entry/tulostenlisays.h"

#include "model/match.h"

TTulostenLisays::TTulostenLisays(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("TulostenLisays"), QStringLiteral("Add/Edit Results")), m_match(match)
{
}
