// What one row of a student's table is held against: the method's step computed from the
// student's own previous rows, and the steps of the known wrong formulas, each as the range
// the spread of the written digits gives it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/check/written_number.h"

namespace rootscan {

// The mistakes of method a student makes often enough to be named.
enum class WrongFormula {
  kNewtonSlopeSign,      // x_n + f(x_n) / f'(x_n)
  kNewtonSlopeAtStart,   // x_n - f(x_n) / f'(x_0) at every step
  kChordsFixedEnd,       // the fixed end where f and f'' have opposite signs
  kSecantPair,           // the line through x_n and x_(n-2)
  kBisectionHalf,        // the half where f keeps its sign
  kIterationLambdaSign,  // lambda of the sign opposite to f'
};

// Why a row gives nothing to recompute.
enum class StartRow {
  kStart,       // x_0 (or the secants' x_(-1)): given with the task
  kLambda,      // simple iteration's lambda is read from x_0 and x_1
  kBracketEnd,  // bisection's other end X' = 2 x_1 - x_0
  kFixedEnd,    // the chords' fixed end is read from x_0 and x_1
  kNoFixedEnd,  // ... and no point of f's graph lies on that chord beyond x_1
  kUnchecked,   // the rows after kNoFixedEnd
};

struct WrongStep {
  Span value;
  WrongFormula formula;
};

struct RowJudgement {
  std::optional<StartRow> start;  // set: the row is not judged
  // The method's x_n; none where the step is not defined (f' = 0, a point outside f's
  // domain). `wrong` is asked only when `expected` misses the written x_n.
  std::optional<Span> expected;
  std::vector<WrongStep> wrong;
  // A formula judged wrong whatever x_n is (the sign of simple iteration's lambda, the side
  // of the chords' fixed end), with the step the right one would have given, if known.
  std::optional<WrongFormula> wrongAnyway;
  // The bracketing layouts: the row's [a, b] is judged first, from the row before it.
  std::optional<Span> expectedA, expectedB;
  std::vector<std::pair<Span, Span>> wrongBrackets;  // with wrongBracketFormula
  std::optional<WrongFormula> wrongBracketFormula;
  std::optional<Span> expectedFromRightBracket;  // x_n from the right bracket
};

}  // namespace rootscan
