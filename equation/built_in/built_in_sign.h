#pragma once

#include "equation/extended.h"

namespace rootscan {

// The sign of EquationValue(x), +1 or -1, when a double-precision evaluation proves it,
// or 0 when it cannot (near a root, or outside the range where the double evaluation is
// safe). Never faults: where EquationValue could fault it answers 0.
int CertainEquationSign(Extended x);

// The sign that EquationValue has at every extended number of [lo, hi], +1 or -1, when it
// can be proven for the whole range at once, or 0. Where it answers, EquationValue cannot
// fault in the range, and the product of any two of its values there is neither zero nor
// beyond the extended range, just as for CertainEquationSign. Needs lo <= hi.
int CertainEquationSignOver(Extended lo, Extended hi);

}  // namespace rootscan
