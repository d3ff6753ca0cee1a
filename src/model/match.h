#pragma once
// One match in memory: the competitor and team registers, the match settings
// and every standings table. The program keeps one instance for the run
// (CurrentMatch()); tests make their own.
#include <QDate>
#include <QString>
#include <array>

#include "model/records.h"
#include "model/standingsrecords.h"

class Match {
public:
    Match();

    // Registers, numbered from 1 (element 0 is never used).
    std::array<TKilpailija, MaxKilpailijat + 1> KilpRekisteri;
    std::array<TJoukkue, MaxJoukkueet + 1> JoukkueRekisteri;

    TKilpailija &kilpailija(int slot) { return KilpRekisteri[size_t(slot)]; }
    const TKilpailija &kilpailija(int slot) const { return KilpRekisteri[size_t(slot)]; }
    TJoukkue &joukkue(int slot) { return JoukkueRekisteri[size_t(slot)]; }
    const TJoukkue &joukkue(int slot) const { return JoukkueRekisteri[size_t(slot)]; }

    // Match settings.
    QString JSeura;
    QString Paikka;
    QString PvmTeksti;
    QString KilpJohtaja;
    bool Ennatyskelpoinen = false;
    bool Tallentamatta = false;
    // Indexed by TLajiRyhma BBP, SBP, FP, SBR, BBR.
    std::array<bool, AsetusRyhmaCount> Mukana{};
    std::array<int32_t, AsetusRyhmaCount> Shots{};
    int32_t KilpnumeroLaskuri = 0;

    bool &mukana(TLajiRyhma r) { return Mukana[size_t(r)]; }
    int32_t &shots(TLajiRyhma r) { return Shots[size_t(r)]; }
    int32_t shots(TLajiRyhma r) const { return Shots[size_t(r)]; }
    int32_t BBPShots() const { return shots(TLajiRyhma::BBP); }

    // What the windows' controls hold and other parts read live: the Match Info
    // window's date pickers and level box, and the main window's
    // "Load old version files" check box. The windows keep these in step with
    // their controls.
    QDate Alkupvm;
    QDate LoppuPvm;
    QString Taso;
    bool VanhaVersio = false;

    // Standings, rebuilt by the recompute.
    std::array<TLajiLista, LajiCount> LajiListat;
    std::array<TAggrLista, AggrCount> AggrListat;
    std::array<TJoukkueLista, JoukkueRyhmaCount> JoukkueListat;

    TLajiLista &lista(int d) { return LajiListat[size_t(d)]; }
    const TLajiLista &lista(int d) const { return LajiListat[size_t(d)]; }
    TAggrLista &aggrLista(TAggr a) { return AggrListat[size_t(a)]; }
    const TAggrLista &aggrLista(TAggr a) const { return AggrListat[size_t(a)]; }
    TJoukkueLista &joukkueLista(TJoukkueRyhma r) { return JoukkueListat[size_t(r)]; }
    const TJoukkueLista &joukkueLista(TJoukkueRyhma r) const { return JoukkueListat[size_t(r)]; }

    // TForm1.TyhjennaKilpRekisteri: empties the competitor register. ID, Sarja
    // and the padding bytes keep what they held; the team register, the other
    // settings and the standings are not touched.
    void TyhjennaKilpRekisteri();
};

// The match of the running program.
Match &CurrentMatch();
