// The main window's File > Export command.
#include "mainwindow/form1.h"
#include "model/match.h"
#include "output/export.h"
#include "platform/dialogs.h"

namespace {
// The highest slot 1..499 holding a name, 0 when none.
int countToExport(const Match &m)
{
    for (int s = MaxKilpailijat - 1; s >= 1; --s)
        if (!m.kilpailija(s).Nimi.isEmpty())
            return s;
    return 0;
}
} // namespace

void TForm1::Export1Click()
{
    if (countToExport(m_match) == 0) {
        Dialogs::information(this, QStringLiteral("There is nothing much to save."));
        return;
    }
    const QString name = Dialogs::getSaveFileName(
        this, {QStringLiteral("Export file"), QStringLiteral("csv files (*.csv)"), QStringLiteral("csv"), QString()});
    if (name.isEmpty())
        return;
    // The export files cannot be loaded back: the unsaved-changes flag stays.
    VieTulokset(m_match, name.size() < 4 ? name : name.left(name.size() - 4));
}
