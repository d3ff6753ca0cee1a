/*
 * Composes the rows of the competitor view and the lines of the match summary, and sends them to a
 * ViewSink without knowing what displays them. Both updates clear their view first and rebuild it
 * from the match, so they can be repeated after any change. Sorting works on the rows already in
 * the view and leaves the match's slots alone.
 */
#include "mainwindow/registerrows.h"

#include "platform/localecompare.h"
#include "platform/shortdate.h"

namespace {
const QString KilpailijaView = QStringLiteral("KilpailijaView");
const QString Kilpailijalista = QStringLiteral("Kilpailijalista");

// Must name every discipline: if LajiCount grows without a new entry here, the tail is filled with
// the zero value and that discipline is repeated.
constexpr TLaji SanaJarjestys[LajiCount] = {BBPR, BBPC, BBPP, BBPS, BBPU,  FPP,    FPPAS,  SBPR, SBPC, SBPP,
                                            SBPS, SBPU, SBRS, SBRL, SBRSOS, SBRLOS, BBRS, BBRH, APP,  ARP};
} // namespace

QString LajitTeksti(const TKilpailija &k)
{
    QString text;
    for (TLaji d : SanaJarjestys)
        if (k.Osallistuu[d])
            text += LajiKoodi(d) + u' ';
    return text;
}

void UpdateKilpailijaruutu(Match &match, ViewSink &sink)
{
    sink.clear(KilpailijaView);
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        const TKilpailija &k = match.kilpailija(s);
        // Free slots can lie between used ones, so the loop goes on instead of stopping.
        if (k.Kilpnumero == 0)
            continue;
        // The name has to stay the first cell, since SorttaaKilpailijaViewi sorts by the first
        // column.
        sink.addRow(KilpailijaView, {k.Nimi.text(), k.ID.text(), k.Seura.text(), k.Maa.text(), LajitTeksti(k)});
    }
}

int VertaaKilpailijaViewi(const QString &nimi1, const QString &nimi2) { return LocaleCompare(nimi1, nimi2); }

void SorttaaKilpailijaViewi(ViewSink &sink) { sink.sortByFirstColumn(KilpailijaView, VertaaKilpailijaViewi); }

void UpdateKilpailunTiedot(Match &match, ViewSink &sink)
{
    sink.clear(Kilpailijalista);
    QString date = QStringLiteral("Date: ") + DateToStr(match.Alkupvm) + QStringLiteral(" - ") + DateToStr(match.LoppuPvm);
    if (match.VanhaVersio)
        date += QStringLiteral(" real date-->") + match.PvmTeksti;
    // SaveFileClick reads these lines back from the list and saves them as the summary file, so a
    // change of wording also changes that file.
    const QString lines[] = {
        QStringLiteral("Club: ") + match.JSeura,
        QStringLiteral("Place: ") + match.Paikka,
        date,
        QStringLiteral("Match Director: ") + match.KilpJohtaja,
        match.Ennatyskelpoinen ? QStringLiteral("Kilpailut ovat ennätyskelpoiset ")
                               : QStringLiteral("Kilpailut eivät ole ennätyskelpoiset "),
    };
    for (const QString &line : lines)
        sink.addRow(Kilpailijalista, {line});
}
