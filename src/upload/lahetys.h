#pragma once
// The results upload: which discipline lists are sent, in which order, and the
// 24 values of each row of table Kilpailut. Nothing here knows the window or
// the connection; the driver hands each row to a LahetysKohde.
#include <QString>
#include <array>
#include <cstdint>

#include "model/disciplines.h"
#include "model/match.h"
#include "platform/shortdate.h"

// One row of Kilpailut, its values in the order of the table's columns.
struct TulosRivi {
    QString Alkupvm, Loppupvm; // through the short date format in force
    QString Paikka, JSeura, Level;
    int32_t Shots = 0;
    QString Laji, Luokka;
    int32_t Positio = 0;
    QString Nimi, Seura, Kansallisuus;
    int32_t Kana = 0, Sika = 0, Kalkkuna = 0, Passi = 0, Yhteensa = 0;
    QString f1, f2, f3, f4, f5;
    QString Kaliiperi, Malli;
};

// Column names of Kilpailut in the order the values are bound.
constexpr int TulosSarakkeita = 24;
const std::array<const char *, TulosSarakkeita> &TulosSarakkeet(); // UTF-8

// How a sender picks the entries of its list.
enum class LahetysLaji { Pistol, Rifle, Air };

struct Lahettaja {
    const char *nimi;        // "FPPLahetys"
    TLaji laji;              // its list, and its Laji text (the code)
    TLajiRyhma shotsRyhma;   // whose shots setting goes into Shots
    LahetysLaji tapa;
};

// The six group boxes of the upload window, in the order the send walks them.
enum class LahetysRyhma : int { FP, BBP, SBP, SBR, BBR, AP };
constexpr int LahetysRyhmia = 6;

struct LahetysRyhmaTieto {
    LahetysRyhma ryhma;
    const char *laatikko;  // "FPCheckBox1"
    const char *otsikko;   // "FP"
    int lahettajia;
    std::array<Lahettaja, 5> lahettajat; // in sending order
};
const std::array<LahetysRyhmaTieto, LahetysRyhmia> &LahetysRyhmat();
// The sender with this name, or nullptr.
const Lahettaja *LahettajaNimelta(const QString &nimi);

// Where the rows go.
class LahetysKohde {
public:
    virtual ~LahetysKohde() = default;
    // Before each statement (the progress dot).
    virtual void ennenRivia() = 0;
    // Executes one row; raises when the statement fails.
    virtual void suorita(const TulosRivi &rivi) = 0;
    // After a completed send ("Siirto valmis!").
    virtual void valmis() = 0;
};

class Lahetys {
public:
    explicit Lahetys(const Match &match) : m_match(match) {}

    // The send driver: switches the short date format to the upload form,
    // sends the lists of the ticked groups, reports completion and switches the
    // format to the display form. A failing row raises and leaves the upload
    // form in force.
    void lahetaRyhmat(const std::array<bool, LahetysRyhmia> &ruksit, LahetysKohde &kohde);

    // One sender: the rows of its list.
    void laheta(const Lahettaja &l, LahetysKohde &kohde);

    // The register's nationality for a name: the Maa of the first slot (1 to
    // 500) whose Nimi is exactly the name, or empty.
    QString HaeKansallisuus(const FixedText<25> &nimi);

    // The 24 values of one entry.
    TulosRivi rivi(const Lahettaja &l, const TLajiKilpailija &e, const QString &luokka, int32_t positio);

    int LahetysIndeksi = 0;

    static ShortDateFormat lahetysMuoto();
    static ShortDateFormat nayttoMuoto();

private:
    void LahetaRivi(const Lahettaja &l, const TLajiKilpailija &e, const QString &luokka, int32_t positio,
                    LahetysKohde &kohde);

    const Match &m_match;
};
