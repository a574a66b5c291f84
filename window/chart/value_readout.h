// The value under the pointer: x where the pointer stands and f(x) evaluated there with
// the equation the window holds, not read off the drawn line, shown in a corner of the plot.
#pragma once

#include <QString>
#include <functional>

#include "solver/solver.h"

namespace rootscan {

// "x = 4,5953  f(x) = -0,000012345" in the given decimal symbol, with the digits a double
// holds; where f faults (at the pole, beyond the exponent range) f(x) reads "—".
QString ValueReadoutText(double x, QChar decimalSeparator,
                         const std::function<Extended(Extended)>& f);

}  // namespace rootscan
