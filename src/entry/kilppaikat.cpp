/*
 * Scans the competitor names from slot 1 upwards in a plain loop, so the lowest matching slot
 * wins, and as no scan covers slot 0, a returned 0 can mean "none".
 */
#include "entry/kilppaikat.h"

#include "model/match.h"

int VapaaKilpailijaPaikka(const Match &match)
{
    for (int s = 1; s < MaxKilpailijat; ++s)
        if (match.kilpailija(s).Nimi.isEmpty())
            return s;
    return 0;
}

bool NimiRekisterissa(const Match &match, const QString &nimi)
{
    for (int s = 1; s < MaxKilpailijat; ++s)
        if (match.kilpailija(s).Nimi.equals(nimi))
            return true;
    return false;
}

int NimenPaikka(const Match &match, const QString &nimi)
{
    for (int s = 1; s <= MaxKilpailijat; ++s)
        if (match.kilpailija(s).Nimi.equals(nimi))
            return s;
    return 0;
}
