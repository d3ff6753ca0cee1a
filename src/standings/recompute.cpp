/*
 * Runs the full recompute as one table of named steps, all sharing the same Match and ViewSink.
 * UpdateClick walks the table from top to bottom, and each step leaves its result in the Match or
 * the sink for later steps to read. Discipline lists come before the aggregates, and the team
 * steps stand last because they look their members up in the aggregate lists. RecomputeSteps
 * exposes the same table, so a caller can run or name single steps.
 */
#include "standings/recompute.h"

#include "mainwindow/registerrows.h"
#include "standings/aggregates.h"
#include "standings/discipline.h"
#include "standings/teams.h"

namespace {

// RecomputeStep::run is a plain function pointer with no room for a discipline number, so the
// number becomes a template argument: updateLaji<BBPR> is a function of its own that passes BBPR
// on.
template <int D>
void updateLaji(Match &m, ViewSink &s) { UpdateLaji(m, s, D); }
template <TAggr A>
void updateAggr(Match &m, ViewSink &s) { UpdateAggr(m, s, A); }
// The team steps fill tables in the Match and ignore the sink, which is there to fit the signature
// of run.
template <TJoukkueRyhma R>
void plokkaaJoukkue(Match &m, ViewSink &) { PlokkaaJoukkue(m, R); }
template <TJoukkueRyhma R>
void jarjestaJoukkue(Match &m, ViewSink &) { JarjestaJoukkue(m, R); }

void registerView(Match &m, ViewSink &s) { UpdateKilpailijaruutu(m, s); }
void registerSort(Match &, ViewSink &s) { SorttaaKilpailijaViewi(s); }
void summary(Match &m, ViewSink &s) { UpdateKilpailunTiedot(m, s); }

using R = TJoukkueRyhma;
// Order matters: SorttaaKilpailijaViewi sorts the rows UpdateKilpailijaruutu has just put in the
// view, and each Jarjesta step ranks what the Plokkaa step above it built. RecomputeStepCount must
// follow the table: with too few entries the rest would hold null function pointers.
const std::array<RecomputeStep, RecomputeStepCount> kSteps = {{
    {"UpdateBBPR", updateLaji<BBPR>},
    {"UpdateBBPP", updateLaji<BBPP>},
    {"UpdateBBPC", updateLaji<BBPC>},
    {"UpdateBBPS", updateLaji<BBPS>},
    {"UpdateBBPU", updateLaji<BBPU>},
    {"UpdateFPP", updateLaji<FPP>},
    {"UpdateFPPAS", updateLaji<FPPAS>},
    {"UpdateSBPR", updateLaji<SBPR>},
    {"UpdateSBPP", updateLaji<SBPP>},
    {"UpdateSBPC", updateLaji<SBPC>},
    {"UpdateSBPS", updateLaji<SBPS>},
    {"UpdateSBPU", updateLaji<SBPU>},
    {"UpdateBBPAggr", updateAggr<TAggr::BBP>},
    {"UpdateFPAggr", updateAggr<TAggr::FP>},
    {"UpdateSBPAggr", updateAggr<TAggr::SBP>},
    {"UpdateStandingAggr", updateAggr<TAggr::Standing>},
    {"UpdateSBRS", updateLaji<SBRS>},
    {"UpdateSBRL", updateLaji<SBRL>},
    {"UpdateSBRSOS", updateLaji<SBRSOS>},
    {"UpdateSBRLOS", updateLaji<SBRLOS>},
    {"UpdateAPP", updateLaji<APP>},
    {"UpdateARP", updateLaji<ARP>},
    {"UpdateBBRS", updateLaji<BBRS>},
    {"UpdateBBRH", updateLaji<BBRH>},
    {"UpdateBBRAggr", updateAggr<TAggr::BBR>},
    {"UpdateSBRAggr", updateAggr<TAggr::SBR>},
    {"UpdateSBROSAggr", updateAggr<TAggr::SBROS>},
    {"UpdateKilpailijaruutu", registerView},
    {"SorttaaKilpailijaViewi", registerSort},
    {"UpdateKilpailunTiedot", summary},
    {"PlokkaaBBPJoukkue", plokkaaJoukkue<R::BBP>},
    {"JarjestaBBPJoukkue", jarjestaJoukkue<R::BBP>},
    {"PlokkaaFPJoukkue", plokkaaJoukkue<R::FP>},
    {"JarjestaFPJoukkue", jarjestaJoukkue<R::FP>},
    {"PlokkaaSBPJoukkue", plokkaaJoukkue<R::SBP>},
    {"JarjestaSBPJoukkue", jarjestaJoukkue<R::SBP>},
    {"PlokkaaSBRJoukkue", plokkaaJoukkue<R::SBR>},
    {"JarjestaSBRJoukkue", jarjestaJoukkue<R::SBR>},
    {"PlokkaaBBRJoukkue", plokkaaJoukkue<R::BBR>},
    {"JarjestaBBRJoukkue", jarjestaJoukkue<R::BBR>},
    {"PlokkaaStandJoukkue", plokkaaJoukkue<R::Stand>},
    {"JarjestaStandJoukkue", jarjestaJoukkue<R::Stand>},
}};

} // namespace

const std::array<RecomputeStep, RecomputeStepCount> &RecomputeSteps() { return kSteps; }

void UpdateClick(Match &match, ViewSink &sink)
{
    for (const RecomputeStep &step : kSteps)
        step.run(match, sink);
}
