/*
 * Keeps the name pickers given by NimiListat in step with the register. A rename takes two calls,
 * first removing the old name and then adding the new one.
 */
#include "entry/kilpnimilistat.h"

#include <QComboBox>
#include <QList>
#include <QSignalBlocker>

#include "mainwindow/forms.h"
#include "platform/controls.h"

void LisaaNimiListoihin(const QString &nimi)
{
    for (QComboBox *c : NimiListat())
        AddSorted(c, nimi);
}

void PoistaNimiListoista(const QString &nimi)
{
    for (QComboBox *c : NimiListat()) {
        // The exact, case-sensitive match keeps "Aho" from removing "AHO" or "Ahonen". A list
        // without the name is skipped.
        const int i = c->findText(nimi, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0)
            continue;
        // The picker's own text stays as it is; only the list changes.
        const QSignalBlocker block(c);
        // Removing the current item would change the text in an editable picker, so it is saved
        // first and put back afterwards, with signals blocked so that no handler sees the change.
        const QString text = c->isEditable() ? c->currentText() : QString();
        c->removeItem(i);
        if (c->isEditable())
            c->setEditText(text);
    }
}
