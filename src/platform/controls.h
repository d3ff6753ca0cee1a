#pragma once
// Rules of controls. A rule runs when a control's value changes, by the user
// or from code, and only when it actually changes: setting an edit to the text
// it holds, unchecking a radio button, or setting a picker's text from code
// runs nothing. Every rule runs guarded: an error it raises is shown in the
// error box and ends that rule only.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/errorbox.h"

// Edit: runs rule() after each change of the text.
template <class F>
void OnChange(QLineEdit *edit, F rule)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, Guarded([rule](const QString &) { rule(); }, edit));
}

// Check box: runs rule() when the state changes.
template <class F>
void OnToggle(QCheckBox *box, F rule)
{
    QObject::connect(box, &QCheckBox::toggled, box, Guarded([rule](bool) { rule(); }, box));
}

// Radio button: runs rule() when it becomes checked (never on unchecking).
template <class F>
void OnCheck(QRadioButton *radio, F rule)
{
    QObject::connect(radio, &QRadioButton::toggled, radio, Guarded([rule](bool on) { if (on) rule(); }, radio));
}

// Button: runs rule() on click.
template <class F>
void OnClick(QAbstractButton *button, F rule)
{
    QObject::connect(button, &QAbstractButton::clicked, button, Guarded([rule](bool) { rule(); }, button));
}

// Picker: runs rule() on every pick and every keystroke of the user.
template <class F>
void OnPick(QComboBox *combo, F rule)
{
    QObject::connect(combo, &QComboBox::textActivated, combo, Guarded([rule](const QString &) { rule(); }, combo));
    if (combo->isEditable())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         Guarded([rule](const QString &) { rule(); }, combo));
}

// Sets a picker's text from code without running its rule.
inline void SetPickerText(QComboBox *combo, const QString &text)
{
    const QSignalBlocker block(combo);
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
}

// Sorted lists: the item goes where the list's order puts it (locale order,
// ignoring case).
void AddSorted(QComboBox *combo, const QString &item);
