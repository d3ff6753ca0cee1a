#pragma once
// TForm1.UpdateClick: rebuilds every derived list in a fixed order of 42 steps.
// A step that raises ends the recompute there: the earlier lists are rebuilt,
// the later ones keep what they held.
#include <array>

#include "model/match.h"
#include "standings/viewsink.h"

struct RecomputeStep {
    const char *name; // the routine's name, "UpdateBBPR" ... "JarjestaStandJoukkue"
    void (*run)(Match &, ViewSink &);
};

constexpr int RecomputeStepCount = 42;
const std::array<RecomputeStep, RecomputeStepCount> &RecomputeSteps();

// Runs all 42 steps in order.
void UpdateClick(Match &match, ViewSink &sink);
