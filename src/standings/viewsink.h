#pragma once
// Where the recompute puts the rows of the main window's list views. The main
// window fills its views through it; tests and benchmarks record the rows.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

// A row: its first cell is the caption (first column), the others the
// sub-items. A header row has one cell.
using ViewRow = QStringList;
using TextCompare = std::function<int(const QString &, const QString &)>;

class ViewSink {
public:
    virtual ~ViewSink() = default;
    // Removes every row of the view.
    virtual void clear(const QString &view) = 0;
    virtual void addRow(const QString &view, const ViewRow &row) = 0;
    // Sorts the rows of the view by their first column with cmp.
    virtual void sortByFirstColumn(const QString &view, const TextCompare &cmp) = 0;
    // False when the sink throws rows away: the lists then skip building them.
    virtual bool keepsRows() const { return true; }
};

// Keeps the rows in memory.
class RecordingSink : public ViewSink {
public:
    std::map<QString, std::vector<ViewRow>> views;

    void clear(const QString &view) override { views[view].clear(); }
    void addRow(const QString &view, const ViewRow &row) override { views[view].push_back(row); }
    void sortByFirstColumn(const QString &view, const TextCompare &cmp) override;
    const std::vector<ViewRow> &rows(const QString &view) { return views[view]; }
};

// Throws the rows away (table rebuilds without views).
class NullSink : public ViewSink {
public:
    void clear(const QString &) override {}
    void addRow(const QString &, const ViewRow &) override {}
    void sortByFirstColumn(const QString &, const TextCompare &) override {}
    bool keepsRows() const override { return false; }
};
