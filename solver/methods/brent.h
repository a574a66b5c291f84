// The safeguarded reference: Boost.Math's toms748_solve, the method of Alefeld, Potra and
// Shi (ACM TOMS 748), Brent's method's successor. On [X, X'] it mixes secant, quadratic and
// cubic inverse interpolation with double-length secant and bisection steps, and keeps the
// root enclosed, so it cannot leave the bracket or miss its root.
//
// Every evaluation after f(X) and f(X') is one iteration, x_0 = X'. The library asks its
// stopping test after its steps; rootscan's test, |x_n - x_(n-1)| < tolerance, is asked of
// the last two points it evaluated. It also stops where f is exactly 0. The library's cap is
// on evaluations, which here are the iterations: 500.
#pragma once

#include <boost/math/tools/toms748_solve.hpp>

#include <cmath>
#include <cstdint>

#include "solver/methods/convergence.h"
#include "solver/methods/method_run.h"

namespace rootscan {

struct Brent {
  template <class Function>
  static void Run(const Function& f, const MethodStart& start, MethodRun& run) {
    RecordedFunction<Function> recorded(f, run);
    try {
      const Extended fX = recorded(start.X);
      const Extended fXNext = recorded(start.XNext);
      run.start = TracePoint{start.XNext, fXNext};
      const auto stepped = [&](Extended x) {
        const TracePoint before = run.trace.back();
        MethodStep& step = run.steps.emplace_back();
        step.n = ++run.iterations;
        step.x = x;
        step.step = std::fabs(x - before.x);
        step.tested = step.step;
        run.value = x;
        run.residual.reset();
        if (!run.leftBracketAt && (x < start.X || x > start.XNext))
          run.leftBracketAt = step.n;
        const Extended fx = recorded(x);
        step.fx = fx;
        run.residual = fx;
        return fx;
      };
      bool converged = false;
      const auto closeEnough = [&](Extended, Extended) {
        converged =
            !run.steps.empty() && CloserThanTolerance(run.steps.back().tested, start.tolerance);
        return converged;
      };
      std::uintmax_t evaluations = kIterationCap;
      boost::math::tools::toms748_solve(stepped, start.X, start.XNext, fX, fXNext, closeEnough,
                                        evaluations);
      const bool exact = run.residual && *run.residual == 0;
      run.stopped = converged || exact ? RefinementStop::kTolerance : RefinementStop::kCap;
      if (run.steps.empty()) {  // f(X) or f(X') was 0: the library took no step
        run.value = fX == 0 ? start.X : start.XNext;
        run.residual = fX == 0 ? fX : fXNext;
      }
    } catch (const EMathError& fault) {
      run.stopped = RefinementStop::kFault;
      run.fault = fault.message();
      throw;
    }
  }
};

}  // namespace rootscan
