#pragma once
// The ranking order of the discipline standings, shared by the sort, the
// position numbering, the print, the export and the upload.
#include "model/standingsrecords.h"

// True when entry b ranks ahead of entry a: a higher total; at equal totals
// with both first shoot-off marks empty, more rams, then turkeys, then pigs
// (chickens never decide); otherwise the first differing mark of f1..f5, the
// greater in byte order.
inline bool RanksAhead(const TLajiKilpailija &b, const TLajiKilpailija &a)
{
    if (b.Yhteensa != a.Yhteensa)
        return b.Yhteensa > a.Yhteensa;
    if (b.f1.isEmpty() && a.f1.isEmpty()) {
        if (b.Passi != a.Passi)
            return b.Passi > a.Passi;
        if (b.Kalkkuna != a.Kalkkuna)
            return b.Kalkkuna > a.Kalkkuna;
        return b.Sika > a.Sika;
    }
    for (int k = 1; k <= 5; ++k) {
        const int c = compareBytes(b.f(k), a.f(k));
        if (c != 0)
            return c > 0;
    }
    return false;
}

// Neither ranks ahead of the other.
inline bool Tied(const TLajiKilpailija &a, const TLajiKilpailija &b)
{
    return !RanksAhead(a, b) && !RanksAhead(b, a);
}

// The shared-position rule: a listed entry is separated from its direct
// successor in the ranked table when it ranks ahead of it, or when both have
// the same total but different classes. A row that is not separated from the
// next one shares its position with it.
inline bool Separated(const TLajiKilpailija &e, const TLajiKilpailija &next)
{
    return RanksAhead(e, next) || (e.Yhteensa == next.Yhteensa && !(e.Luokka == next.Luokka));
}
