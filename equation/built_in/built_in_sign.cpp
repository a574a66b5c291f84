// The scan only needs the sign of f at each point, and the extended evaluation (expl and
// sinl) is slow. So f is first evaluated in double precision,
//   f_d = exp(x_d) / (x_d * x_d * x_d) - sin(x_d)^3 - 2,   x_d = x rounded to double,
// and its error against the exact value is bounded. With q = e^x / x^3, rounding x to
// double moves e^x by a relative |x| 2^-53 and x^3 by 3 |x| 2^-53; exp, sin (each within
// one unit in the last place) and the five roundings add a few units of 2^-53, relative to
// |q| for the quotient and absolute for sin^3 and the two subtractions:
//   |f_d - f| <= 2^-53 (|q| (5 |x| + 8) + 3 |x| + 9).
// The extended evaluation is within 2^-60 (|q| + 3) of f. The bound used below is eight
// times the sum; a |f_d| above it has the sign of the extended value, and that value is
// neither zero nor so small or large that a product of two of them could underflow or
// overflow.
//
// Only 1e-90 <= |x| <= 700 is handled: there the double evaluation neither overflows nor
// underflows, and the extended one cannot fault.
#include "equation/built_in/built_in_sign.h"

#include <cmath>

namespace rootscan {

int CertainEquationSign(Extended x) {
  const Extended magnitude = x < 0 ? -x : x;
  if (!(magnitude >= 1e-90L && magnitude <= 700))
    return 0;
  const double xd = static_cast<double>(x);
  const double ax = std::fabs(xd);
  const double q = std::exp(xd) / (xd * xd * xd);
  const double s = std::sin(xd);
  const double f = (q - s * s * s) - 2;
  const double bound = 0x1p-50 * (std::fabs(q) * (5 * ax + 9) + 3 * ax + 12);
  if (f > bound)
    return 1;
  if (f < -bound)
    return -1;
  return 0;
}

}  // namespace rootscan
