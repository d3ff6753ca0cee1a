#pragma once
// The competitor and team records. Their layouts are also the layouts of the
// match files' records: every offset below is checked at compile time.
#include <cstddef>
#include <cstdint>

#include "model/disciplines.h"
#include "platform/fixedtext.h"

static_assert(sizeof(bool) == 1);
// Booleans are one byte, 0 = false, 1 = true. They are kept as bytes so that
// any value read from a file is a valid object; non-zero reads as true.
using Boolean = uint8_t;

struct TKilpailija {
    int32_t Kilpnumero;                 // 0 = slot never used
    FixedText<25> Nimi;                 // empty = free slot
    FixedText<10> Seura;
    FixedText<3> Maa;
    FixedText<10> ID;
    FixedText<3> Sarja;
    Boolean Osallistuu[LajiCount];
    FixedText<6> Luokka[LuokkaLajiCount];
    FixedText<10> Gun[GunFieldCount];   // Ase, Malli[, Kaliiperi] per discipline
    uint8_t Padding[3];
    int32_t Sijoitus[LajiCount];
    int32_t Kana[LajiCount];
    int32_t Sika[LajiCount];
    int32_t Kalkkuna[LajiCount];
    int32_t Passi[LajiCount];
    int32_t Yhteensa[LajiCount];
    FixedText<2> f1[LajiCount];
    FixedText<2> f2[LajiCount];
    FixedText<2> f3[LajiCount];
    FixedText<2> f4[LajiCount];
    FixedText<2> f5[LajiCount];
    Boolean BBPPAggr;
    Boolean BBPCAggr;
    Boolean SBPPAggr;
    Boolean SBPCAggr;

    FixedText<10> &Ase(int d) { return Gun[LajiTieto(d).ase]; }
    FixedText<10> &Malli(int d) { return Gun[LajiTieto(d).malli]; }
    // Only for the nine disciplines whose gun block holds a caliber.
    FixedText<10> &Kaliiperi(int d) { return Gun[LajiTieto(d).kali]; }
    const FixedText<10> &Ase(int d) const { return Gun[LajiTieto(d).ase]; }
    const FixedText<10> &Malli(int d) const { return Gun[LajiTieto(d).malli]; }
    const FixedText<10> &Kaliiperi(int d) const { return Gun[LajiTieto(d).kali]; }
    bool hasKaliiperi(int d) const { return LajiTieto(d).kali >= 0; }

    // Shoot-off mark k (1..5) of discipline d.
    FixedText<2> &f(int k, int d)
    {
        FixedText<2> *const marks[5] = {f1, f2, f3, f4, f5};
        return marks[k - 1][d];
    }
    const FixedText<2> &f(int k, int d) const { return const_cast<TKilpailija *>(this)->f(k, d); }
};

static_assert(sizeof(TKilpailija) == 1532);
static_assert(offsetof(TKilpailija, Kilpnumero) == 0);
static_assert(offsetof(TKilpailija, Nimi) == 4);
static_assert(offsetof(TKilpailija, Seura) == 30);
static_assert(offsetof(TKilpailija, Maa) == 41);
static_assert(offsetof(TKilpailija, ID) == 45);
static_assert(offsetof(TKilpailija, Sarja) == 56);
static_assert(offsetof(TKilpailija, Osallistuu) == 60);
static_assert(offsetof(TKilpailija, Luokka) == 80);
static_assert(offsetof(TKilpailija, Gun) == 206);
static_assert(offsetof(TKilpailija, Padding) == 745);
static_assert(offsetof(TKilpailija, Sijoitus) == 748);
static_assert(offsetof(TKilpailija, Kana) == 828);
static_assert(offsetof(TKilpailija, Sika) == 908);
static_assert(offsetof(TKilpailija, Kalkkuna) == 988);
static_assert(offsetof(TKilpailija, Passi) == 1068);
static_assert(offsetof(TKilpailija, Yhteensa) == 1148);
static_assert(offsetof(TKilpailija, f1) == 1228);
static_assert(offsetof(TKilpailija, f2) == 1288);
static_assert(offsetof(TKilpailija, f3) == 1348);
static_assert(offsetof(TKilpailija, f4) == 1408);
static_assert(offsetof(TKilpailija, f5) == 1468);
static_assert(offsetof(TKilpailija, BBPPAggr) == 1528);
static_assert(offsetof(TKilpailija, BBPCAggr) == 1529);
static_assert(offsetof(TKilpailija, SBPPAggr) == 1530);
static_assert(offsetof(TKilpailija, SBPCAggr) == 1531);

struct TJoukkue {
    int32_t Sijoitus;
    FixedText<10> JoukkNimi;   // team key: name, a blank and the group, cut to 10
    FixedText<5> JLaji;        // "BBP", "SBP", "FP", "SBR", "BBR" or "Stand"
    FixedText<25> JKilpailija1;
    FixedText<25> JKilpailija2;
    FixedText<25> JKilpailija3;
    FixedText<10> JKilpailijaID1;
    FixedText<10> JKilpailijaID2;
    FixedText<10> JKilpailijaID3;
    int32_t Varattu[5];        // Varattu[1..5] in file order

    FixedText<25> &JKilpailija(int m) { return m == 1 ? JKilpailija1 : m == 2 ? JKilpailija2 : JKilpailija3; }
    const FixedText<25> &JKilpailija(int m) const { return const_cast<TJoukkue *>(this)->JKilpailija(m); }
};

static_assert(sizeof(TJoukkue) == 152);
static_assert(offsetof(TJoukkue, JoukkNimi) == 4);
static_assert(offsetof(TJoukkue, JLaji) == 15);
static_assert(offsetof(TJoukkue, JKilpailija1) == 21);
static_assert(offsetof(TJoukkue, JKilpailija2) == 47);
static_assert(offsetof(TJoukkue, JKilpailija3) == 73);
static_assert(offsetof(TJoukkue, JKilpailijaID1) == 99);
static_assert(offsetof(TJoukkue, JKilpailijaID2) == 110);
static_assert(offsetof(TJoukkue, JKilpailijaID3) == 121);
static_assert(offsetof(TJoukkue, Varattu) == 132);

constexpr int MaxKilpailijat = 500;
constexpr int MaxJoukkueet = 100;
