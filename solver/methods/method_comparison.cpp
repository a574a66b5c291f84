// Judging the methods' runs: verdicts, true errors and their bounds, the observed order,
// and the conditions.
#include "solver/methods/method_comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "solver/methods/observed_order.h"

namespace rootscan {

namespace {

// The points of a run with f as the method computed it: x_0 and every step that has it.
std::vector<TracePoint> PointsWithValues(const MethodRun& run) {
  std::vector<TracePoint> points;
  if (run.start)
    points.push_back(*run.start);
  for (const MethodStep& step : run.steps) {
    if (step.fx)
      points.push_back({step.x, *step.fx});
  }
  return points;
}

Extended UnitInTheLastPlace(Extended x) {
  return x == 0 ? Extended{0} : std::ldexp(Extended{1}, std::ilogb(x) - 63);
}

}  // namespace

MethodStart StartOf(const RefinementRecord& record, const ScanCoverage& coverage) {
  return {record.scanPoint, record.nextScanPoint, coverage.end, coverage.tolerance};
}

SignChangeMeasure::SignChangeMeasure(const Equation* equation, const RefinementRecord& record,
                                     const SolveExplanation& explanation, StepBounds bounds)
    : equation_(equation), record_(record), explanation_(explanation), bounds_(bounds) {}

MethodStart SignChangeMeasure::Start() const {
  return StartOf(record_, *explanation_.coverage);
}

const BracketFacts& SignChangeMeasure::Facts() {
  if (!facts_) {
    const MethodStart start = Start();
    facts_ = ProveBracketFacts(*equation_, start.X, start.XNext);
    facts_->pole = PoleInBracket(record_, explanation_.certification).has_value();
  }
  return *facts_;
}

MethodReport SignChangeMeasure::Report(MethodRun measured) {
  MethodReport report;
  // The run judged as if it had refined this sign change in the solve.
  RefinementRecord asRecord;
  asRecord.index = record_.index;
  asRecord.scanPoint = record_.scanPoint;
  asRecord.nextScanPoint = record_.nextScanPoint;
  asRecord.run = std::move(measured);
  const MethodRun& run = asRecord.run;
  if (explanation_.coverage) {
    report.verdict = JudgeRecord(asRecord, *explanation_.coverage, explanation_.certifiedUpTo,
                                 explanation_.certification);
  }
  const MethodStart start = explanation_.coverage ? Start() : MethodStart{};
  if (equation_ != nullptr && explanation_.coverage) {
    const BracketFacts* facts = &Facts();
    if (run.method == MethodId::kSecant && start.B > start.XNext) {
      if (!secantFacts_) {
        secantFacts_ = ProveBracketFacts(*equation_, start.X, start.B);
        secantFacts_->fAtX = facts_->fAtX;
        secantFacts_->fAtXNext = facts_->fAtXNext;
        secantFacts_->finite = facts_->finite;
        secantFacts_->pole = facts_->pole;
      }
      facts = &*secantFacts_;
    }
    std::optional<PointSigns> atStart;
    if (run.method == MethodId::kNewton && run.start)
      atStart = ProvePointSigns(*equation_, run.start->x);
    report.conditions =
        ConditionsOf(run.method, *facts, start.X, start.XNext, start.tolerance, atStart);
  }

  // Every method sets x_0 before its first step.
  if (report.verdict.nearestRoot && run.start) {
    const std::size_t index = *report.verdict.nearestRoot;
    const CertifiedRoot& enclosure = explanation_.certification.roots[index];
    // A multiplicity left unknown (0) measures nothing: no floor is known.
    report.multiplicity = enclosure.multiplicity;
    std::vector<Extended> xs{run.start->x};
    for (const MethodStep& step : run.steps)
      xs.push_back(step.x);
    Extended floor, scale;
    if (equation_ != nullptr) {
      auto found = roots_.find(index);
      if (found == roots_.end())
        found = roots_.emplace(index, RootMeasure(*equation_, enclosure)).first;
      const RootMeasure& root = found->second;
      const bool proveBounds = bounds_ == StepBounds::kProven;
      for (const Extended x : xs) {
        report.errors.push_back(root.Error(x));
        if (proveBounds)
          report.bounds.push_back(root.Bound(x));
      }
      if (run.beforeStart) {
        report.errorBeforeStart = root.Error(run.beforeStart->x);
        if (proveBounds)
          report.boundBeforeStart = root.Bound(run.beforeStart->x);
      }
      // The rounding of f at the last points the run computed, where it is nearest xi.
      const std::vector<TracePoint> points = PointsWithValues(run);
      Extended delta = 0;
      for (std::size_t k = points.size() >= 3 ? points.size() - 3 : 0; k < points.size(); ++k)
        delta = std::max(delta, root.RoundingOfF(points[k].x, points[k].fx));
      scale = std::max(Extended{1}, std::fabs(root.Root().value));
      // Where f rounds to noise: f grows like |c_m| e^m away from a root of multiplicity m.
      const int m = std::max(1, enclosure.multiplicity);
      const Extended term = m == 1 ? root.SlopeAtRoot() : root.TaylorTermAtRoot(m);
      floor = term > 0 ? kFloorMargin * (UnitInTheLastPlace(root.Root().value) +
                                         std::pow(delta / term, Extended{1} / m))
                       : std::numeric_limits<Extended>::infinity();
    } else {
      const Extended r = enclosure.low + (enclosure.high - enclosure.low) / 2;
      for (const Extended x : xs)
        report.errors.push_back(std::fabs(x - r));
      if (run.beforeStart)
        report.errorBeforeStart = std::fabs(run.beforeStart->x - r);
      scale = std::max(Extended{1}, std::fabs(r));
      floor = 1e-12L * scale;
    }
    const bool linear = ConvergesLinearlyAt(run.method, report.multiplicity);
    const ObservedConvergence observed = ObserveConvergence(
        report.errors, floor, scale,
        report.multiplicity >= 2 ? OrderEstimator::kFit : EstimatorFor(run.method), linear);
    report.order = observed.order;
    report.rate = observed.rate;
    const bool foundIt =
        report.verdict.verdict == Verdict::kRoot || report.verdict.verdict == Verdict::kOtherRoot;
    if (linear && !report.order && foundIt) {
      // Too few steps for errors that scatter (bisection's midpoints): the steps
      // |x_n - x_(n-1)| of a run that reached the root fall as its errors do, by C a step,
      // without their scatter.
      std::vector<Extended> steps;
      for (const MethodStep& step : run.steps)
        steps.push_back(step.step);
      const ObservedConvergence ofSteps =
          ObserveConvergence(steps, floor, scale, OrderEstimator::kFit, true);
      report.order = ofSteps.order;
      report.rate = ofSteps.rate;
    }
  }
  report.run = std::move(asRecord.run);
  return report;
}

}  // namespace rootscan
