#pragma once
#include "platform/form.h"

class Match;

// "Teams"
class TJoukkueet : public Form {
    Q_OBJECT
public:
    TJoukkueet(Match &match, QWidget *parent);

private:
    Match &m_match;
};
