// rootscan-cli --explain: a short Russian explanation of every report line and of every
// root the lines missed, written after the plain report.
#pragma once

#include <string>
#include <vector>

#include "solver/solve_explanation.h"

namespace rootscan {

std::vector<std::string> ExplanationLines(const SolveExplanation& explanation, char separator);

}  // namespace rootscan
