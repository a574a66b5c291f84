// What ball arithmetic proves about f on a bracket [X, X']: the signs of f at its ends,
// whether f' and f'' keep their signs over it, and the bounds the textbook estimates use,
//
//   m1 = min |f'|,   M1 = max |f'|,   M2 = max |f''|   over [X, X'],
//
// with the contraction q = 1 - m1 / M1 of the simple iteration x = x - f(x) / M1.
//
// One ball over the whole bracket overestimates, so the bracket is cut into pieces, each
// piece halved while f' or f'' over it is not proven to keep a sign, within a budget of
// evaluations. Two pieces with proven opposite signs prove that the sign changes; a piece
// still undecided when the budget runs out leaves the question open. Every bound is
// rounded outwards: m1 down, M1, M2 and q up.
#pragma once

#include <optional>

#include "equation/equation.h"

namespace rootscan {

enum class SignOver {
  kPositive,
  kNegative,
  kZero,     // identically 0 (f'' of a straight line)
  kChanges,  // proven positive somewhere and negative elsewhere
  kUnknown,  // not settled within the budget, or not finite (a pole)
};

struct BracketFacts {
  int fAtX = 0, fAtXNext = 0;  // proven signs of f at the ends, 0 if not proven
  bool finite = false;         // f, f' and f'' bounded over the whole bracket
  SignOver first = SignOver::kUnknown;
  SignOver second = SignOver::kUnknown;
  std::optional<Extended> m1;  // only when f' keeps its sign
  std::optional<Extended> M1, M2;
  std::optional<Extended> q;  // 1 - m1 / M1, when m1 is known
  // A pole in the bracket, where f is not continuous: not proven here but by the root
  // certification (or known to the equation), the same pole the verdicts name.
  bool pole = false;
};

BracketFacts ProveBracketFacts(const Equation& equation, Extended X, Extended XNext,
                               int maxEvaluations = 256);

// The proven signs of f and f'' at one point; 0 where not proven.
struct PointSigns {
  int f = 0;
  int second = 0;
  bool secondIsZero = false;  // f'' is exactly 0 there
};
PointSigns ProvePointSigns(const Equation& equation, Extended x);

}  // namespace rootscan
