/*
 * Inserts an item into a sorted combo box by binary search, with the box's signals blocked.
 */
#include "platform/controls.h"

#include "platform/localecompare.h"

void AddSorted(QComboBox *combo, const QString &item)
{
    const QSignalBlocker block(combo);
    const QString text = combo->isEditable() ? combo->currentText() : QString();
    int lo = 0, hi = combo->count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // Equal items push lo past them, so a duplicate lands after those already there.
        if (LocaleCompareText(combo->itemText(mid), item) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    combo->insertItem(lo, item);
    if (combo->isEditable())
        combo->setEditText(text);
}
