// A step of a method computed from written numbers: evaluated at every corner of their
// spreads and at the middle, so that every reading of the written digits is covered where
// the step is monotone in each of them over so narrow a spread, as it is wherever it is
// smooth. Extended arithmetic rounds as the program's own does; the range is widened by a
// few units of its last place, and a reading where f faults is left out.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "solver/check/written_number.h"

namespace rootscan {

using StepFormula = std::function<Extended(const std::vector<Extended>&)>;

// None when the step is defined at no reading (f' = 0, outside f's domain).
std::optional<Span> StepRange(const StepFormula& step, const std::vector<Span>& spreads);

// |p - q| over every reading of p and q.
Span DistanceRange(const Span& p, const Span& q);

}  // namespace rootscan
