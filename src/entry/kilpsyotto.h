#pragma once
#include "platform/form.h"

class Match;

// "Add/Edit Competitor"
class TKilpSyotto : public Form {
    Q_OBJECT
public:
    TKilpSyotto(Match &match, QWidget *parent);

private:
    Match &m_match;
};
