#include "entry/kilpkorjaus.h"

#include "model/match.h"

TKilpKorjaus::TKilpKorjaus(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("KilpKorjaus"), QStringLiteral("Edit Competitor")), m_match(match)
{
}
