// rootscan-cli --explain: a short explanation, in the reader's language, of every report line, of
// every root the lines missed, and of every stretch where a root exists but may be multiple,
// written after the plain report.
#pragma once

#include <string>
#include <vector>

#include "solver/solve_explanation.h"

namespace rootscan {

std::vector<std::string> ExplanationLines(const SolveExplanation& explanation, char separator);

}  // namespace rootscan
