// The main window's File > Export command.
#include "mainwindow/form1.h"
#include "matchfiles/matchfiles.h"
#include "model/match.h"
#include "output/export.h"
#include "platform/dialogs.h"

void TForm1::Export1Click()
{
    if (LaskeKilpailijat(m_match) == 0) {
        Dialogs::information(this, QStringLiteral("There is nothing much to save."));
        return;
    }
    const QString name = Dialogs::getSaveFileName(
        this, {QStringLiteral("Export file"), QStringLiteral("csv files (*.csv)"), QStringLiteral("csv"), QString(),
               QStringLiteral("SaveDialog1"), false});
    if (name.isEmpty())
        return;
    // The export files cannot be loaded back: the unsaved-changes flag stays.
    VieTulokset(m_match, MatchBaseName(name));
}
