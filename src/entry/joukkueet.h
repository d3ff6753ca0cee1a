#pragma once
#include <array>

#include "platform/form.h"

class Match;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTreeWidget;

// "Teams": the team list by group, the team picker and the buttons to the
// New Team and Edit Team dialogs. Every opening and every return from a
// dialog refills the list and shows team 1.
class TJoukkueet : public Form {
    Q_OBJECT
public:
    TJoukkueet(Match &match, QWidget *parent);

    void FormShow() override;
    void FormActivate() override;
    void UpdateJoukkueruutu();
    void UpdateJoukkueCombo1();
    void JoukkueComboBox1Change();
    void Button2Click();                // "New Team"
    void JoukkueenKorjausButtonClick(); // "Edit Team"
    void Button1Click();                // "Close"

    // Shows a team's group and members, and its key in the picker (no picker
    // rule runs).
    void NaytaJoukkue(int slot);

    QComboBox *JoukkueComboBox1 = nullptr;
    QLabel *LajiLabel2 = nullptr;
    std::array<QLineEdit *, 3> KilpailijaEdit{};
    QTreeWidget *Joukkueruutu = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *JoukkueenKorjausButton = nullptr;
    QPushButton *Button1 = nullptr;

protected:

private:
    void naytaJasenet(int slot);

    Match &m_match;
};
