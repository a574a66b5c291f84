// Interval evaluation of the tree over a run of abscissae [lo, hi]: every node gets a range
// that holds the value the extended evaluation gives it at every x of the run.
//
// Arithmetic needs no widening: rounding to nearest is monotone, so when a + b lies in
// [a1 + b1, a2 + b2] exactly, the rounded sum lies between the rounded ends; the same
// holds for -, * and / at the ends that bound them. The library functions (exp, sin, pow,
// ...) are within a few units in the last place (2^-63) of the true function, which is
// monotone between the points where it turns; their ranges come from their values at the
// ends and at those turning points, widened by a relative 2^-56, far above that error.
//
// An operation that might fault somewhere in the run (a divisor range holding 0, ln of a
// range reaching 0, a bound beyond the extended range, a pole of tg inside) ends the
// evaluation: nothing is proven. So a proven sign also proves that the evaluation cannot
// fault anywhere in the run; bounding |f| to [2^-8000, 2^8000] keeps the product of two
// values from overflowing or vanishing.
#include "equation/equation_range_sign.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "equation/equation_tree.h"
#include "equation/equation_value.h"

namespace rootscan {

namespace {

struct Range {
  Extended lo, hi;
};

using Result = std::optional<Range>;

constexpr Extended kLibraryError = 0x1p-56L;
constexpr Extended kTiniest = 0x1p-16300L;  // an absolute allowance near zero
constexpr Extended kSmallestProven = 0x1p-8000L;
constexpr Extended kLargestProven = 0x1p8000L;
constexpr Extended kPi = std::numbers::pi_v<Extended>;
// Beyond it a turning point of sin, cos or tg is no longer placed reliably.
constexpr Extended kLargestTrigArgument = 0x1p40L;

bool Finite(Extended v) {
  return std::isfinite(v);
}

Result Checked(Extended lo, Extended hi) {
  if (!Finite(lo) || !Finite(hi))
    return std::nullopt;
  return Range{lo, hi};
}

// Ends computed by a library function, widened for its error.
Result Widened(Extended lo, Extended hi) {
  if (!Finite(lo) || !Finite(hi))
    return std::nullopt;
  return Range{lo - (std::fabs(lo) * kLibraryError + kTiniest),
               hi + (std::fabs(hi) * kLibraryError + kTiniest)};
}

Result Product(Range a, Range b) {
  const Extended p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return Checked(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}

Result Quotient(Range a, Range b) {
  if (!(b.lo > 0 || b.hi < 0))
    return std::nullopt;
  const Extended q[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
  return Checked(*std::min_element(q, q + 4), *std::max_element(q, q + 4));
}

Result PowerN(Range a, int n) {
  Range p = a;
  for (int i = 1; i < n; ++i) {
    const Result next = Product(p, a);
    if (!next)
      return std::nullopt;
    p = *next;
  }
  return p;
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
Result Wave(Range a, Extended phase, Extended (*wave)(Extended)) {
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
  const Result widened = Widened(lo, hi);
  return Range{std::max(widened->lo, -kBound), std::min(widened->hi, kBound)};
}

Extended Sine(Extended x) {
  return std::sin(x);
}
Extended Cosine(Extended x) {
  return std::cos(x);
}

Result Tangent(Range a) {
  if (!(std::fabs(a.lo) < kLargestTrigArgument && std::fabs(a.hi) < kLargestTrigArgument) ||
      a.hi - a.lo >= kPi || TurnsInside(a.lo / kPi - 0.5L, a.hi / kPi - 0.5L))
    return std::nullopt;
  return Widened(std::tan(a.lo), std::tan(a.hi));
}

Result Increasing(Range a, Extended (*f)(Extended)) {
  return Widened(f(a.lo), f(a.hi));
}

Extended Exp(Extended x) {
  return std::exp(x);
}

Result FunctionRange(Function function, Range a) {
  switch (function) {
    case Function::kSin:
      return Wave(a, 0.5L, Sine);
    case Function::kCos:
      return Wave(a, 0, Cosine);
    case Function::kTan:
      return Tangent(a);
    case Function::kCot: {
      const Result tangent = Tangent(a);
      return tangent ? Quotient({1, 1}, *tangent) : std::nullopt;
    }
    case Function::kArcsin:
      if (!(a.lo >= -1 && a.hi <= 1))
        return std::nullopt;
      return Increasing(a, [](Extended x) { return std::asin(x); });
    case Function::kArccos:
      if (!(a.lo >= -1 && a.hi <= 1))
        return std::nullopt;
      return Widened(std::acos(a.hi), std::acos(a.lo));
    case Function::kArctan:
      return Increasing(a, [](Extended x) { return std::atan(x); });
    case Function::kArccot:
      return Widened(Arccot(a.hi), Arccot(a.lo));
    case Function::kSinh:
      return Increasing(a, [](Extended x) { return std::sinh(x); });
    case Function::kCosh: {
      const Extended ca = std::cosh(a.lo), cb = std::cosh(a.hi);
      if (a.lo <= 0 && a.hi >= 0)
        return Widened(1, std::max(ca, cb));
      return Widened(std::min(ca, cb), std::max(ca, cb));
    }
    case Function::kTanh:
      return Increasing(a, [](Extended x) { return std::tanh(x); });
    case Function::kLn:
      if (!(a.lo > 0))
        return std::nullopt;
      return Increasing(a, [](Extended x) { return std::log(x); });
    case Function::kLg:
      if (!(a.lo > 0))
        return std::nullopt;
      return Increasing(a, [](Extended x) { return std::log10(x); });
    case Function::kSqrt:
      if (!(a.lo >= 0))
        return std::nullopt;
      return Increasing(a, [](Extended x) { return std::sqrt(x); });
    case Function::kAbs:
      if (a.lo >= 0)
        return a;
      if (a.hi <= 0)
        return Range{-a.hi, -a.lo};
      return Range{0, std::max(-a.lo, a.hi)};
  }
  return std::nullopt;
}

// a^b for a positive base: monotone in each of a and b, so the extremes are at corners.
Result Power(Range a, Range b) {
  if (!(a.lo > 0))
    return std::nullopt;
  const Extended p[] = {std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo),
                        std::pow(a.hi, b.hi)};
  return Widened(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}

Result NodeRange(const EquationNode& node, const std::vector<Range>& r, Range x) {
  switch (node.operation) {
    case Operation::kNumber:
    case Operation::kConstE:
      return Range{node.number, node.number};
    case Operation::kVariable:
      return x;
    case Operation::kNegate:
      return Range{-r[node.a].hi, -r[node.a].lo};
    case Operation::kAdd:
      return Checked(r[node.a].lo + r[node.b].lo, r[node.a].hi + r[node.b].hi);
    case Operation::kSubtract:
      return Checked(r[node.a].lo - r[node.b].hi, r[node.a].hi - r[node.b].lo);
    case Operation::kMultiply:
      return Product(r[node.a], r[node.b]);
    case Operation::kDivide:
      return Quotient(r[node.a], r[node.b]);
    case Operation::kPowerN:
      return PowerN(r[node.a], node.count);
    case Operation::kExp:
      return Increasing(r[node.a], Exp);
    case Operation::kPower:
      return Power(r[node.a], r[node.b]);
    case Operation::kFunction: {
      const Result value = FunctionRange(node.function, r[node.a]);
      return value ? PowerN(*value, node.count) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

int EquationSignOver(const Equation& equation, Extended lo, Extended hi) {
  const EquationTree& tree = equation.Tree();
  std::vector<Range> ranges;
  ranges.reserve(tree.nodes.size());
  for (const EquationNode& node : tree.nodes) {
    const Result range = NodeRange(node, ranges, {lo, hi});
    if (!range)
      return 0;
    ranges.push_back(*range);
  }
  const Range f = ranges.back();
  if (f.lo >= kSmallestProven && f.hi <= kLargestProven)
    return 1;
  if (f.hi <= -kSmallestProven && f.lo >= -kLargestProven)
    return -1;
  return 0;
}

}  // namespace rootscan
