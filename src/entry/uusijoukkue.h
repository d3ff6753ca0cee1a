#pragma once
#include "platform/form.h"

class Match;

// "New Team"
class TUusiJoukkue : public Form {
    Q_OBJECT
public:
    TUusiJoukkue(Match &match, QWidget *parent);

private:
    Match &m_match;
};
