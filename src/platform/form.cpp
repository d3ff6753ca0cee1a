/*
 * Gives the program's windows their shared behaviour for modal and modeless showing, centring,
 * show hooks and the Esc key. Modal runs go through Dialogs::exec, so a script can drive them. A
 * show made by the program ends in showEvent, which centres the window before it runs FormShow and
 * then FormActivate.
 */
#include "platform/form.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/dialogs.h"
#include "platform/errorbox.h"
#include "platform/errors.h"

Form::Form(QWidget *parent, const QString &objectName, const QString &caption) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(false);
}

int Form::showModal()
{
    if (isVisible())
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    m_modal = true;
    // The destructor clears the flag when the modal run throws as well as on a normal return.
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_modal};
    return Dialogs::exec(this);
}

void Form::showModeless()
{
    show();
    raise();
    activateWindow();
}

void Form::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // must not run the hooks again.
    if (event->spontaneous())
        return;
    if (m_centre == Centre::EveryShow || (m_centre == Centre::FirstShow && !m_centred)) {
        centreOnScreen();
        m_centred = true;
    }
    // Guarded separately, so an error in FormShow does not keep FormActivate from running.
    RunGuarded([this] { FormShow(); }, this);
    RunGuarded([this] { FormActivate(); }, this);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_escape) {
            m_escape->click();
            return;
        }
        if (m_ignoreEscape) {
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
