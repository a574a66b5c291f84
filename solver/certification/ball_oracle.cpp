// The Taylor tests at an exact root: see ball_oracle.h.
#include "solver/certification/ball_oracle.h"

#include "equation/balls/ball.h"

namespace rootscan::certification {

bool TaylorTermKeepsSign(TreeTaylor& taylor, int multiplicity, Extended a, Extended b) {
  Ball piece, coefficient;
  SetInterval(piece, a, b);
  taylor.Evaluate(piece, multiplicity);
  taylor.Coefficient(multiplicity, coefficient);
  return arb_is_finite(coefficient) && SignOf(coefficient) != 0;
}

int TaylorMultiplicity(TreeTaylor& taylor, Extended x) {
  Ball point, coefficient;
  SetExact(point, x);
  taylor.Evaluate(point, TreeTaylor::kHighestOrder);
  for (int k = 1; k <= TreeTaylor::kHighestOrder; ++k) {
    taylor.Coefficient(k, coefficient);
    if (SignOf(coefficient) != 0)
      return k;
    if (!arb_is_zero(coefficient))
      return 0;  // may or may not be 0: the orders above say nothing
  }
  return 0;
}

}  // namespace rootscan::certification
