#pragma once
#include "platform/form.h"

class Match;

// "Print"
class TTulostus : public Form {
    Q_OBJECT
public:
    TTulostus(Match &match, QWidget *parent);

private:
    Match &m_match;
};
