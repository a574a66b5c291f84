// The simplest binary number of an interval: the one written with the fewest significant
// bits, 1 in [0.99999, 1.00001], 1.25 in [1.2499, 1.2501], 0 in any interval that holds it.
// Textbook roots are such numbers, and a bisection that splits there meets them exactly.
#pragma once

#include <optional>

#include "solver/solver.h"

namespace rootscan {

// The multiple of the largest power of two that lies in [low, high] (there is only one),
// or none when low > high or either end is not finite.
std::optional<Extended> SimplestNumber(Extended low, Extended high);

}  // namespace rootscan
