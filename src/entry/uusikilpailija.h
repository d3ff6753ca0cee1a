#pragma once
// "New Competitor": stores a new competitor in the first free slot on OK.
#include "platform/form.h"

class Match;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TUusiKilpailija : public Form {
    Q_OBJECT
public:
    TUusiKilpailija(Match &match, QWidget *parent);

    void FormShow() override;
    void OKClick();
    void PeruutaClick();
    // The slot for the new competitor; 0 when the register is full.
    int VapaaKilpailijaPaikka() const;
    bool NimiKaytossa() const;

    QLineEdit *KilpNimi2 = nullptr;
    QComboBox *Seura = nullptr;
    QComboBox *Kansallisuus = nullptr;
    QLineEdit *ID = nullptr;
    QCheckBox *Y17 = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Peruuta = nullptr;

protected:

private:
    Match &m_match;
};
