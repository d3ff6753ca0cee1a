#pragma once
#include "platform/form.h"

class Match;

// "Export to database"
class TDatabase : public Form {
    Q_OBJECT
public:
    TDatabase(Match &match, QWidget *parent);

private:
    Match &m_match;
};
