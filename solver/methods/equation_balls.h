// f and its first derivatives over a ball, in Arb's ball arithmetic: the equation's tree
// evaluated on truncated power series. With x + t for the variable, every node carries the
// Taylor coefficients of its value in t up to t^(length-1), so the last node gives
//
//   f(x + t) = c0 + c1 t + c2 t^2 + ...,   c0 = f(x), c1 = f'(x), c2 = f''(x) / 2,
//
// each an enclosure valid for every x in the ball. A ball that meets a point where f or a
// derivative is undefined (a pole, ln of a ball reaching 0) comes out not finite, and then
// nothing is proven from it. The built-in equation has a tree like any typed one.
//
// Internal to the solver: Arb's types do not leave the .cpp files that include this.
#pragma once

#include <memory>

#include "equation/balls/ball.h"
#include "equation/balls/tree_taylor.h"
#include "equation/equation.h"

namespace rootscan::balls {

class TaylorEvaluator {
 public:
  explicit TaylorEvaluator(const Equation& equation);
  ~TaylorEvaluator();
  TaylorEvaluator(const TaylorEvaluator&) = delete;
  TaylorEvaluator& operator=(const TaylorEvaluator&) = delete;

  // Writes c0 .. c(length-1) of f at the ball x into `coefficients` (length balls, at most
  // TreeTaylor::kHighestOrder + 1); returns whether all of them are finite.
  bool Evaluate(const arb_t x, slong length, arb_ptr coefficients,
                slong precision = kBallPrecision);

 private:
  const Equation& equation_;
  std::unique_ptr<TreeTaylor> taylor_;
  slong precision_ = 0;
};

}  // namespace rootscan::balls
