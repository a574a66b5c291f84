// Every method on every sign change of a solve, measured against the certified roots.
//
// For each run: the verdict by the rules the report lines are judged by (verdicts.h); the
// true error e_n = |x_n - xi| of every point against the root xi the verdict names, narrowed
// far below extended precision (root_measure.h), with the proven bound |f(x_n)| / m1 beside
// it; the observed order and rate of convergence from the errors above the rounding floor
// (observed_order.h), or, for a linear method whose errors scatter too much for that over
// its few steps, from its steps |x_n - x_(n-1)|, which shrink by the same C a step (the
// computational order of convergence); and whether the method's textbook conditions hold on
// the bracket (method_conditions.h).
//
// The rounding floor is where the points' own arithmetic takes over: an iterate cannot come
// nearer xi than about sigma = ulp(xi) + delta / |f'(xi)|, delta the largest error of f as
// the method computed it at its last points. At a root of multiplicity m, where
// f(x) ~ c_m (x - xi)^m, it is sigma = ulp(xi) + (delta / |c_m|)^(1/m). Errors within
// kFloorMargin sigma count as rounding.
//
// The balls need the equation: a function that is not an EquationFunction gets its errors
// against the middle of the certified enclosure (1e-15 wide), with a floor of
// 1e-12 max(1, |xi|), and neither bounds nor conditions.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "solver/methods/bracket_facts.h"
#include "solver/methods/method_conditions.h"
#include "solver/methods/method_run.h"
#include "solver/methods/root_measure.h"
#include "solver/methods/run_method.h"
#include "solver/solve_explanation.h"
#include "solver/verdicts.h"

namespace rootscan {

inline constexpr Extended kFloorMargin = 100;

struct MethodReport {
  MethodRun run;
  RecordVerdict verdict;
  // errors[0] is the error of x_0 (run.start), errors[n] that of step n; empty without a
  // certified root to measure against.
  std::vector<Extended> errors;
  // bounds[n] bounds errors[n]; missing where it cannot be proven. Empty with errors, and
  // without the equation.
  std::vector<std::optional<Extended>> bounds;
  // The same of x_(-1) (run.beforeStart), for the methods that start from two points.
  std::optional<Extended> errorBeforeStart;
  std::optional<Extended> boundBeforeStart;
  std::optional<Extended> order;
  std::optional<Extended> rate;  // C, for the methods that converge linearly
  // That of the root the errors are measured against: at a multiple root every method
  // but Brent's converges linearly, and its rate is measured too.
  int multiplicity = 1;
  MethodConditions conditions;  // undecided without the equation
};

// Measures the runs of the methods on the sign change of one record. `equation` (may be
// null), `record` and `explanation` must outlive it; the roots are narrowed as the runs
// name them, once each.
// Whether each point's error gets its proven bound: the dearest figure of a comparison, read
// only where the iteration tables are shown.
enum class StepBounds { kProven, kSkipped };

class SignChangeMeasure {
 public:
  SignChangeMeasure(const Equation* equation, const RefinementRecord& record,
                    const SolveExplanation& explanation, StepBounds bounds = StepBounds::kProven);

  // Where a method starts: the bracket, B and the tolerance. Needs the explanation's
  // coverage.
  MethodStart Start() const;
  // What ball arithmetic proves on [X, X'], once for every method. Needs the equation and
  // the explanation's coverage.
  const BracketFacts& Facts();
  MethodReport Report(MethodRun measured);

 private:
  const Equation* equation_;
  const RefinementRecord& record_;
  const SolveExplanation& explanation_;
  StepBounds bounds_;
  std::optional<BracketFacts> facts_;        // on [X, X']
  std::optional<BracketFacts> secantFacts_;  // on [X, B], where the program's secant starts
  std::map<std::size_t, RootMeasure> roots_;
};

// Where a method starts on the sign change of `record`: its bracket, B and the tolerance.
MethodStart StartOf(const RefinementRecord& record, const ScanCoverage& coverage);

// All methods on the sign change of `record`, in kAllMethods order; none when the solve ended
// before its scan.
template <class Function>
std::vector<MethodReport> CompareMethods(const Function& f, const RefinementRecord& record,
                                         const SolveExplanation& explanation,
                                         StepBounds bounds = StepBounds::kProven) {
  std::vector<MethodReport> reports;
  if (!explanation.coverage)
    return reports;
  const Equation* equation = nullptr;
  if constexpr (requires { f.TheEquation(); })
    equation = &f.TheEquation();
  SignChangeMeasure measure(equation, record, explanation, bounds);
  const MethodStart start = measure.Start();
  const auto run = [&](MethodId method, const auto& function) {
    reports.push_back(measure.Report(RunMethodKeepingFaults(method, function, start)));
  };
  if constexpr (requires { f.Knowing(start.X, start.XNext, measure.Facts()); }) {
    // The methods that ask what is proven on the bracket are told what the measure proved.
    const auto knowing = f.Knowing(start.X, start.XNext, measure.Facts());
    for (const MethodId method : kAllMethods)
      run(method, knowing);
  } else {
    for (const MethodId method : kAllMethods)
      run(method, f);
  }
  return reports;
}

// The same for every record of the solve.
template <class Function>
std::vector<std::vector<MethodReport>> CompareMethodsOnEveryRecord(
    const Function& f, const SolveExplanation& explanation,
    StepBounds bounds = StepBounds::kProven) {
  std::vector<std::vector<MethodReport>> all;
  for (const RefinementRecord& record : explanation.records)
    all.push_back(CompareMethods(f, record, explanation, bounds));
  return all;
}

}  // namespace rootscan
