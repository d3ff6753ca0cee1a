#pragma once
// Slots and names of the competitor register as the New Competitor and Edit
// Competitor dialogs need them.
#include <QString>

class Match;

// The slot for a new competitor: the first of 1 to 499 with an empty name, or
// 0 when all of them hold one. Slot 500 is never offered: the save does not
// write it, so a competitor put there would be lost.
int VapaaKilpailijaPaikka(const Match &match);

// True when one of the slots 1 to 499 holds exactly this name (the whole
// text, case-sensitive; a text longer than a name never matches).
bool NimiRekisterissa(const Match &match, const QString &nimi);

// The first slot of 1 to 500 whose name equals this text exactly; 0 when none.
int NimenPaikka(const Match &match, const QString &nimi);
