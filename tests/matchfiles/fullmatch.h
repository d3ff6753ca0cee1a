#pragma once
// A match with every competitor slot to 499 and every team slot in use, each
// record's bytes filled from a fixed pseudo-random sequence (the bytes after
// the texts included), as the round trip and the benchmark need them.
#include <QDate>
#include <cstring>
#include <memory>

#include "common/fixtures.h"

namespace fullmatch {

struct Bytes {
    uint32_t state;
    uint8_t next()
    {
        state = state * 1664525u + 1013904223u;
        return uint8_t(state >> 24);
    }
    void fill(void *p, size_t n)
    {
        auto *b = static_cast<uint8_t *>(p);
        for (size_t i = 0; i < n; ++i)
            b[i] = next();
    }
};

template <int N>
void fitLength(FixedText<N> &t, Bytes &rnd)
{
    t.len = uint8_t(rnd.next() % (N + 1));
}
template <int N, size_t K>
void fitLength(FixedText<N> (&ts)[K], Bytes &rnd)
{
    for (auto &t : ts)
        fitLength(t, rnd);
}

inline std::unique_ptr<Match> FullMatch(uint32_t seed = 1)
{
    auto m = NewMatch();
    Bytes rnd{seed};
    for (int s = 1; s < MaxKilpailijat; ++s) {
        TKilpailija &k = m->kilpailija(s);
        rnd.fill(&k, sizeof k);
        fitLength(k.Nimi, rnd);
        if (k.Nimi.len == 0)
            k.Nimi.len = 1;
        fitLength(k.Seura, rnd);
        fitLength(k.Maa, rnd);
        fitLength(k.ID, rnd);
        fitLength(k.Sarja, rnd);
        fitLength(k.Luokka, rnd);
        fitLength(k.Gun, rnd);
        fitLength(k.f1, rnd);
        fitLength(k.f2, rnd);
        fitLength(k.f3, rnd);
        fitLength(k.f4, rnd);
        fitLength(k.f5, rnd);
        std::memset(k.Padding, 0, sizeof k.Padding); // never read back
    }
    for (int s = 1; s <= MaxJoukkueet; ++s) {
        TJoukkue &j = m->joukkue(s);
        rnd.fill(&j, sizeof j);
        fitLength(j.JoukkNimi, rnd);
        fitLength(j.JLaji, rnd);
        fitLength(j.JKilpailija1, rnd);
        fitLength(j.JKilpailija2, rnd);
        fitLength(j.JKilpailija3, rnd);
        // The member IDs are never written in the register.
        const FixedText<10> empty;
        j.JKilpailijaID1 = empty;
        j.JKilpailijaID2 = empty;
        j.JKilpailijaID3 = empty;
    }
    m->JSeura = QStringLiteral("HäMAS");
    m->Paikka = QStringLiteral("Hämeenlinna");
    m->KilpJohtaja = QStringLiteral("Öljynen Åke");
    m->Taso = QStringLiteral("SM");
    m->Ennatyskelpoinen = true;
    m->Alkupvm = QDate(2012, 3, 5);
    m->LoppuPvm = QDate(2012, 3, 6);
    m->KilpnumeroLaskuri = 612;
    m->Mukana = {true, false, true, false, true};
    m->Shots = {40, 60, 80, 40, 60};
    return m;
}

} // namespace fullmatch
