// The equation f(x) = e^x / x^3 - sin^3(x) - 2, in extended precision, one rounding per
// operation:
//   e = e^x;  c = (x*x)*x;  q = e/c;  p = (sin x * sin x) * sin x;  f = (q - p) - 2.
// The pole at x = 0 (and any x whose cube underflows to zero) is a division by zero;
// e^x overflows above x ~ 11356.5 and x*x above |x| ~ 1.1e2466.
#include "equation/built_in/built_in_value.h"

#include <cmath>

#include "equation/checked_arithmetic.h"

namespace rootscan {

Extended EquationValue(Extended x) {
  const Extended e = CheckedResult(std::exp(x));
  const Extended c = Mul(Mul(x, x), x);
  const Extended q = Div(e, c);
  // The sine is a pure function: one evaluation serves all three factors.
  const Extended s = std::sin(x);
  const Extended p = (s * s) * s;
  const Extended r = Sub(q, p);
  return Sub(r, 2);
}

}  // namespace rootscan
