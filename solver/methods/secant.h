// The secant method as the program refines its roots (RefineRoot): the line through the two
// latest points replaces f,
//
//   x_(n+1) = x_n - f(x_n) (x_n - x_(n-1)) / (f(x_n) - f(x_(n-1))),
//
// from x_(-1) = X and x_0 = B, the end of the whole interval. It is SecantIteration itself,
// watched: every value and fault is RefineRoot's, bit for bit. Nothing keeps the points in
// [X, X'], so the run may find another root than the bracketed one.
#pragma once

#include <cmath>

#include "solver/methods/convergence.h"
#include "solver/methods/method_run.h"
#include "solver/secant_iteration.h"

namespace rootscan {

// Turns the secant's hooks into a MethodRun: each new point is a step whose secant runs
// through the two points before it.
class SecantRunObserver {
 public:
  SecantRunObserver(const MethodStart& start, MethodRun& run) : start_(start), run_(run) {}

  void Evaluated(Extended x, Extended fx) {
    ++run_.evaluations;
    run_.trace.push_back({x, fx});
    if (run_.trace.size() == 2) {
      run_.beforeStart = run_.trace.front();
      run_.start = run_.trace.back();
    }
    if (run_.value) {
      run_.residual = fx;
      run_.steps.back().fx = fx;
    }
  }
  void NewPoint(int iteration, Extended r) {
    const TracePoint p = run_.trace[run_.trace.size() - 2];
    const TracePoint q = run_.trace.back();
    MethodStep& step = run_.steps.emplace_back();
    step.n = iteration;
    step.x = r;
    step.step = std::fabs(q.x - r);  // SecantIteration's delta
    step.tested = step.step;
    step.lines = {{p, r}, {q, r}};
    run_.iterations = iteration;
    run_.value = r;
    run_.residual.reset();
    if (!run_.leftBracketAt && (r < start_.X || r > start_.XNext))
      run_.leftBracketAt = iteration;
  }
  void Stopped(SecantStop stop) {
    run_.stopped = stop == SecantStop::kCap ? RefinementStop::kCap : RefinementStop::kTolerance;
  }

 private:
  const MethodStart& start_;
  MethodRun& run_;
};

// The secant from X and `X1`; a fault is recorded and goes on.
template <class Function>
Extended RunSecantFrom(const Function& f, Extended X1, const MethodStart& start, MethodRun& run) {
  SecantRunObserver observer(start, run);
  try {
    return SecantIteration(f, start.X, X1, start.tolerance, observer);
  } catch (const EMathError& fault) {
    run.stopped = RefinementStop::kFault;
    run.fault = fault.message();
    throw;
  }
}

struct Secant {
  template <class Function>
  static void Run(const Function& f, const MethodStart& start, MethodRun& run) {
    RunSecantFrom(f, start.B, start, run);
  }
};

}  // namespace rootscan
