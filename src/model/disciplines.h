#pragma once
// The 20 disciplines (TLaji order), their groups and the facts that drive
// every per-discipline routine of the program.
#include <QString>
#include <QStringList>
#include <array>

enum TLaji : int {
    BBPR, BBPC, BBPP, BBPS, BBPU,
    SBPR, SBPC, SBPP, SBPS, SBPU,
    FPP, FPPAS,
    BBRS, BBRH,
    SBRS, SBRL, SBRLOS, SBRSOS,
    APP, ARP,
};
constexpr int LajiCount = 20;
constexpr int LuokkaLajiCount = 18; // disciplines 0..17 have a class field

// BBP..BBR are the groups of the match settings; AP only groups the air
// disciplines for the upload; Ei is "no group" (SBRLOS, SBRSOS).
enum class TLajiRyhma : int { BBP, SBP, FP, SBR, BBR, AP, Ei };
constexpr int AsetusRyhmaCount = 5; // BBP, SBP, FP, SBR, BBR

enum class LuokkaLaji { Pistol, Rifle, None };

struct LajiInfo {
    TLaji laji;
    const char *code;       // "BBPR"
    const char *title;      // "Big Bore Pistol Revolver"
    TLajiRyhma ryhma;
    LuokkaLaji luokat;
    bool kaliiperi;         // the gun block holds a caliber for it
    bool vienti;            // the export writes a file for it
    bool lahetys;           // the upload sends it
    int ase, malli, kali;   // indices into the gun block (kali -1: none)
};

const std::array<LajiInfo, LajiCount> &Lajit();
inline const LajiInfo &LajiTieto(int d) { return Lajit()[size_t(d)]; }
QString LajiKoodi(int d);
// -1 when the text is no discipline code.
int LajiKoodista(const QString &code);

// Group names "BBP", "SBP", "FP", "SBR", "BBR", "AP".
QString RyhmaNimi(TLajiRyhma r);

// Class blocks of a discipline, in their order ("Int", "A", "B" or
// "Int", "Master", "A", "B"); empty for the air disciplines.
const QStringList &LuokkaLohkot(int d);

constexpr int GunFieldCount = 49;
