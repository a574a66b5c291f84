// Ranges of extended values: see value_range.h.
#include "equation/value_range.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rootscan {

namespace {

constexpr Extended kLibraryError = 0x1p-56L;
constexpr Extended kTiniest = 0x1p-16300L;  // an absolute allowance near zero
constexpr Extended kPi = std::numbers::pi_v<Extended>;
// Beyond it a turning point of sin, cos or tg is no longer placed reliably.
constexpr Extended kLargestTrigArgument = 0x1p40L;

bool Finite(Extended v) {
  return std::isfinite(v);
}

// How far t = x / pi - phase may lie from its true value: the division and pi itself are
// within 2^-63 relative, the subtraction within 2^-64 of |t|.
Extended Slack(Extended t) {
  return 1e-12L + std::fabs(t) * 0x1p-58L;
}

// Whether an integer may lie in [t1, t2], allowing for the roundings of t.
bool TurnsInside(Extended t1, Extended t2) {
  return std::floor(t2 + Slack(t2)) >= std::ceil(t1 - Slack(t1));
}

// sin (phase 1/2) or cos (phase 0) over a: the turning points are at (k + phase) pi, with
// the value (-1)^k there.
RangeResult Wave(Range a, Extended phase, Extended (*wave)(Extended)) {
  constexpr Extended kBound = 1 + 0x1p-60L;
  if (!(std::fabs(a.lo) < kLargestTrigArgument && std::fabs(a.hi) < kLargestTrigArgument) ||
      a.hi - a.lo >= 2 * kPi)
    return Range{-kBound, kBound};
  const Extended va = wave(a.lo), vb = wave(a.hi);
  Extended lo = std::min(va, vb), hi = std::max(va, vb);
  const Extended t1 = a.lo / kPi - phase, t2 = a.hi / kPi - phase;
  for (Extended k = std::ceil(t1 - Slack(t1)); k <= std::floor(t2 + Slack(t2)); ++k) {
    const bool even = std::fmod(k, 2) == 0;
    (even ? hi : lo) = even ? 1 : -1;
  }
  const RangeResult widened = Widened(lo, hi);
  return Range{std::max(widened->lo, -kBound), std::min(widened->hi, kBound)};
}

Extended Sine(Extended x) {
  return std::sin(x);
}

Extended Cosine(Extended x) {
  return std::cos(x);
}

}  // namespace

RangeResult Checked(Extended lo, Extended hi) {
  if (!Finite(lo) || !Finite(hi))
    return std::nullopt;
  return Range{lo, hi};
}

// Ends computed by a library function, widened for its error.
RangeResult Widened(Extended lo, Extended hi) {
  if (!Finite(lo) || !Finite(hi))
    return std::nullopt;
  return Range{lo - (std::fabs(lo) * kLibraryError + kTiniest),
               hi + (std::fabs(hi) * kLibraryError + kTiniest)};
}

RangeResult Product(Range a, Range b) {
  const Extended p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return Checked(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}

RangeResult Quotient(Range a, Range b) {
  if (!(b.lo > 0 || b.hi < 0))
    return std::nullopt;
  const Extended q[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
  return Checked(*std::min_element(q, q + 4), *std::max_element(q, q + 4));
}

RangeResult PowerN(Range a, int n) {
  Range p = a;
  for (int i = 1; i < n; ++i) {
    const RangeResult next = Product(p, a);
    if (!next)
      return std::nullopt;
    p = *next;
  }
  return p;
}

RangeResult TangentRange(Range a) {
  if (!(std::fabs(a.lo) < kLargestTrigArgument && std::fabs(a.hi) < kLargestTrigArgument) ||
      a.hi - a.lo >= kPi || TurnsInside(a.lo / kPi - 0.5L, a.hi / kPi - 0.5L))
    return std::nullopt;
  return Widened(std::tan(a.lo), std::tan(a.hi));
}

RangeResult Increasing(Range a, Extended (*f)(Extended)) {
  return Widened(f(a.lo), f(a.hi));
}

RangeResult SineRange(Range a) {
  return Wave(a, 0.5L, Sine);
}

RangeResult CosineRange(Range a) {
  return Wave(a, 0, Cosine);
}

}  // namespace rootscan
