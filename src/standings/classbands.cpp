/*
 * Finds the class for a discipline total in constant tables of inclusive ranges. pistol() and
 * rifle() build adjoining bands from their upper ends, LuokkaBandit() picks the table, and
 * BandiLuokka() scans it for the total.
 */
#include "standings/classbands.h"

#include "model/disciplines.h"

namespace {

// The ends must rise, as each band starts one above the last: pistol(31, 38, 40) gives B 0-31, A
// 32-38, Int 39-40. The fourth place is a filler that the count of 3 keeps out of the scan.
constexpr LuokkaBandiTaulu pistol(uint32_t bLoppu, uint32_t aLoppu, uint32_t intLoppu)
{
    return {{{0, bLoppu, "B"}, {bLoppu + 1, aLoppu, "A"}, {aLoppu + 1, intLoppu, "Int"}, {0, 0, nullptr}}, 3};
}

// Int always ends at 40 here: rifle(15, 23, 31) leaves it 32-40.
constexpr LuokkaBandiTaulu rifle(uint32_t bLoppu, uint32_t aLoppu, uint32_t masterLoppu)
{
    return {{{0, bLoppu, "B"}, {bLoppu + 1, aLoppu, "A"}, {aLoppu + 1, masterLoppu, "Master"},
             {masterLoppu + 1, 40, "Int"}},
            4};
}

// Indexed by TLaji; BBPC and BBPP hold their 40-shot table here.
constexpr LuokkaBandiTaulu kBandit[LuokkaLajiCount] = {
    pistol(31, 38, 40), // BBPR
    pistol(33, 39, 40), // BBPC, 40 shots
    pistol(33, 39, 40), // BBPP, 40 shots
    pistol(20, 28, 40), // BBPS
    pistol(35, 39, 40), // BBPU
    pistol(31, 38, 40), // SBPR
    pistol(33, 39, 40), // SBPC
    pistol(33, 39, 40), // SBPP
    pistol(20, 28, 40), // SBPS
    pistol(35, 39, 40), // SBPU
    pistol(22, 28, 40), // FPP
    pistol(22, 28, 40), // FPPAS
    rifle(15, 23, 31),  // BBRS
    rifle(13, 21, 28),  // BBRH
    rifle(19, 26, 33),  // SBRS
    rifle(17, 24, 31),  // SBRL
    rifle(17, 24, 31),  // SBRLOS
    rifle(17, 24, 31),  // SBRSOS
};

constexpr LuokkaBandiTaulu kBBPC60 = pistol(49, 58, 60);
constexpr LuokkaBandiTaulu kBBPC80 = pistol(66, 78, 80);
constexpr LuokkaBandiTaulu kBBPP60 = pistol(38, 56, 60);
constexpr LuokkaBandiTaulu kBBPP80 = pistol(50, 74, 80);

} // namespace

const LuokkaBandiTaulu *LuokkaBandit(int d, int32_t bbpShots)
{
    if (d < 0 || d >= LuokkaLajiCount)
        return nullptr;
    // Only these two depend on the shots; for the others bbpShots is ignored.
    if (d == BBPC || d == BBPP) {
        switch (bbpShots) {
        case 40: return &kBandit[d];
        case 60: return d == BBPC ? &kBBPC60 : &kBBPP60;
        case 80: return d == BBPC ? &kBBPC80 : &kBBPP80;
        default: return nullptr;
        }
    }
    return &kBandit[d];
}

const char *BandiLuokka(int d, int32_t bbpShots, int32_t yhteensa)
{
    const LuokkaBandiTaulu *t = LuokkaBandit(d, bbpShots);
    if (!t)
        return nullptr;
    const uint32_t total = static_cast<uint32_t>(yhteensa);
    // A total above the last band, such as 41 in a 40-shot table, matches nothing and gives null.
    for (int i = 0; i < t->maara; ++i)
        if (total >= t->bandit[i].alku && total <= t->bandit[i].loppu)
            return t->bandit[i].luokka;
    return nullptr;
}
