// Records of the refinements: the secant iteration watched point by point. The watcher
// only copies values, so the returned value and every fault are those of RefineRoot.
#include "solver/refinement_record.h"

#include <utility>

#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "solver/secant_iteration.h"

namespace rootscan {

namespace {

class TracingObserver {
 public:
  explicit TracingObserver(RefinementRecord& record) : record_(record) {}

  void Evaluated(Extended x, Extended fx) {
    record_.trace.push_back({x, fx});
    if (record_.value)  // every evaluation after the starting two is at the newest point
      record_.residual = fx;
  }
  void NewPoint(int iteration, Extended r) {
    record_.iterations = iteration;
    record_.value = r;
    record_.residual.reset();
  }
  void Stopped(SecantStop stop) {
    record_.stopped = stop == SecantStop::kCap ? RefinementStop::kCap : RefinementStop::kTolerance;
  }

 private:
  RefinementRecord& record_;
};

}  // namespace

RefinementRecorder::RefinementRecorder(SolveView& view, std::int32_t index, Extended scanPoint,
                                       Extended nextScanPoint, const Equation& equation)
    : view_(view),
      equation_(equation),
      keeping_(view.KeepsRefinementRecords()),
      method_(view.RefinementMethod()) {
  record_.index = index;
  record_.method = method_;
  record_.scanPoint = scanPoint;
  record_.nextScanPoint = nextScanPoint;
}

Extended RefinementRecorder::Refine(Extended B, Extended Eps) {
  if (method_ != MethodId::kSecant)
    return RefineWithOtherMethod(B, Eps);
  return RefineWith(equation_, B, Eps);
}

template <class Function>
Extended RefinementRecorder::RefineWith(const Function& f, Extended B, Extended Eps) {
  if (!keeping_) {
    UnobservedSecant nobody;
    return SecantIteration(f, record_.scanPoint, B, Eps, nobody);
  }
  TracingObserver observer(record_);
  try {
    return SecantIteration(f, record_.scanPoint, B, Eps, observer);
  } catch (const EMathError& fault) {
    record_.stopped = RefinementStop::kFault;
    record_.fault = fault.message();
    view_.KeepRefinementRecord(record_);
    throw;
  }
}

Extended RefinementRecorder::RefineWithOtherMethod(Extended B, Extended Eps) {
  MethodRun run;
  const auto keep = [&] {
    record_.iterations = run.iterations;
    record_.stopped = run.stopped;
    record_.fault = run.fault;
    record_.value = run.value;
    record_.residual = run.residual;
    record_.trace = run.trace;
  };
  try {
    RunMethod(method_, EquationFunction(equation_),
              {record_.scanPoint, record_.nextScanPoint, B, Eps}, run);
  } catch (const EMathError&) {
    if (keeping_) {
      keep();
      view_.KeepRefinementRecord(record_);
    }
    throw;
  }
  if (keeping_)
    keep();
  return *run.value;
}

void RefinementRecorder::Reported(const std::string& line) {
  if (!keeping_)
    return;
  record_.line = line;
  view_.KeepRefinementRecord(record_);
}

}  // namespace rootscan
