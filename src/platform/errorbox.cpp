#include "platform/errorbox.h"

#include "platform/dialogs.h"
#include "platform/errors.h"

void ShowError(const std::exception &e, QWidget *parent)
{
    if (const auto *o = dynamic_cast<const EOstralaError *>(&e))
        Dialogs::error(parent, o->message());
    else
        Dialogs::error(parent, QString::fromLocal8Bit(e.what()));
}

void ShowUnknownError(QWidget *parent) { Dialogs::error(parent, QStringLiteral("Unknown error")); }

OstralaApplication::OstralaApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The application title. It is not set as the display name, which the
    // window systems would add to every window's caption.
    setApplicationName(QStringLiteral("Ostralaine"));
    setOrganizationName(QStringLiteral("Ostrala"));
}

bool OstralaApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
