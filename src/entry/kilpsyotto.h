#pragma once
// "Add/Edit Competitor": one slot of the competitor register at a time, with
// its entries, classes, guns and aggregate choices. Every change is written
// into the slot at once; there is no OK or Cancel.
#include <QList>
#include <QStringList>
#include <array>

#include "model/disciplines.h"
#include "model/records.h"
#include "platform/form.h"

class Match;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TKilpSyotto : public Form {
    Q_OBJECT
public:
    TKilpSyotto(Match &match, QWidget *parent);

    // The slot shown and edited (1 to 500); kept between openings.
    int KilpSyottoIndeksi() const { return m_indeksi; }

    void FormShow() override;
    void AlkuunClick();
    // Shows the highest slot that holds a name.
    void ViimeinenClick();
    // Fills the window from slot KilpSyottoIndeksi.
    void NaytaKilpailija();
    void KilpailijaComboBox1Change();
    void KoenappulaClick();
    void KilpaKorjausNappiClick();
    void LopetaSyottoClick();

    QPushButton *UusKilpailijaNappi = nullptr;
    QPushButton *KilpaKorjausNappi = nullptr;
    QPushButton *LopetaSyotto = nullptr;
    QLabel *KilpNumero = nullptr;
    QComboBox *KilpailijaComboBox1 = nullptr;
    QLabel *Seura = nullptr;
    QLabel *Maa = nullptr;
    QLabel *Nimi = nullptr;

protected:

private:
    // One discipline row: the participation box, the class radios in their
    // column order and the gun, model and caliber edits.
    struct Rivi {
        int laji = 0;
        QCheckBox *box = nullptr;
        QButtonGroup *luokat = nullptr;
        QList<QRadioButton *> radiot;
        QStringList luokkaTekstit;
        QLineEdit *ase = nullptr;
        QLineEdit *malli = nullptr;
        QLineEdit *kaliiperi = nullptr;    // nullptr: no caliber field
        bool kaliiperiSeuraa = false;      // the box enables the caliber edit too
    };
    // The "Aggr." pair of the BBP or SBP box: "C" above "P".
    struct AggrPari {
        QButtonGroup *ryhma = nullptr;
        QRadioButton *c = nullptr;
        QRadioButton *p = nullptr;
        Boolean TKilpailija::*cLippu = nullptr;
        Boolean TKilpailija::*pLippu = nullptr;
    };
    enum class AseKentta { Ase, Malli, Kaliiperi };

    void buildLayout();
    QWidget *buildGroup(const char *caption, const QList<int> &lajit, bool aseOtsikot, AggrPari *aggr);
    void buildRow(QGridLayout *grid, int row, int laji, int firstRadioColumn, int firstEditColumn);
    void buildAggr(QGridLayout *grid, int column, const char *ryhma, AggrPari &pari,
                   Boolean TKilpailija::*cLippu, Boolean TKilpailija::*pLippu);

    // The rules of the controls.
    void OsallistuuClick(int laji);
    void LuokkaClick(int laji, const QString &luokka);
    void AseChange(int laji, AseKentta kentta, const QLineEdit *edit);
    void AggrRadioClick(const AggrPari &pari, bool c);

    // The show, with or without the advance past an unused slot.
    void nayta(bool ohitaKayttamaton);
    void naytaRivi(Rivi &rivi);
    void naytaAggr(AggrPari &pari);
    static void setRadio(QButtonGroup *group, QRadioButton *radio, bool checked);

    TKilpailija &kilpailija();

    Match &m_match;
    int m_indeksi = 1;
    std::array<Rivi, LajiCount> m_rivit;
    AggrPari m_bbpAggr;
    AggrPari m_sbpAggr;
};
