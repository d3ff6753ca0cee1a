/*
 * Gives the match registers their starting state, empties the competitor register again on demand,
 * and holds the program's single match.
 */
#include "model/match.h"

#include <cstring>
#include <memory>

Match::Match()
{
    // Zeroes whole records, padding included, because the save writes them byte for byte as memory
    // holds them.
    std::memset(static_cast<void *>(KilpRekisteri.data()), 0, sizeof(KilpRekisteri));
    std::memset(static_cast<void *>(JoukkueRekisteri.data()), 0, sizeof(JoukkueRekisteri));
}

void Match::TyhjennaKilpRekisteri()
{
    // Shared by all 500 x 18 class fields, which restart as "Int" rather than empty.
    static const QByteArray Int("Int");
    KilpnumeroLaskuri = 0;
    for (int s = 1; s <= MaxKilpailijat; ++s) {
        TKilpailija &k = kilpailija(s);
        k.Kilpnumero = 0;
        k.Nimi.clear();
        k.Seura.clear();
        k.Maa.clear();
        for (int d = 0; d < LajiCount; ++d) {
            k.Osallistuu[d] = 0;
            k.Sijoitus[d] = 0;
            k.Kana[d] = 0;
            k.Sika[d] = 0;
            k.Kalkkuna[d] = 0;
            k.Passi[d] = 0;
            k.Yhteensa[d] = 0;
            for (int m = 1; m <= 5; ++m)
                k.f(m, d).clear();
        }
        for (int d = 0; d < LuokkaLajiCount; ++d)
            k.Luokka[d].setBytes(Int);
        for (auto &g : k.Gun)
            g.clear();
        k.BBPPAggr = 1;
        k.BBPCAggr = 0;
        k.SBPPAggr = 1;
        k.SBPCAggr = 0;
    }
}

// Created at the first call. The competitor register alone takes 501 x 1532 = 767532 bytes.
Match &CurrentMatch()
{
    static const std::unique_ptr<Match> match = std::make_unique<Match>();
    return *match;
}
