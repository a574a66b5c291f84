// Extended arithmetic that reports the faults of an x87 unit whose invalid-operation,
// division-by-zero and overflow exceptions are unmasked, without relying on traps:
// each operation rounds to nearest as usual and then looks at its operands and result.
// Underflow stays silent (a subnormal number or zero), as with a masked exception.
//
// The operands are always finite here: a fault ends the action before an infinity or a
// not-a-number could be used, so a result that is infinite has overflowed and a result
// that is not a number came from an invalid operation.
#pragma once

#include "equation/extended.h"

namespace rootscan {

Extended CheckedResult(Extended result);  // throws EOverflow / EInvalidOp

inline Extended Add(Extended a, Extended b) {
  return CheckedResult(a + b);
}
inline Extended Sub(Extended a, Extended b) {
  return CheckedResult(a - b);
}
inline Extended Mul(Extended a, Extended b) {
  return CheckedResult(a * b);
}

// 0/0 is an invalid operation; any other number over zero is a division by zero.
Extended Div(Extended a, Extended b);

// Rounds to the nearest double, as storing into a 64-bit chart coordinate does; a value
// beyond the double range overflows.
double ToDouble(Extended value);

}  // namespace rootscan
