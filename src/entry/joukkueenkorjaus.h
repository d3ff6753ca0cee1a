#pragma once
#include "platform/form.h"

class Match;

// "Edit Team"
class TJoukkueenKorjaus : public Form {
    Q_OBJECT
public:
    TJoukkueenKorjaus(Match &match, QWidget *parent);

private:
    Match &m_match;
};
