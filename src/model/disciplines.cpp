/*
 * Builds the discipline table at compile time and answers lookups from it. The rows give the fixed
 * facts of each discipline, and a running counter turns the caliber flag into positions in a
 * competitor's gun block. Lookups by discipline number index the table directly, so row order,
 * TLaji order and the saved gun block must agree. Lookups by code search it, and the class blocks
 * follow from a row's class kind.
 */
#include "model/disciplines.h"

#include <QStringList>

namespace {

// The row position serves as the discipline number, so rows[d] must describe the discipline whose
// TLaji value is d. A row out of order would give callers the facts of another discipline.
constexpr std::array<LajiInfo, LajiCount> build()
{
    struct Row {
        TLaji l; const char *code; const char *title; TLajiRyhma r; LuokkaLaji k; bool kal, vienti, lahetys;
    };
    constexpr Row rows[LajiCount] = {
        {BBPR, "BBPR", "Big Bore Pistol Revolver", TLajiRyhma::BBP, LuokkaLaji::Pistol, true, true, true},
        {BBPC, "BBPC", "Big Bore Pistol Conventional", TLajiRyhma::BBP, LuokkaLaji::Pistol, true, false, true},
        {BBPP, "BBPP", "Big Bore Pistol Production", TLajiRyhma::BBP, LuokkaLaji::Pistol, true, true, true},
        {BBPS, "BBPS", "Big Bore Pistol Standing", TLajiRyhma::BBP, LuokkaLaji::Pistol, true, true, true},
        {BBPU, "BBPU", "Big Bore Pistol Unlimited", TLajiRyhma::BBP, LuokkaLaji::Pistol, true, true, true},
        {SBPR, "SBPR", "Small Bore Pistol Revolver", TLajiRyhma::SBP, LuokkaLaji::Pistol, false, true, true},
        {SBPC, "SBPC", "Small Bore Pistol Conventional", TLajiRyhma::SBP, LuokkaLaji::Pistol, false, false, true},
        {SBPP, "SBPP", "Small Bore Pistol Production", TLajiRyhma::SBP, LuokkaLaji::Pistol, false, true, true},
        {SBPS, "SBPS", "Small Bore Pistol Standing", TLajiRyhma::SBP, LuokkaLaji::Pistol, false, true, true},
        {SBPU, "SBPU", "Small Bore Pistol Unlimited", TLajiRyhma::SBP, LuokkaLaji::Pistol, false, true, true},
        {FPP, "FPP", "Field Pistol Production", TLajiRyhma::FP, LuokkaLaji::Pistol, true, true, true},
        {FPPAS, "FPPAS", "Field Pistol Production Any Sight", TLajiRyhma::FP, LuokkaLaji::Pistol, true, true, true},
        {BBRS, "BBRS", "Big Bore Rifle Silhouette", TLajiRyhma::BBR, LuokkaLaji::Rifle, true, true, true},
        {BBRH, "BBRH", "Big Bore Rifle Hunter", TLajiRyhma::BBR, LuokkaLaji::Rifle, true, true, true},
        {SBRS, "SBRS", "Small Bore Rifle Silhouette", TLajiRyhma::SBR, LuokkaLaji::Rifle, false, true, true},
        {SBRL, "SBRL", "Small Bore Rifle Light", TLajiRyhma::SBR, LuokkaLaji::Rifle, false, true, true},
        {SBRLOS, "SBRLOS", "Small Bore Rifle Light Open Sight", TLajiRyhma::Ei, LuokkaLaji::Rifle, false, true, false},
        {SBRSOS, "SBRSOS", "Small Bore Rifle Silhouette Open Sight", TLajiRyhma::Ei, LuokkaLaji::Rifle, false, true, false},
        {APP, "APP", "Air Pistol Production", TLajiRyhma::AP, LuokkaLaji::None, false, true, true},
        {ARP, "ARP", "Air Rifle Production", TLajiRyhma::AP, LuokkaLaji::None, false, true, true},
    };
    std::array<LajiInfo, LajiCount> out{};
    // A discipline takes two slots, or three with a caliber: BBPR gets 0, 1 and 2, BBPC starts at
    // 3, and SBPR, the first without a caliber, gets 15 and 16. Changing a caliber flag shifts the
    // slots after it and so the meaning of saved records.
    int slot = 0; // gun block fields, in TLaji order: Ase, Malli[, Kaliiperi]
    for (int d = 0; d < LajiCount; ++d) {
        const Row &r = rows[d];
        const int ase = slot++;
        const int malli = slot++;
        // The counter moves only when there is a caliber; -1 is what hasKaliiperi tests for.
        const int kali = r.kal ? slot++ : -1;
        out[size_t(d)] = LajiInfo{r.l, r.code, r.title, r.r, r.k, r.kal, r.vienti, r.lahetys, ase, malli, kali};
    }
    return out;
}

constexpr std::array<LajiInfo, LajiCount> kLajit = build();
// Twenty disciplines with two fields and nine calibers make 49 slots, so the last one used must be
// 48.
static_assert(kLajit[ARP].malli == GunFieldCount - 1);
static_assert(kLajit[FPP].ase == 25 && kLajit[BBRH].kali == 36);

} // namespace

const std::array<LajiInfo, LajiCount> &Lajit() { return kLajit; }

QString LajiKoodi(int d) { return QString::fromLatin1(kLajit[size_t(d)].code); }

// The comparison is exact and case-sensitive: "FPP" does not match "FPPAS", and "bbpr" gives -1.
int LajiKoodista(const QString &code)
{
    for (const LajiInfo &l : kLajit)
        if (code == QLatin1String(l.code))
            return l.laji;
    return -1;
}

QString RyhmaNimi(TLajiRyhma r)
{
    switch (r) {
    case TLajiRyhma::BBP: return QStringLiteral("BBP");
    case TLajiRyhma::SBP: return QStringLiteral("SBP");
    case TLajiRyhma::FP: return QStringLiteral("FP");
    case TLajiRyhma::SBR: return QStringLiteral("SBR");
    case TLajiRyhma::BBR: return QStringLiteral("BBR");
    case TLajiRyhma::AP: return QStringLiteral("AP");
    // Ei has no name and falls through to the null string.
    case TLajiRyhma::Ei: break;
    }
    return QString();
}

const QStringList &LuokkaLohkot(int d)
{
    // Built once and returned by reference, so the lists stay valid for callers. Their order is
    // also the order of the class blocks in the exported discipline files.
    static const QStringList pistol{QStringLiteral("Int"), QStringLiteral("A"), QStringLiteral("B")};
    static const QStringList rifle{QStringLiteral("Int"), QStringLiteral("Master"), QStringLiteral("A"), QStringLiteral("B")};
    static const QStringList none;
    switch (LajiTieto(d).luokat) {
    case LuokkaLaji::Pistol: return pistol;
    case LuokkaLaji::Rifle: return rifle;
    case LuokkaLaji::None: break;
    }
    return none;
}
