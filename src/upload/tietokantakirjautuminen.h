#pragma once
// "Database Login": asked at every connect. It shows the connection settings
// (host, port, database, user name, encryption and CA file), which the user may
// change, and asks for the password, which is never kept.
#include <QDialog>

#include "upload/tulosyhteys.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TTietokantaKirjautuminen : public QDialog {
    Q_OBJECT
public:
    TTietokantaKirjautuminen(const YhteysAsetukset &asetukset, QWidget *parent);

    // The settings as typed; an empty user name box means the configured one.
    YhteysAsetukset asetukset() const;
    // The typed password; the box is emptied.
    QString otaSalasana();

    QLineEdit *HostEdit = nullptr;
    QSpinBox *PortEdit = nullptr;
    QLineEdit *DatabaseEdit = nullptr;
    QLineEdit *UserNameEdit = nullptr;
    QLineEdit *PasswordEdit = nullptr;
    QCheckBox *TlsCheckBox = nullptr;
    QLineEdit *CaFileEdit = nullptr;
    QPushButton *CaFileButton = nullptr; // "Browse..."
    QLabel *EncryptionLabel = nullptr;

private:
    void naytaSalaus();

    YhteysAsetukset m_alku;
};
