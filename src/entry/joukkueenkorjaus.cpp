#include "entry/joukkueenkorjaus.h"

#include "model/match.h"

TJoukkueenKorjaus::TJoukkueenKorjaus(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("JoukkueenKorjaus"), QStringLiteral("Edit Team")), m_match(match)
{
}
