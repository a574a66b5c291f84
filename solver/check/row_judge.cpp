/*
 * Chooses the judge that fits a method and table layout, and holds helpers for comparing signs and
 * step lengths over the spread of written digits.
 */
#include "solver/check/row_judge.h"

namespace rootscan {

std::unique_ptr<RowJudge> MakeRowJudge(const Equation& equation, MethodId method,
                                       const StudentTable& table) {
  switch (method) {
    case MethodId::kNewton:
      return NewtonJudge(equation, table);
    case MethodId::kSecant:
    case MethodId::kSecantBracket:
      return SecantJudge(equation, table);
    case MethodId::kIteration:
      return IterationJudge(equation, table);
    case MethodId::kBisection:
      return table.bracketed ? BracketJudge(equation, method, table)
                             : BisectionPointsJudge(equation, table);
    case MethodId::kChords:
      return table.bracketed ? BracketJudge(equation, method, table)
                             : ChordsPointsJudge(equation, table);
    case MethodId::kCombined:
      return CombinedJudge(equation, table);
    case MethodId::kBrent:
      // No judge exists for this method, so the null below makes CheckStudentTable return an empty
      // check.
      break;
  }
  return nullptr;
}

std::size_t GivenRows(MethodId method) {
  if (method == MethodId::kSecant || method == MethodId::kSecantBracket)
    return 2;
  return 1;
}

int SignOver(const Equation& f, const Span& x) {
  // 2 means no sign seen yet, so the first reading sets it; signs 1, 1, -1 then give 0 at the
  // third.
  int sign = 2;
  for (const Extended at : {x.low, x.Middle(), x.high}) {
    int s = 0;
    try {
      s = SignOf(f.Value(at));
    } catch (const Exception&) {
      return 0;
    }
    if (s == 0 || (sign != 2 && s != sign))
      return 0;
    sign = s;
  }
  return sign;
}

std::optional<Span> PointStep(const StudentTable& table, std::size_t i) {
  // The unsigned i - 1 would wrap around at row 0.
  if (i == 0)
    return std::nullopt;
  return DistanceRange(XOf(table, i), XOf(table, i - 1));
}

}  // namespace rootscan
