#pragma once
// Helpers shared by the tests.
#include <QString>
#include <memory>

#include "model/match.h"

// A fresh, reset match on the heap (it is large).
inline std::unique_ptr<Match> NewMatch()
{
    auto m = std::make_unique<Match>();
    m->TyhjennaKilpRekisteri();
    return m;
}

// Puts a named competitor into a slot with the next competitor number.
inline TKilpailija &AddCompetitor(Match &m, int slot, const QString &name)
{
    TKilpailija &k = m.kilpailija(slot);
    k.Kilpnumero = ++m.KilpnumeroLaskuri;
    k.Nimi.set(name);
    return k;
}

// Enters a competitor in discipline d with the four counts; the total is their sum.
inline void SetResult(TKilpailija &k, int d, int kana, int sika, int kalkkuna, int passi)
{
    k.Osallistuu[d] = 1;
    k.Kana[d] = kana;
    k.Sika[d] = sika;
    k.Kalkkuna[d] = kalkkuna;
    k.Passi[d] = passi;
    k.Yhteensa[d] = kana + sika + kalkkuna + passi;
}
