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

#include <arb.h>

#include <memory>

#include "equation/equation.h"

namespace rootscan::balls {

// Enough for the conditions and the bounds; the narrowed roots ask for more.
inline constexpr slong kPrecision = 128;

class Ball {
 public:
  Ball() { arb_init(ball_); }
  ~Ball() { arb_clear(ball_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  operator arb_ptr() { return ball_; }
  operator arb_srcptr() const { return ball_; }

 private:
  arb_t ball_;
};

// A few balls in a row, as Arb's vector functions take them.
class BallVector {
 public:
  explicit BallVector(slong n) : n_(n), v_(_arb_vec_init(n)) {}
  ~BallVector() { _arb_vec_clear(v_, n_); }
  BallVector(const BallVector&) = delete;
  BallVector& operator=(const BallVector&) = delete;
  operator arb_ptr() { return v_; }

 private:
  slong n_;
  arb_ptr v_;
};

// The ball that is exactly x; the ball holding [a, b].
void SetExact(arb_t out, Extended x);
void SetHull(arb_t out, Extended a, Extended b);

// Extended numbers from a ball: its upper end rounded up, its lower end rounded down, its
// midpoint rounded to nearest. Infinite where the ball is not finite or beyond the range.
Extended UpperEnd(const arb_t x);
Extended LowerEnd(const arb_t x);
Extended Midpoint(const arb_t x);
// |x| over the ball: the largest rounded up, the least rounded down.
Extended AbsUpper(const arb_t x);
Extended AbsLower(const arb_t x);

// 1 or -1 when the ball is proven positive or negative, else 0.
int SignOf(const arb_t x);

class TaylorEvaluator {
 public:
  explicit TaylorEvaluator(const Equation& equation);
  ~TaylorEvaluator();
  TaylorEvaluator(const TaylorEvaluator&) = delete;
  TaylorEvaluator& operator=(const TaylorEvaluator&) = delete;

  // Writes c0 .. c(length-1) of f at the ball x into `coefficients` (length balls, at most
  // 3); returns whether all of them are finite.
  bool Evaluate(const arb_t x, slong length, arb_ptr coefficients, slong precision = kPrecision);

 private:
  struct Nodes;
  const Equation& equation_;
  std::unique_ptr<Nodes> nodes_;
};

}  // namespace rootscan::balls
