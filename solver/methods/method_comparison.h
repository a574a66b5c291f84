// Every method on every sign change of a solve, measured against the certified roots.
//
// For each run: the verdict by the rules the report lines are judged by (verdicts.h), the
// true error e_n = |x_n - r| of every point (r: the midpoint of the enclosure of the root
// the verdict names), and the observed order of convergence from the last three errors that
// lie well above the rounding level,
//
//   p = ln(e_n / e_(n-1)) / ln(e_(n-1) / e_(n-2)).
//
// "Well above" is 1e-12 max(1, |r|): a thousand times the widest the certified enclosure of
// r may be. Fewer than three such errors, or three that do not fall, give no order.
#pragma once

#include <optional>
#include <vector>

#include "solver/methods/method_run.h"
#include "solver/methods/run_method.h"
#include "solver/solve_explanation.h"
#include "solver/verdicts.h"

namespace rootscan {

struct MethodReport {
  MethodRun run;
  RecordVerdict verdict;
  // errors[0] is the error of x_0 (run.start), errors[n] that of step n; empty without a
  // certified root to measure against.
  std::vector<Extended> errors;
  std::optional<Extended> order;
};

// The least error that the observed order may use, for a root at r.
Extended OrderErrorFloor(Extended root);
std::optional<Extended> ObservedOrder(const std::vector<Extended>& errors, Extended floor);

// Judges a run of a method on the sign change of `record`.
MethodReport ReportMethodRun(MethodRun run, const RefinementRecord& record,
                             const SolveExplanation& explanation);

// Where a method starts on the sign change of `record`: its bracket, B and the tolerance.
MethodStart StartOf(const RefinementRecord& record, const ScanCoverage& coverage);

// All methods on the sign change of `record`, in kAllMethods order; none when the solve ended
// before its scan.
template <class Function>
std::vector<MethodReport> CompareMethods(const Function& f, const RefinementRecord& record,
                                         const SolveExplanation& explanation) {
  std::vector<MethodReport> reports;
  if (!explanation.coverage)
    return reports;
  const MethodStart start = StartOf(record, *explanation.coverage);
  for (const MethodId method : kAllMethods)
    reports.push_back(
        ReportMethodRun(RunMethodKeepingFaults(method, f, start), record, explanation));
  return reports;
}

// The same for every record of the solve.
template <class Function>
std::vector<std::vector<MethodReport>> CompareMethodsOnEveryRecord(
    const Function& f, const SolveExplanation& explanation) {
  std::vector<std::vector<MethodReport>> all;
  for (const RefinementRecord& record : explanation.records)
    all.push_back(CompareMethods(f, record, explanation));
  return all;
}

}  // namespace rootscan
