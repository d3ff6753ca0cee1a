#pragma once
// "Export to database": connects to the online results database, shows the
// rows of the check query and sends the discipline standings of the ticked
// groups into table Kilpailut. The window keeps its state (connection, grid,
// memo, ticks) between openings; closing it does not disconnect.
#include <array>

#include "platform/form.h"
#include "upload/lahetys.h"
#include "upload/tulosyhteys.h"

class Match;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TDatabase : public Form {
    Q_OBJECT
public:
    TDatabase(Match &match, QWidget *parent);
    ~TDatabase() override;

    void ConnectButton1Click();
    void DisconnectButtonClick();
    void LahetysButtonClick();

    bool connected() const { return m_yhteys.auki(); }
    TulosYhteys &yhteys() { return m_yhteys; }

    QTableWidget *DBGrid1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    std::array<QLabel *, 6> Labels{};
    QWidget *Panel1 = nullptr;
    std::array<QCheckBox *, LahetysRyhmia> RyhmaLaatikot{}; // FPCheckBox1 ... APCheckBox1
    QPushButton *ConnectButton1 = nullptr;
    QPushButton *DisconnectButton = nullptr;
    QPushButton *LahetysButton = nullptr;

private:
    void naytaTarkistus(const TarkistusRivit &rivit);
    void tyhjennaRuudukko();

    Match &m_match;
    TulosYhteys m_yhteys;
    bool m_tarkistusAktiivinen = false;
};
