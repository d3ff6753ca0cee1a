/*
 * Builds the login dialog from a copy of the connection settings and gives the result back in two
 * separate calls, one for the settings and one for the password. The constructor fills the boxes
 * and connects the TLS check box and the CA file box to naytaSalaus(), so the warning label
 * follows each change of either. asetukset() lays the typed values over the copy in m_alku and can
 * be called repeatedly. otaSalasana() empties its box, so a second call returns an empty text
 * unless something was typed in between.
 */
#include "upload/tietokantakirjautuminen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/dialogs.h"

namespace {
// Sets the object name, by which findChild() can look the widget up, and the accessible name that
// assistive tools read. Handing back the same pointer lets a widget be created, named and stored
// in one expression.
template <class W>
W *named(W *w, const char *name, const QString &accessible)
{
    w->setObjectName(QLatin1String(name));
    w->setAccessibleName(accessible);
    return w;
}
} // namespace

TTietokantaKirjautuminen::TTietokantaKirjautuminen(const YhteysAsetukset &a, QWidget *parent)
    : QDialog(parent), m_alku(a)
{
    setObjectName(QStringLiteral("DatabaseLogin"));
    setWindowTitle(QStringLiteral("Database Login"));
    setAccessibleName(QStringLiteral("Database Login"));

    HostEdit = named(new QLineEdit(a.host, this), "HostEdit", QStringLiteral("Host"));
    PortEdit = named(new QSpinBox(this), "PortEdit", QStringLiteral("Port"));
    // The range has to come before the value: a new QSpinBox accepts 0 to 99, so a port of 3306
    // set first would be cut down to 99.
    PortEdit->setRange(1, 65535);
    PortEdit->setValue(a.port);
    DatabaseEdit = named(new QLineEdit(a.database, this), "DatabaseEdit", QStringLiteral("Database"));
    UserNameEdit = named(new QLineEdit(a.user, this), "UserNameEdit", QStringLiteral("User Name"));
    // Starts empty whatever the settings hold, because YhteysAsetukset has no password field to
    // fill it from.
    PasswordEdit = named(new QLineEdit(this), "PasswordEdit", QStringLiteral("Password"));
    PasswordEdit->setEchoMode(QLineEdit::Password);
    TlsCheckBox = named(new QCheckBox(QStringLiteral("Encrypted connection (TLS), server certificate checked"), this),
                        "TlsCheckBox", QStringLiteral("Encrypted connection (TLS), server certificate checked"));
    TlsCheckBox->setChecked(a.tls);
    CaFileEdit = named(new QLineEdit(a.caFile, this), "CaFileEdit", QStringLiteral("CA certificates file"));
    CaFileEdit->setPlaceholderText(QStringLiteral("the system's certificates"));
    EncryptionLabel = named(new QLabel(this), "EncryptionLabel", QStringLiteral("Encryption"));
    EncryptionLabel->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Host"), HostEdit);
    form->addRow(QStringLiteral("Port"), PortEdit);
    form->addRow(QStringLiteral("Database"), DatabaseEdit);
    form->addRow(QStringLiteral("User Name"), UserNameEdit);
    form->addRow(QStringLiteral("Password"), PasswordEdit);
    form->addRow(TlsCheckBox);
    CaFileButton = named(new QPushButton(QStringLiteral("Browse..."), this), "CaFileButton",
                         QStringLiteral("Browse..."));
    // Push buttons in a QDialog are auto-default unless told otherwise, so without this Enter
    // could open the file dialog instead of pressing OK.
    CaFileButton->setAutoDefault(false);
    auto *caRow = new QHBoxLayout;
    caRow->addWidget(CaFileEdit);
    caRow->addWidget(CaFileButton);
    form->addRow(QStringLiteral("CA certificates file"), caRow);
    connect(CaFileButton, &QPushButton::clicked, this, [this] {
        const QString file = Dialogs::getOpenFileName(
            this, {QStringLiteral("CA certificates file"),
                   QStringLiteral("Certificates (*.pem *.crt *.cer);;All Files (*)"), QString(), CaFileEdit->text()});
        // An empty result leaves the path that is already in the box. A chosen file changes the
        // text, and textChanged then refreshes the label.
        if (!file.isEmpty())
            CaFileEdit->setText(file);
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    named(ok, "OKButton", QStringLiteral("OK"));
    named(buttons->button(QDialogButtonBox::Cancel), "CancelButton", QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(EncryptionLabel);
    layout->addWidget(buttons);

    // The boxes were filled before these connections existed, so no signal has set the label yet;
    // the direct call below gives it its first text.
    connect(TlsCheckBox, &QCheckBox::toggled, this, [this] { naytaSalaus(); });
    connect(CaFileEdit, &QLineEdit::textChanged, this, [this] { naytaSalaus(); });
    naytaSalaus();
    PasswordEdit->setFocus();
}

// Brings the CA controls and the label in line with the check box. The CA box is disabled but not
// cleared when TLS is off, so its path is back in use when the box is ticked again.
void TTietokantaKirjautuminen::naytaSalaus()
{
    CaFileEdit->setEnabled(TlsCheckBox->isChecked());
    CaFileButton->setEnabled(TlsCheckBox->isChecked());
    if (!TlsCheckBox->isChecked()) {
        EncryptionLabel->setText(QStringLiteral("The connection will NOT be encrypted: the password and the results "
                                                "travel in clear text."));
        return;
    }
    // Trimmed in the same way as in asetukset(), so a box of blanks counts as empty here and the
    // label names the system's certificates.
    const QString ca = CaFileEdit->text().trimmed();
    EncryptionLabel->setText(
        ca.isEmpty() ? QStringLiteral("The connection will be encrypted and the server's certificate checked "
                                      "against the system's certificates.")
                     : QStringLiteral("The connection will be encrypted and the server's certificate checked "
                                      "against %1.").arg(ca));
}

YhteysAsetukset TTietokantaKirjautuminen::asetukset() const
{
    // Starting from the copy means that a box which may be left blank falls back to the value the
    // dialog was opened with.
    YhteysAsetukset a = m_alku;
    a.host = HostEdit->text().trimmed();
    a.port = PortEdit->value();
    // A blank database box keeps the old name. A blank host has no such fallback: it is returned
    // empty, and TulosYhteys::avaa() refuses it with an error.
    if (!DatabaseEdit->text().trimmed().isEmpty())
        a.database = DatabaseEdit->text().trimmed();
    const QString user = UserNameEdit->text();
    if (!user.isEmpty())
        a.user = user;
    a.tls = TlsCheckBox->isChecked();
    // Returned even with TLS off, so turning encryption off does not lose the path; avaa() looks
    // at it only when tls is set.
    a.caFile = CaFileEdit->text().trimmed();
    return a;
}

QString TTietokantaKirjautuminen::otaSalasana()
{
    // The text has to be taken out before clear(), since afterwards this return value is what the
    // caller has left of it.
    const QString p = PasswordEdit->text();
    PasswordEdit->clear();
    return p;
}
