/*
 * Opens one per-user INI store on first use and reads the support address from it, falling back to
 * a built-in one.
 */
#include "platform/settings.h"

namespace Settings {

QSettings &store()
{
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ostrala"),
                              QStringLiteral("Ostralaine"));
    return settings;
}

QString supportEmail()
{
    return store().value(QStringLiteral("support/email"), QStringLiteral("tulospalvelu@ostrala.fi")).toString();
}

} // namespace Settings
