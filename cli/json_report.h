// rootscan-cli --json: one document with the report and its explanation. The layout is
// documented in README.md and kept stable.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"
#include "solver/solve_explanation.h"

namespace rootscan {

struct SolveOutcome {
  std::array<std::string, 5> fields;
  char separator = '.';
  std::vector<std::string> lines;
  std::optional<std::string> message;          // an input message, as shown on standard error
  std::optional<std::string> error;            // the error box text
  std::string equation{kBuiltInEquationText};  // the equation's text, as typed
};

// `methods[n]`, when given, holds every method's run on the sign change of record n; each
// record then carries them as its "methods".
std::string JsonReport(const SolveOutcome& outcome, const SolveExplanation& explanation,
                       const std::vector<std::vector<MethodReport>>& methods = {});

}  // namespace rootscan
