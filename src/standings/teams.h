#pragma once
// The six team standings: builder and sort.
#include "model/match.h"

void PlokkaaJoukkue(Match &match, TJoukkueRyhma r);
void JarjestaJoukkue(Match &match, TJoukkueRyhma r);
