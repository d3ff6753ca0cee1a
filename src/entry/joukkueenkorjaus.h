#pragma once
#include "entry/joukkuelomake.h"

class QShowEvent;

// "Edit Team": shows the team picked in the Teams window, stores it on "Ok"
// or, with an empty name, removes it.
class TJoukkueenKorjaus : public JoukkueLomake {
    Q_OBJECT
public:
    TJoukkueenKorjaus(Match &match, QWidget *parent);

    void FormShow() override;
    void Button12Click(); // "Ok"
    void Button11Click(); // "Cancel"

    // The team slot being edited; set by FormShow.
    int JoukkueenKorjausIndeksi = 0;

protected:
};
