#include "upload/database.h"

#include "model/match.h"

TDatabase::TDatabase(Match &match, QWidget *parent)
    : Form(parent, QStringLiteral("Database"), QStringLiteral("Export to database")), m_match(match)
{
}
