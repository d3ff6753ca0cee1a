#pragma once
#include <array>

#include "platform/form.h"

class Match;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Match Info": the match settings. Its date pickers and level box hold the
// match's dates and level (Match::Alkupvm, LoppuPvm, Taso) live: a change
// there is stored at once, whether the window is left with OK or Cancel.
class TKilpPerustiedot : public Form {
    Q_OBJECT
public:
    TKilpPerustiedot(Match &match, QWidget *parent);

    void FormShow() override;
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // Cancel

    // Shows the match's dates and level in the pickers and the level box (after
    // a load has set them).
    void NaytaPaivatJaTaso();

    QComboBox *SeuraCombo5 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *EnnatysComboBox1 = nullptr;
    QLineEdit *KilpJohtajaEdit = nullptr;
    QDateEdit *Alkupvm = nullptr;
    QDateEdit *LoppuPvm = nullptr;
    QLineEdit *PVMEdit2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    // Per group BBP, SBP, FP, SBR, BBR: the check box and the "40", "60", "80"
    // radio buttons.
    struct Ryhma {
        QCheckBox *mukana = nullptr;
        std::array<QRadioButton *, 3> shots{};
    };
    std::array<Ryhma, 5> Ryhmat;

protected:

private:
    Match &m_match;
};
