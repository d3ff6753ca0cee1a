#pragma once
// A window of the program: created once at start, kept for the run, shown
// modally or modelessly, never created again.
#include <QDialog>

class Form : public QDialog {
    Q_OBJECT
public:
    Form(QWidget *parent, const QString &objectName, const QString &caption);

    // Shows the window modally and returns its result. A window that is open
    // modelessly cannot be shown modally: EInvalidOperation.
    int showModal();
    void showModeless();
    bool isShownModally() const { return m_modal; }

private:
    bool m_modal = false;
};
