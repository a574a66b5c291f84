// The equation as the refinement methods take it: f(x), and f, f', f'' at once from the
// equation's forward differentiation. The built-in equation values itself by EquationValue,
// as RefineRoot values it, so the program's own secant keeps every bit of its points.
// Being an equation, it also offers what ball arithmetic proves about f' on a bracket.
#pragma once

#include "equation/equation.h"
#include "solver/methods/bracket_facts.h"
#include "solver/methods/method_run.h"
#include "solver/solver.h"

namespace rootscan {

class EquationFunction {
 public:
  explicit EquationFunction(const Equation& equation) : equation_(equation) {}

  // The same function, told what is already proven on [X, X'] (`facts` must outlive it), so
  // that a method asking for it there is answered without proving it again.
  EquationFunction Knowing(Extended X, Extended XNext, const BracketFacts& facts) const {
    EquationFunction knowing(equation_);
    knowing.known_ = {X, XNext, &facts};
    return knowing;
  }

  Extended operator()(Extended x) const { return equation_.Value(x); }
  Derivatives ValueAndDerivatives(Extended x) const { return equation_.ValueAndDerivatives(x); }

  const Equation& TheEquation() const { return equation_; }

  SlopeOnBracket ProvenSlope(Extended X, Extended XNext) const {
    const bool known = known_.facts != nullptr && known_.X == X && known_.XNext == XNext;
    const BracketFacts facts = known ? *known_.facts : ProveBracketFacts(equation_, X, XNext);
    SlopeOnBracket slope;
    slope.sign = facts.first == SignOver::kPositive   ? 1
                 : facts.first == SignOver::kNegative ? -1
                                                      : 0;
    slope.M1 = facts.M1;
    slope.q = facts.q;
    return slope;
  }

 private:
  const Equation& equation_;
  struct KnownFacts {
    Extended X = 0, XNext = 0;
    const BracketFacts* facts = nullptr;
  } known_;
};

}  // namespace rootscan
