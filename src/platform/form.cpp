#include "platform/form.h"

#include "platform/dialogs.h"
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
