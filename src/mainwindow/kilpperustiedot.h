#pragma once
#include "platform/form.h"

class Match;

// "Match Info"
class TKilpPerustiedot : public Form {
    Q_OBJECT
public:
    TKilpPerustiedot(Match &match, QWidget *parent);

private:
    Match &m_match;
};
