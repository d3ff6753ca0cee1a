#pragma once
#include "platform/form.h"

class Match;

// "Edit Competitor"
class TKilpKorjaus : public Form {
    Q_OBJECT
public:
    TKilpKorjaus(Match &match, QWidget *parent);

private:
    Match &m_match;
};
