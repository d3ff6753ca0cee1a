#pragma once
#include "entry/joukkuelomake.h"

// "New Team": stores a new team on "Ok". It has no showing routine: it opens
// with the member texts and the group of its last use.
class TUusiJoukkue : public JoukkueLomake {
    Q_OBJECT
public:
    TUusiJoukkue(Match &match, QWidget *parent);

    void Button2Click(); // "Ok"
    void Button1Click(); // "Cancel"
};
