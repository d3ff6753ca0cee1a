#pragma once
// The ranked entries of the discipline, aggregate and team standings. They live
// in memory only; tables are numbered from 1 (element 0 is never used) and their
// last element is the exchange space of the sort.
#include <QString>
#include <array>
#include <cstdint>

#include "model/records.h"

// One ranked entry of a discipline. The air disciplines (TAPPKilpailija,
// TARPKilpailija) use the same record; their Luokka and Kaliiperi stay empty.
struct TLajiKilpailija {
    int32_t Sijoitus = 0;
    int32_t Kilpnumero = 0;
    FixedText<25> Nimi;
    FixedText<10> Seura;
    FixedText<10> ID;
    FixedText<3> Sarja;
    FixedText<6> Luokka;
    int32_t Kana = 0, Sika = 0, Kalkkuna = 0, Passi = 0, Yhteensa = 0;
    FixedText<10> Ase, Malli, Kaliiperi;
    FixedText<2> f1, f2, f3, f4, f5;

    FixedText<2> &f(int k) { FixedText<2> *m[5] = {&f1, &f2, &f3, &f4, &f5}; return *m[k - 1]; }
    const FixedText<2> &f(int k) const { return const_cast<TLajiKilpailija *>(this)->f(k); }
};
using TAPPKilpailija = TLajiKilpailija;
using TARPKilpailija = TLajiKilpailija;
using TLajiLista = std::array<TLajiKilpailija, MaxKilpailijat + 1>;

enum class TAggr : int { BBP, FP, SBP, Standing, SBR, SBROS, BBR };
constexpr int AggrCount = 7;

// One entry of an aggregate. The seven record types of the aggregates share
// this one: the discipline totals are kept by discipline index, and an
// aggregate uses only those of its own disciplines (BBPRYhteensa is
// LajiYhteensa[BBPR], and so on). CAggr/PAggr are the copies of the competitor's
// BBPCAggr/BBPPAggr (SBPCAggr/SBPPAggr) in BBP (SBP) and stay false elsewhere.
struct TAggrKilpailija {
    int32_t Sijoitus = 0;
    int32_t Kilpnumero = 0;
    FixedText<25> Nimi;
    QString Seura;
    FixedText<3> Maa;
    FixedText<10> ID;
    int32_t Kana = 0, Sika = 0, Kalkkuna = 0, Passi = 0, Yhteensa = 0;
    std::array<int32_t, LajiCount> LajiYhteensa{};
    bool CAggr = false;
    bool PAggr = false;
};
using TBBPAggrKilpailija = TAggrKilpailija;
using TFPAggrKilpailija = TAggrKilpailija;
using TSBPAggrKilpailija = TAggrKilpailija;
using TStandingAggrKilpailija = TAggrKilpailija;
using TSBRAggrKilpailija = TAggrKilpailija;
using TSBROSAggrKilpailija = TAggrKilpailija;
using TBBRAggrKilpailija = TAggrKilpailija;
using TAggrLista = std::array<TAggrKilpailija, MaxKilpailijat + 1>;

enum class TJoukkueRyhma : int { BBP, FP, SBP, SBR, BBR, Stand };
constexpr int JoukkueRyhmaCount = 6;

// One ranked team. TKaksilajiJoukkue (FP, SBR, BBR) uses Laji1Yhteensa and
// Laji2Yhteensa only. Arrays are numbered from 1: elements 1..3 are the
// members, element 4 of the five count arrays is the team sum.
struct TNelilajiJoukkue {
    int32_t Sijoitus = 0;
    FixedText<10> JoukkNimi;
    FixedText<5> JLaji;
    FixedText<25> JKilpailija1, JKilpailija2, JKilpailija3;
    FixedText<10> JKilpailijaID1, JKilpailijaID2, JKilpailijaID3;
    int32_t Kana[5] = {}, Sika[5] = {}, Kalkkuna[5] = {}, Passi[5] = {}, Yhteensa[5] = {};
    int32_t Laji1Yhteensa[4] = {}, Laji2Yhteensa[4] = {}, Laji3Yhteensa[4] = {}, Laji4Yhteensa[4] = {};

    FixedText<25> &JKilpailija(int m) { return m == 1 ? JKilpailija1 : m == 2 ? JKilpailija2 : JKilpailija3; }
    const FixedText<25> &JKilpailija(int m) const { return const_cast<TNelilajiJoukkue *>(this)->JKilpailija(m); }
    FixedText<10> &JKilpailijaID(int m) { return m == 1 ? JKilpailijaID1 : m == 2 ? JKilpailijaID2 : JKilpailijaID3; }
    const FixedText<10> &JKilpailijaID(int m) const { return const_cast<TNelilajiJoukkue *>(this)->JKilpailijaID(m); }
    // Discipline k (1..4) total of member m (1..3).
    int32_t &LajiYhteensa(int k, int m)
    {
        int32_t *t[4] = {Laji1Yhteensa, Laji2Yhteensa, Laji3Yhteensa, Laji4Yhteensa};
        return t[k - 1][m];
    }
    int32_t LajiYhteensa(int k, int m) const { return const_cast<TNelilajiJoukkue *>(this)->LajiYhteensa(k, m); }
};
using TKaksilajiJoukkue = TNelilajiJoukkue;
using TJoukkueLista = std::array<TNelilajiJoukkue, MaxJoukkueet + 1>;
