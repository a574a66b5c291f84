// The sign of a typed f over a whole run of abscissae, proven by interval evaluation of
// its tree, for the scan to pass over the run without visiting its points.
#pragma once

#include "equation/equation.h"

namespace rootscan {

// The sign, +1 or -1, that Value(x) has at every extended number x of [lo, hi], when an
// interval evaluation proves it; else 0. Where it answers, Value cannot fault anywhere in
// the range, and |Value(x)| lies between 2^-8000 and 2^8000, so that the product of any two
// values there neither overflows nor vanishes. Needs lo <= hi.
int EquationSignOver(const Equation& equation, Extended lo, Extended hi);

}  // namespace rootscan
