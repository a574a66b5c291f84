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
#include <vector>

#include "equation/equation_tree.h"
#include "equation/functions/function_rules.h"
#include "equation/value_range.h"

namespace rootscan {

namespace {

constexpr Extended kSmallestProven = 0x1p-8000L;
constexpr Extended kLargestProven = 0x1p8000L;

Extended Exp(Extended x) {
  return std::exp(x);
}

// a^b for a positive base: monotone in each of a and b, so the extremes are at corners.
RangeResult Power(Range a, Range b) {
  if (!(a.lo > 0))
    return std::nullopt;
  const Extended p[] = {std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo),
                        std::pow(a.hi, b.hi)};
  return Widened(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}

RangeResult NodeRange(const EquationNode& node, const std::vector<Range>& r, Range x) {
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
      const RangeResult value = RuleOf(node.function).range(r[node.a]);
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
    const RangeResult range = NodeRange(node, ranges, {lo, hi});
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
