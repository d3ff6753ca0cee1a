// The main window's load and save commands.
#include <QListWidget>

#include "entry/kilpsyotto.h"
#include "entry/tulostenlisays.h"
#include "mainwindow/form1.h"
#include "mainwindow/forms.h"
#include "mainwindow/kilpperustiedot.h"
#include "matchfiles/matchfiles.h"
#include "model/match.h"
#include "platform/dialogs.h"

namespace {
// OpenDialog1 offers the name picked last time again.
const char *const OpenDialogFileName = "OpenDialog1.FileName";

QStringList summaryLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}
} // namespace

void TForm1::SaveFileClick()
{
    if (LaskeKilpailijat(m_match) == 0)
        Dialogs::information(this, QStringLiteral("Eipä ole montaa tulosta tallennettavana."));
    // An existing match is replaced without a question.
    const QString name = Dialogs::getSaveFileName(
        this, {QStringLiteral("Talleta tiedosto"), QStringLiteral("Siluetti Tiedostot (*.vkt);;Text (*.txt);;Any (*)"),
               QStringLiteral("vkt"), QString(), QStringLiteral("SaveDialog1"), false});
    if (name.isEmpty())
        return; // nothing saved: the unsaved changes stay unsaved
    SaveMatchFiles(m_match, name, summaryLines(Kilpailijalista));
    m_match.Tallentamatta = false;
}

void TForm1::LoadFileClick()
{
    const QString name = Dialogs::getOpenFileName(
        this, {QStringLiteral("Lataa tiedosto"), QStringLiteral("Siluetti Tiedostot (*.vkt);;Kaikki Tiedostot (*)"),
               QString(), property(OpenDialogFileName).toString(), QStringLiteral("OpenDialog1")});
    if (!name.isEmpty()) {
        setProperty(OpenDialogFileName, name);
        // Nothing changes unless all four files read.
        const QStringList lines = LoadMatchFiles(m_match, name, m_match.VanhaVersio);
        Kilpailijalista->clear();
        Kilpailijalista->addItems(lines);
        if (KilpPerustiedot)
            KilpPerustiedot->NaytaPaivatJaTaso();
        TaytakilpailijaCombo1();
        // The competitor and results windows may be open beside the main
        // window: they show the loaded match from its start, as when opened
        // again, so that an edit never lands in a slot the window did not show.
        if (KilpSyotto && KilpSyotto->isVisible())
            KilpSyotto->AlkuunClick();
        if (TulostenLisays && TulostenLisays->isVisible())
            TulostenLisays->FormShow();
        m_match.Tallentamatta = false;
    }
    UpdateClick();
}
