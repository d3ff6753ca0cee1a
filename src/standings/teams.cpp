#include "standings/teams.h"

void PlokkaaJoukkue(Match &, TJoukkueRyhma) {}
void JarjestaJoukkue(Match &, TJoukkueRyhma) {}
