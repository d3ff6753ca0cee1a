#pragma once
// Automatic class bands: the class an entry without a class ("Eiluok") gets
// from its total.
#include <cstdint>

struct LuokkaBandi {
    uint32_t alku, loppu;   // inclusive range of totals
    const char *luokka;     // "B", "A", "Master" or "Int"
};

// The bands of one table, in the order they are tried (B, A, Master, Int).
struct LuokkaBandiTaulu {
    LuokkaBandi bandit[4];
    int maara;
};

// The band table of discipline d; BBPC and BBPP choose theirs by the BBP shots
// (40, 60 or 80). Null when there is none: other shots in BBPC and BBPP, and
// the air disciplines.
const LuokkaBandiTaulu *LuokkaBandit(int d, int32_t bbpShots);

// The class of a total in discipline d, or null when no band holds it. The
// total is compared as an unsigned number, so a negative total falls in none.
const char *BandiLuokka(int d, int32_t bbpShots, int32_t yhteensa);
