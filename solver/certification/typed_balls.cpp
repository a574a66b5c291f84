// A typed f's ball oracle: see typed_balls.h.
#include "solver/certification/typed_balls.h"

#include <limits>

#include "equation/balls/ball.h"

namespace rootscan::certification {

// Keeps references to the equation and to the caller's counter, so both must outlive the oracle.
TypedBalls::TypedBalls(const Equation& equation, int& evaluations)
    : equation_(equation),
      evaluations_(evaluations),
      balls_(equation.Tree()),
      taylor_(equation.Tree()) {}

// Counts as one evaluation whether or not f' is wanted, since the walk yields both.
RangeValue TypedBalls::Over(Extended a, Extended b, bool /*withDerivative: it comes along*/) {
  ++evaluations_;
  Ball x, f, d;
  SetInterval(x, a, b);
  balls_.Evaluate(x, f, d);
  return {SignOf(f), SignOf(d), arb_is_finite(f) != 0};
}

// Zero is reported only for a ball that is exactly 0, not for one that merely contains it.
PointValue TypedBalls::At(Extended x) {
  ++evaluations_;
  Ball point, f, d;
  SetExact(point, x);
  balls_.Evaluate(point, f, d);
  return {SignOf(f), arb_is_zero(f) != 0};
}

// Gives a plain number without proven bounds, and leaves the evaluation count alone.
Extended TypedBalls::Rough(Extended x) const {
  try {
    return equation_.Value(x);
  } catch (const EMathError&) {
    return std::numeric_limits<Extended>::quiet_NaN();
  }
}

int TypedBalls::Multiplicity(Extended x) {
  ++evaluations_;
  return TaylorMultiplicity(taylor_, x);
}

bool TypedBalls::NoRootBeside(int multiplicity, Extended a, Extended b) {
  ++evaluations_;
  return TaylorTermKeepsSign(taylor_, multiplicity, a, b);
}

}  // namespace rootscan::certification
