// rootscan-cli --compare: after the report lines, one table per sign change with every
// refinement method's run on it, judged against the certified roots.
#pragma once

#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"
#include "solver/solve_tables.h"

namespace rootscan {

// For record n, methods[n] holds the reports of kAllMethods in order.
std::vector<std::string> MethodTableLines(const SolveExplanation& explanation,
                                          const std::vector<std::vector<MethodReport>>& methods,
                                          char separator);

}  // namespace rootscan
