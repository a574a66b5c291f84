// The stopping test every method shares: two successive points closer than the tolerance,
//
//   |x_n - x_(n-1)| < tolerance,
//
// strictly, as the program's own secant tests it; so a tolerance of 0 or below never stops
// a run, and the cap of 500 iterations does.
#pragma once

#include "solver/secant_iteration.h"
#include "solver/solver.h"

namespace rootscan {

// Every method stops at the program's own secant's cap, kIterationCap.

inline bool CloserThanTolerance(Extended step, Extended tolerance) {
  return tolerance > step;
}

}  // namespace rootscan
