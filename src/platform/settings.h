#pragma once
// The program's few settings, kept in one QSettings store of the user. No
// password is ever kept here.
#include <QSettings>
#include <QString>

namespace Settings {
// The address of the information message and of the upload window.
QString supportEmail();
QSettings &store();
} // namespace Settings
