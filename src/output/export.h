#pragma once
// The standings export: up to 31 semicolon-separated files in the ANSI code
// page, named after one base name. The export reads the standings tables as the
// last recompute left them and changes none of them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

#include "model/match.h"

// Surname and first name of a name held as "Sukunimi Etunimi": the surname is
// the text before the first blank, the first name the rest (the whole name
// when there is no blank), both trimmed of blanks and control characters.
std::pair<QByteArray, QByteArray> JaaNimi(const QByteArray &nimi);

// The display name of a team key: the part before its first blank, the whole
// key when it has none.
QByteArray JoukkueenNayttoNimi(const QByteArray &joukkNimi);

// One discipline file; no file when the list has no entry. labels: the class
// blocks, empty for the air disciplines.
void VieLaji(const TLajiLista &lista, const QString &fileName, const QStringList &labels);
// One aggregate file; no file when entry 1 holds no competitor.
void VieAggr(const TAggrLista &lista, TAggr aggr, const QString &fileName);
// One team file; no file when entry 1 holds no team.
void VieJoukkue(const TJoukkueLista &lista, const QString &fileName);

// Writes the 31 files of the match for the base name, in their fixed order.
// Raises EInOutError at the first file that cannot be written; the files
// completed before it stay.
void VieTulokset(const Match &match, const QString &base);

// The file suffixes in the order they are written ("BBPR.csv" ... "BBPTeams.csv").
QStringList VientiTiedostot();
