// The loop that every stepping method shares; the methods own one step, not the loop.
//
// A method M offers
//   M::Start(f, start, run)   its first evaluations; returns its state and sets run.start
//   M::Next(state)            the arithmetic of one step: the new point and its picture
//   M::Take(state, f, step)   f at the new point(s), and the state moved on
//   M::Finish(state, f, run)  (optional) a value other than the last new point
// Splitting Next from Take keeps a new point that a fault in f then cut short, as the
// program's secant keeps it.
#pragma once

#include "equation/checked_arithmetic.h"
#include "solver/methods/convergence.h"
#include "solver/methods/method_run.h"

namespace rootscan {

template <class Method, class Function>
void RunSteps(const Function& f, const MethodStart& start, MethodRun& run) {
  RecordedFunction<Function> recorded(f, run);
  try {
    auto state = Method::Start(recorded, start, run);
    for (int n = 1;; ++n) {
      MethodStep& step = run.steps.emplace_back(Method::Next(state));
      step.n = n;
      run.iterations = n;
      run.value = step.x;
      run.residual.reset();
      if (!run.leftBracketAt && (step.x < start.X || step.x > start.XNext))
        run.leftBracketAt = n;
      Method::Take(state, recorded, step);
      run.residual = step.fx;
      if (CloserThanTolerance(step.tested, start.tolerance)) {
        run.stopped = RefinementStop::kTolerance;
        break;
      }
      if (n == kIterationCap) {
        run.stopped = RefinementStop::kCap;
        break;
      }
    }
    if constexpr (requires { Method::Finish(state, recorded, run); })
      Method::Finish(state, recorded, run);
  } catch (const EMathError& fault) {
    run.stopped = RefinementStop::kFault;
    run.fault = fault.message();
    throw;
  }
}

}  // namespace rootscan
