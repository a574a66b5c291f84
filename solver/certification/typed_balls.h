// A typed f's ball oracle: f and f' from one walk over the tree (tree_balls.h); a narrow
// piece where f's ball is not finite is a pole.
#pragma once

#include "equation/balls/tree_balls.h"
#include "equation/balls/tree_taylor.h"
#include "equation/equation.h"
#include "solver/certification/ball_oracle.h"

namespace rootscan::certification {

class TypedBalls {
 public:
  static constexpr bool kExactPoints = true;

  TypedBalls(const Equation& equation, int& evaluations);

  RangeValue Over(Extended a, Extended b, bool withDerivative);
  PointValue At(Extended x);
  // A fault reads as no value.
  Extended Rough(Extended x) const;
  int Multiplicity(Extended x);
  bool NoRootBeside(int multiplicity, Extended a, Extended b);

 private:
  const Equation& equation_;
  int& evaluations_;
  TreeBalls balls_;
  TreeTaylor taylor_;
};

}  // namespace rootscan::certification
