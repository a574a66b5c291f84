#pragma once

#include <cstdint>
#include <span>

#include "solver/solver.h"

namespace rootscan {

// The sign of EquationValue(x), +1 or -1, when a double-precision evaluation proves it,
// or 0 when it cannot (near a root, or outside the range where the double evaluation is
// safe). Never faults: where EquationValue could fault it answers 0.
int CertainEquationSign(Extended x);

// CertainEquationSign for every abscissa of a block, shared out over the processor's
// cores. `signs` must be as long as `xs`.
void CertainEquationSigns(std::span<const Extended> xs, std::span<std::int8_t> signs);

}  // namespace rootscan
