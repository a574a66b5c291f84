// rootscan-cli --json: one document with the report and its explanation. The layout is
// documented in README.md and kept stable.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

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

std::string JsonReport(const SolveOutcome& outcome, const SolveExplanation& explanation);

}  // namespace rootscan
