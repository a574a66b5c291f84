// Records of the refinements. Every method, the program's own secant included, fills the
// record's run through RunMethod, whose watchers only copy values: the returned value and
// every fault are the method's own (for the secant, RefineRoot's).
#include "solver/refinement_record.h"

#include <utility>

#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "solver/secant_iteration.h"

namespace rootscan {

RefinementRecorder::RefinementRecorder(SolveView& view, std::int32_t index, Extended scanPoint,
                                       Extended nextScanPoint, const Equation& equation)
    : view_(view),
      equation_(equation),
      keeping_(view.KeepsRefinementRecords()),
      method_(view.RefinementMethod()) {
  record_.index = index;
  record_.scanPoint = scanPoint;
  record_.nextScanPoint = nextScanPoint;
}

Extended RefinementRecorder::Refine(Extended B, Extended Eps) {
  if (!keeping_ && method_ == MethodId::kSecant) {
    // Nobody watches: RefineRoot's loop alone.
    UnobservedSecant nobody;
    return SecantIteration(equation_, record_.scanPoint, B, Eps, nobody);
  }
  try {
    RunMethod(method_, EquationFunction(equation_),
              {record_.scanPoint, record_.nextScanPoint, B, Eps}, record_.run);
  } catch (const EMathError&) {
    if (keeping_)
      view_.KeepRefinementRecord(std::move(record_));
    throw;
  }
  return *record_.run.value;
}

void RefinementRecorder::Reported(const std::string& line) {
  if (!keeping_)
    return;
  record_.line = line;
  view_.KeepRefinementRecord(std::move(record_));
}

}  // namespace rootscan
