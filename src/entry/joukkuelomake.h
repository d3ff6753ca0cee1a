#pragma once
// The common body of the New Team and Edit Team dialogs: the team name edit,
// the three member pickers, the frame of the six group radios and the Ok and
// Cancel buttons.
#include <array>

#include "platform/fixedtext.h"
#include "platform/form.h"

class Match;
struct TJoukkue;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;

class JoukkueLomake : public Form {
    Q_OBJECT
public:
    // Object names and captions of one of the two dialogs.
    struct Nimet {
        const char *ikkuna;
        const char *otsikko;
        const char *nimiEdit;
        std::array<const char *, 3> jasenet;
        const char *kehys;
        const char *kehysOtsikko;
        bool korjaus; // Edit Team's radio names
        const char *ok;
        const char *peruuta;
        const char *vihje; // or nullptr
    };

    QLineEdit *nimiEdit() const { return m_nimi; }
    QComboBox *jasen(int i) const { return m_jasenet[size_t(i)]; }
    QRadioButton *radio(int r) const { return m_radiot[size_t(r)]; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *peruutaButton() const { return m_peruuta; }

    // The stored value of the checked group radio; a null text when none is.
    QString valittuRyhma() const;
    // Checks the radio whose stored value is exactly this; none such: the
    // radios stay as they are.
    void valitseRyhma(const FixedText<5> &laji);

protected:
    JoukkueLomake(Match &match, QWidget *parent, const Nimet &nimet);

    // Neither dialog has a cancel key.

    // The three member texts into the team, each cut to 25 characters.
    void tallennaJasenet(TJoukkue &j) const;

    Match &m_match;

private:
    QLineEdit *m_nimi = nullptr;
    std::array<QComboBox *, 3> m_jasenet{};
    std::array<QRadioButton *, 6> m_radiot{};
    QGroupBox *m_kehys = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_peruuta = nullptr;
};
