// rootscan-cli --compare: after the report lines, one table per sign change with every
// refinement method's run on it, judged against the certified roots.
#pragma once

#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"

namespace rootscan {

// For record n, methods[n] holds the reports of kAllMethods in order.
std::vector<std::string> MethodTableLines(const SolveExplanation& explanation,
                                          const std::vector<std::vector<MethodReport>>& methods,
                                          char separator);

// "6" evaluations of f, or "4/4" of f and of f' for the methods that use f'.
std::string EvaluationsText(const MethodRun& run);

}  // namespace rootscan
