#pragma once
#include "platform/form.h"

class Match;

// "New Competitor"
class TUusiKilpailija : public Form {
    Q_OBJECT
public:
    TUusiKilpailija(Match &match, QWidget *parent);

private:
    Match &m_match;
};
