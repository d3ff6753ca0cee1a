#pragma once
// The body of the printed report, TTulostus.Tulosta: one section per ticked
// list, in a fixed order of 33, each starting on a new page and ending with a
// page break; and the page header on every page.
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

#include "model/match.h"
#include "output/reportwriter.h"

enum class OsioLaji { Laji, Ilma, Aggr, Joukkue };

struct TulosteOsio {
    int numero;            // 1..33, the print order
    const char *valinta;   // object name of the print window's check box
    const char *otsikko;   // title
    OsioLaji laji;
    int d;                 // Laji, Ilma: the discipline
    TAggr aggr;            // Aggr
    TJoukkueRyhma ryhma;   // Joukkue
    bool luokkaTarkistus;  // page checks before the "A" and "B" labels too
};

constexpr int TulosteOsioCount = 33;
const std::array<TulosteOsio, TulosteOsioCount> &TulosteOsiot();

// A page holds at most this many lines before the page-full rule starts a new one.
constexpr int SivunRivit = 65;

// Writes the ticked sections; valittu(numero) tells whether section numero
// (1..33) is ticked. Writes the positions 1..n into the printed team entries.
// A team sum that overflows raises EIntOverflow.
void Tulosta(TBaseReport &report, Match &match, const std::function<bool(int numero)> &valittu);

// One section.
void TulostaOsio(TBaseReport &report, Match &match, const TulosteOsio &osio);

// RvSystem1PrintHeader: the match line and the date and time at which the page
// is printed.
void TulostaSivunOtsikko(TBaseReport &report, const Match &match, const QDateTime &nyt);
// "club place start - end", the dates in the current short date format.
QString OtsikonKilpailu(const Match &match);
// "d.m.yyyy h:m:s", no leading zeros.
QString OtsikonAika(const QDateTime &nyt);

// The team name of a JoukkNimi: its characters before the first blank.
QString JoukkueenNimi(const FixedText<10> &joukkNimi);
