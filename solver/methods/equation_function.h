// The equation as the refinement methods take it: f(x), and f, f', f'' at once from the
// equation's forward differentiation. The built-in equation is valued by EquationValue,
// as RefineRoot values it, so the program's own secant keeps every bit of its points.
#pragma once

#include "equation/equation.h"
#include "solver/solver.h"

namespace rootscan {

class EquationFunction {
 public:
  explicit EquationFunction(const Equation& equation)
      : equation_(equation), builtIn_(equation.IsBuiltIn()) {}

  Extended operator()(Extended x) const { return builtIn_ ? EquationValue(x) : equation_.Value(x); }
  Derivatives ValueAndDerivatives(Extended x) const {
    Derivatives d = equation_.ValueAndDerivatives(x);
    if (builtIn_)
      d.value = EquationValue(x);
    return d;
  }

 private:
  const Equation& equation_;
  bool builtIn_;
};

}  // namespace rootscan
