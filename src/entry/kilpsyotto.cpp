#include "entry/kilpsyotto.h"

#include "model/match.h"

TKilpSyotto::TKilpSyotto(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("KilpSyotto"), QStringLiteral("Add/Edit Competitor")), m_match(match)
{
}
