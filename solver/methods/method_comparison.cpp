// Judging the methods' runs: verdicts, true errors and the observed order.
#include "solver/methods/method_comparison.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rootscan {

Extended OrderErrorFloor(Extended root) {
  return 1e-12L * std::max(Extended{1}, std::fabs(root));
}

std::optional<Extended> ObservedOrder(const std::vector<Extended>& errors, Extended floor) {
  for (std::size_t k = errors.size(); k >= 3; --k) {
    const Extended e0 = errors[k - 3], e1 = errors[k - 2], e2 = errors[k - 1];
    if (!(e0 > floor && e1 > floor && e2 > floor))
      continue;
    if (!(e2 < e1 && e1 < e0))
      return std::nullopt;
    return std::log(e2 / e1) / std::log(e1 / e0);
  }
  return std::nullopt;
}

MethodStart StartOf(const RefinementRecord& record, const ScanCoverage& coverage) {
  return {record.scanPoint, record.nextScanPoint, coverage.end, coverage.tolerance};
}

MethodReport ReportMethodRun(MethodRun run, const RefinementRecord& record,
                             const SolveExplanation& explanation) {
  MethodReport report;
  RefinementRecord asRecord;
  asRecord.index = record.index;
  asRecord.scanPoint = record.scanPoint;
  asRecord.nextScanPoint = record.nextScanPoint;
  asRecord.iterations = run.iterations;
  asRecord.stopped = run.stopped;
  asRecord.fault = run.fault;
  asRecord.value = run.value;
  asRecord.residual = run.residual;
  if (explanation.coverage) {
    report.verdict = JudgeRecords({asRecord}, *explanation.coverage, explanation.certifiedUpTo,
                                  explanation.certification)
                         .records.front();
  }
  // Every method sets x_0 before its first step.
  if (report.verdict.nearestRoot && run.start) {
    const Enclosure& root = explanation.certification.roots[*report.verdict.nearestRoot];
    const Extended r = root.low + (root.high - root.low) / 2;
    report.errors.push_back(std::fabs(run.start->x - r));
    for (const MethodStep& step : run.steps)
      report.errors.push_back(std::fabs(step.x - r));
    report.order = ObservedOrder(report.errors, OrderErrorFloor(r));
  }
  report.run = std::move(run);
  return report;
}

}  // namespace rootscan
