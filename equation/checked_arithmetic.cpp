/*
 * Turns infinite results, invalid results and zero divisors into exceptions.
 */
#include "equation/checked_arithmetic.h"

#include <cmath>

namespace rootscan {

Extended CheckedResult(Extended result) {
  if (std::isinf(result))
    throw EOverflow();
  if (std::isnan(result))
    throw EInvalidOp();
  return result;
}

Extended Div(Extended a, Extended b) {
  // Tested before dividing, since 1/0 gives an infinity that CheckedResult would report as
  // overflow.
  if (b == 0) {
    if (a == 0)
      throw EInvalidOp();
    throw EZeroDivide();
  }
  return CheckedResult(a / b);
}

double ToDouble(Extended value) {
  const double rounded = static_cast<double>(value);
  // 1e400 has become infinite here and throws, while 1e-400 silently becomes zero.
  if (std::isinf(rounded))
    throw EOverflow();
  return rounded;
}

}  // namespace rootscan
