// The built-in equation's own evaluation, written out by hand: the value every solve of it
// takes, and the fast sign proofs of its scan (built_in_sign.h). Equation::Value of the
// built-in equation comes here.
#pragma once

#include "equation/extended.h"

namespace rootscan {

// f(x) = e^x / x^3 - sin^3(x) - 2. EZeroDivide at x = 0, EOverflow where e^x, x^3 or the
// quotient leaves the extended range.
Extended EquationValue(Extended x);

}  // namespace rootscan
