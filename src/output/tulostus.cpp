#include "output/tulostus.h"

#include "model/match.h"

TTulostus::TTulostus(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("Tulostus"), QStringLiteral("Print")), m_match(match)
{
}
