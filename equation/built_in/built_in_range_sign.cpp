// One sign of f(x) = e^x / x^3 - sin^3(x) - 2 over a whole range of abscissae, proven in
// pieces; every piece must prove the same sign. With q = e^x / x^3 and p = sin^3 x:
//
// - x < 0: q < 0 and -p <= 1, so f <= -1. Each rounding of the extended evaluation keeps
//   this (q <= 0, p >= -1, q - p <= 1), so its value is at most -1 too. For
//   2^-2700 <= |x| <= 2^5461, x^3 neither underflows nor overflows and |q| < 2^8101.
// - 0 < x <= 1/2: q >= 1 / x^3 >= 8, so f >= 5, rounded or not; q < 2^8101 for x >= 2^-2700.
// - 1/2 <= x <= 700: interval bounds in double precision. Over [a, b], q is monotonic on
//   either side of its minimum at x = 3, and sin is monotonic between the zeros of cos, of
//   which a range shorter than pi holds at most one. exp, sin and cos are within one unit
//   in the last place; each bound is widened by far more than the roundings can move it,
//   and a sign counts only where the bound clears zero by 2^-48 (|q| + 4), well above the
//   extended evaluation's error of 2^-60 (|q| + 3).
// - x >= 700: q > 10^295 is increasing, so f > 0; up to where ln q reaches 8190 ln 2 - 1,
//   q < 2^8190 and e^x is far from overflowing.
//
// So wherever a sign is given, |f| lies between 2^-46 and 2^8191 for the exact and the
// extended value alike: no fault, and no product of two values that overflows or vanishes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "equation/built_in/built_in_sign.h"

namespace rootscan {

namespace {

constexpr Extended kSmallestMagnitude = 0x1p-2700L;
constexpr Extended kLargestNegativeMagnitude = 0x1p5461L;
constexpr Extended kSmallEnd = 0.5L;  // f >= 5 below it
constexpr Extended kDoubleEnd = 700;  // e^x stays within the double range below it
// ln of the largest q allowed: 8190 ln 2 = 5676.85, less a margin for the roundings.
constexpr Extended kLogOfLargestQuotient = 5675;

struct Bounds {
  double lo, hi;
};

double DoubleBelow(Extended x) {
  const double d = static_cast<double>(x);
  return d > x ? std::nextafter(d, -std::numeric_limits<double>::infinity()) : d;
}

double DoubleAbove(Extended x) {
  const double d = static_cast<double>(x);
  return d < x ? std::nextafter(d, std::numeric_limits<double>::infinity()) : d;
}

// e^x / x^3 in double: within 2^-50 of it, relative (exp and three roundings).
double Quotient(double x) {
  return std::exp(x) / (x * x * x);
}

Bounds QuotientBounds(double a, double b) {
  constexpr double kSlop = 0x1p-48;
  const double qa = Quotient(a), qb = Quotient(b);
  const double least = a >= 3 ? qa : (b <= 3 ? qb : Quotient(3));
  return {least * (1 - kSlop), std::max(qa, qb) * (1 + kSlop)};
}

Bounds SineBounds(double a, double b) {
  // Far above one unit in the last place of sin and cos, and of the bounds' own roundings.
  constexpr double kError = 0x1p-50;
  if (!(b - a < 3))
    return {-1, 1};
  const double sa = std::sin(a), sb = std::sin(b), ca = std::cos(a), cb = std::cos(b);
  Bounds s{std::min(sa, sb) - kError, std::max(sa, sb) + kError};
  // A zero of cos inside, or one that the errors hide, may make a peak or a trough.
  if (ca > -kError && cb < kError)
    s.hi = 1;
  if (ca < kError && cb > -kError)
    s.lo = -1;
  return {std::max(s.lo, -1.0), std::min(s.hi, 1.0)};
}

int SignByDoubleBounds(Extended lo, Extended hi) {
  const double a = DoubleBelow(lo), b = DoubleAbove(hi);
  const Bounds q = QuotientBounds(a, b);
  const Bounds s = SineBounds(a, b);
  // The cube is increasing; two roundings move it by less than 2^-52.
  constexpr double kCubeError = 0x1p-50;
  const double cubeLo = s.lo * s.lo * s.lo - kCubeError;
  const double cubeHi = s.hi * s.hi * s.hi + kCubeError;
  const double fLo = (q.lo - cubeHi) - 2;
  const double fHi = (q.hi - cubeLo) - 2;
  // The extended value lies within 2^-60 (q + 3) of f; a bound computed from q.lo moves
  // with q.lo, one from q.hi with q.hi.
  if (fLo > 0x1p-48 * (q.lo + 4))
    return 1;
  if (fHi < -0x1p-48 * (q.hi + 4))
    return -1;
  return 0;
}

int SignOfPositiveRange(Extended lo, Extended hi) {
  if (lo < kSmallestMagnitude)
    return 0;
  if (lo >= kDoubleEnd)
    return hi - 3 * std::log(hi) < kLogOfLargestQuotient ? 1 : 0;
  if (hi > kDoubleEnd)  // both sides of 700: positive on both, or unproven
    return SignByDoubleBounds(std::max(lo, kSmallEnd), kDoubleEnd) == 1 &&
                   SignOfPositiveRange(kDoubleEnd, hi) == 1
               ? 1
               : 0;
  if (hi <= kSmallEnd)
    return 1;
  const int sign = SignByDoubleBounds(std::max(lo, kSmallEnd), hi);
  return lo < kSmallEnd && sign != 1 ? 0 : sign;
}

}  // namespace

int CertainEquationSignOver(Extended lo, Extended hi) {
  if (hi < 0)
    return -hi >= kSmallestMagnitude && -lo <= kLargestNegativeMagnitude ? -1 : 0;
  if (lo > 0)
    return SignOfPositiveRange(lo, hi);
  return 0;  // the pole lies in the range
}

}  // namespace rootscan
