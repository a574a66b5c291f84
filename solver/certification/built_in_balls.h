// The built-in f = T - S - 2 with T(x) = e^x / x^3 and S(x) = sin^3 x. A ball evaluation
// of T over a wide piece would blow up (e^x and x^3 span hundreds of orders of magnitude),
// so T is bounded from its monotone pieces instead: T' = e^x (x - 3) / x^4, so T falls on
// x < 0 and on (0, 3] and rises on [3, oo). S lies in [-1, 1] whatever the width. Its value
// at a representable x != 0 is never exactly 0 (e^x and sin x are transcendental there), so
// it halves at midpoints, and none of the exact-root steps costs it an evaluation.
#pragma once

#include "equation/balls/tree_taylor.h"
#include "solver/certification/ball_oracle.h"

namespace rootscan::certification {

class BuiltInBalls {
 public:
  static constexpr bool kExactPoints = false;

  explicit BuiltInBalls(int& evaluations);

  RangeValue Over(Extended a, Extended b, bool withDerivative);
  PointValue At(Extended x);
  // f in plain extended arithmetic, unchecked.
  static Extended Rough(Extended x);
  int Multiplicity(Extended x);
  bool NoRootBeside(int multiplicity, Extended a, Extended b);

 private:
  // The sign that f keeps over [a, b], or 0. T is bounded apart from below and from
  // above: one ball around both ends of a range such as [e^100, e^11000] would have a
  // radius whose rounding swallows the lower end.
  int SignOver(Extended a, Extended b);
  // The sign of f' = e^x (x - 3) / x^4 - 3 sin^2 x cos x over [a, b], or 0.
  int DerivativeSignOver(Extended a, Extended b);

  int& evaluations_;
  TreeTaylor taylor_;
};

}  // namespace rootscan::certification
