// The textbook conditions under which each method converges, checked on its bracket
// [X, X'] with the facts ball arithmetic proves there (bracket_facts.h):
//
//   every method         f(X) f(X') < 0, f continuous on [X, X']: a root to converge to;
//                        a pole in the bracket fails them all, named as the continuity
//   secants, chords,     f' and f'' keep their signs on [X, X']: f is monotone and bends
//   Newton, combined     one way, so the points approach the root from one side; for the
//                        program's secant, which starts from X and B, on [X, B]
//   Newton               also f(x0) f''(x0) > 0 at its starting point
//   simple iteration     q = 1 - m1 / M1 < 1: x - f(x) / M1 is a contraction
//   bisection, Brent     the sign change alone; bisection needs ceil(log2((X' - X) / eps))
//                        steps at most (the a-priori count)
//
// The conditions are proven, failed (ball arithmetic proves one false), or undecided.
// A method whose conditions fail still runs as the plain textbook method: that is part
// of the lesson, and the record says so.
#pragma once

#include <optional>
#include <vector>

#include "solver/methods/bracket_facts.h"
#include "solver/methods/method_id.h"

namespace rootscan {

enum class ConditionsVerdict { kProven, kFailed, kUndecided };

enum class Condition {
  kSignChange,     // f(X) f(X') < 0 and f continuous on [X, X']
  kSlopeSign,      // f' keeps its sign on [X, X']
  kCurvatureSign,  // f'' keeps its sign on [X, X']
  kNewtonStart,    // f(x0) f''(x0) > 0
  kContraction,    // q = 1 - m1 / M1 < 1
  // f continuous on [X, X']: part of kSignChange, named apart when a pole breaks it.
  kContinuity,
};

struct MethodConditions {
  ConditionsVerdict verdict = ConditionsVerdict::kUndecided;
  // Failed: the first condition proven false. Undecided: the first one left open.
  std::optional<Condition> condition;
  // The bounds on [X, X'] that the method's estimates use; missing where not proven or
  // where the method uses none.
  std::optional<Extended> m1, M1, M2;
  std::optional<Extended> q;        // simple iteration
  std::optional<int> aPrioriSteps;  // bisection, for a positive tolerance
};

// `facts` hold on the stretch the method's conditions ask for (the bracket; for the
// program's secant [X, B], with the signs at X and X' and the continuity of the bracket);
// `start` is the method's x0 (Newton's starting end), when it has one.
MethodConditions ConditionsOf(MethodId method, const BracketFacts& facts, Extended X,
                              Extended XNext, Extended tolerance,
                              const std::optional<PointSigns>& start);

// The conditions of a method, in the order they are checked.
std::vector<Condition> ConditionsOfMethod(MethodId method);

// "proven", "failed", "undecided"; "sign_change", "f1_sign", "f2_sign", "newton_start",
// "contraction", "continuity".
const char* ConditionsVerdictKey(ConditionsVerdict verdict);
const char* ConditionKey(Condition condition);
// The condition of `method` as the window states it, in the reader's language (UTF-8), such
// as "f″ сохраняет знак на [X; X′]".
const char* ConditionStatement(Condition condition, MethodId method);

}  // namespace rootscan
