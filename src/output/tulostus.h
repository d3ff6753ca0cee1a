#pragma once
#include <QDateTime>
#include <array>
#include <functional>

#include "output/reportsections.h"
#include "platform/form.h"

class Match;
class QCheckBox;
class QPushButton;
class TBaseReport;
class TRvSystem;

// "Print": the user ticks the standings lists of the report and prints it.
// The ticks stay for the run.
class TTulostus : public Form {
    Q_OBJECT
public:
    TTulostus(Match &match, QWidget *parent);

    QPushButton *ValitsekaikkiButton1;
    QPushButton *PoistavalinnatButton1;
    QPushButton *TulostaButton1;
    QPushButton *LopetaButton2;
    TRvSystem *RvSystem1;

    // The check box of report section numero (1..33).
    QCheckBox *valinta(int numero) const { return m_valinnat[size_t(numero - 1)]; }

    // The clock of the page header (tests set their own).
    std::function<QDateTime()> Kello = [] { return QDateTime::currentDateTime(); };

    void LopetaButton2Click();
    void TulostaButton1Click();
    void RvSystemPrint(TBaseReport &report);
    void RvSystem1PrintHeader(TBaseReport &report);
    void ValitsekaikkiButton1Click();
    void PoistavalinnatButton1Click();
    void Tulosta(TBaseReport &report);

private:
    void asetaValinnat(bool checked);

    Match &m_match;
    std::array<QCheckBox *, TulosteOsioCount> m_valinnat{};
};
