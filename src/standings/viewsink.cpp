/*
 * Sorts recorded rows by caption; the stable sort keeps rows with equal captions in insertion
 * order.
 */
#include "standings/viewsink.h"

#include <algorithm>

void RecordingSink::sortByFirstColumn(const QString &view, const TextCompare &cmp)
{
    auto &rows = views[view];
    std::stable_sort(rows.begin(), rows.end(), [&](const ViewRow &a, const ViewRow &b) {
        return cmp(a.value(0), b.value(0)) < 0;
    });
}
