#pragma once
// A window of the program: created once at start, kept for the run, shown
// modally or modelessly, never created again.
#include <QDialog>

class QAbstractButton;

class Form : public QDialog {
    Q_OBJECT
public:
    Form(QWidget *parent, const QString &objectName, const QString &caption);

    // Shows the window modally and returns its result. A window that is open
    // modelessly cannot be shown modally: EInvalidOperation.
    int showModal();
    void showModeless();
    bool isShownModally() const { return m_modal; }

    // Runs when the window is shown (not when it is only brought to the front).
    virtual void FormShow() {}
    // Runs after FormShow, when the shown window becomes the active one.
    virtual void FormActivate() {}

protected:
    enum class Centre { Never, FirstShow, EveryShow };
    void setCentreOnScreen(Centre when) { m_centre = when; }
    // The Esc key presses this button; with none, Esc closes the window
    // (rejects it) unless ignoreEscape() was called.
    void setEscapeButton(QAbstractButton *button) { m_escape = button; }
    void ignoreEscape() { m_ignoreEscape = true; }

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void centreOnScreen();

    bool m_modal = false;
    Centre m_centre = Centre::Never;
    bool m_centred = false;
    QAbstractButton *m_escape = nullptr;
    bool m_ignoreEscape = false;
};
