#pragma once
#include "platform/form.h"

class Match;

// "Add/Edit Results"
class TTulostenLisays : public Form {
    Q_OBJECT
public:
    TTulostenLisays(Match &match, QWidget *parent);

private:
    Match &m_match;
};
