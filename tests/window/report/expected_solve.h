// What a report must hold, found apart from the report: the solve run through rootscan-cli's
// view, its explanation, and every method on every sign change.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cli/console_view.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "solver/solve_explanation.h"
#include "solver/solver.h"

namespace rootscan {

struct ExpectedSolve {
  std::vector<std::string> lines;
  SolveExplanation explanation;
  std::vector<std::vector<MethodReport>> methods;
};

inline ExpectedSolve SolveAsTheCommandLine(const std::array<std::string, 5>& fields,
                                           const Equation& equation, MethodId method,
                                           char separator = ',') {
  ConsoleView view(fields, equation, nullptr, true, method);
  try {
    Solve(view, separator, equation);
  } catch (const std::exception&) {
    // A fault ends the solve; what it had is explained all the same.
  }
  ExpectedSolve expected{view.report(), view.log().Explain(), {}};
  expected.methods = CompareMethodsOnEveryRecord(EquationFunction(equation), expected.explanation);
  return expected;
}

// The report of an iteration table's method on every record, in order.
inline std::vector<const MethodReport*> ReportsOf(const ExpectedSolve& solve, MethodId method) {
  std::vector<const MethodReport*> reports;
  for (const std::vector<MethodReport>& all : solve.methods) {
    for (const MethodReport& report : all) {
      if (report.run.method == method)
        reports.push_back(&report);
    }
  }
  return reports;
}

}  // namespace rootscan
