#include "mainwindow/kilpperustiedot.h"

#include "model/match.h"

TKilpPerustiedot::TKilpPerustiedot(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("KilpPerustiedot"), QStringLiteral("Match Info")), m_match(match)
{
}
