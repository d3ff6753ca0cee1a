#pragma once
// "Edit Competitor": changes the identity of the competitor that the
// competitor window shows; stores on OK.
#include "platform/form.h"

class Match;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TKilpKorjaus : public Form {
    Q_OBJECT
public:
    TKilpKorjaus(Match &match, QWidget *parent);

    // The slot edited; 0 when no slot holds the name the competitor window
    // shows (the dialog then shows an empty identity and cannot store).
    int KilpKorjausIndeksi() const { return m_indeksi; }

    void FormShow() override;
    void OKClick();
    void PeruutaClick();
    bool KorjausNimiKaytossa() const;

    QLabel *KilpNumero = nullptr;
    QLineEdit *KilpNimi = nullptr;
    QComboBox *SeuraCombo = nullptr;
    QComboBox *Kansallisuus = nullptr;
    QLineEdit *ID = nullptr;
    QCheckBox *Y17 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *KilpPoisto = nullptr;
    QPushButton *Peruuta = nullptr;

protected:

private:
    void tyhjenna();

    Match &m_match;
    int m_indeksi = 0;
};
