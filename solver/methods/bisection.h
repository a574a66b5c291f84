// Bisection (the method of halving): of [a, b], where f changes sign, take the midpoint
//
//   x_n = a + (b - a) / 2
//
// and keep the half where the sign still changes. The first step moves from x_0 = X, so
// |x_n - x_(n-1)| = (X' - X) / 2^n, and the run stops after the first n with
// (X' - X) / 2^n < tolerance: at most ceil(log2((X' - X) / tolerance)) steps unless that
// ratio is a power of two. A midpoint where f is exactly 0 closes the interval on it; the
// next step then has length 0.
#pragma once

#include <cmath>

#include "solver/methods/run_steps.h"

namespace rootscan {

struct Bisection {
  struct State {
    Extended low, fLow, high, fHigh;
    Extended previous;  // x_(n-1)
  };

  template <class F>
  static State Start(F& f, const MethodStart& s, MethodRun& run) {
    const Extended fLow = f(s.X);
    const Extended fHigh = f(s.XNext);
    run.start = TracePoint{s.X, fLow};
    return {s.X, fLow, s.XNext, fHigh, s.X};
  }

  static MethodStep Next(const State& state) {
    MethodStep step;
    step.bracket = Enclosure{state.low, state.high};
    step.x = Add(state.low, Div(Sub(state.high, state.low), 2));
    step.step = std::fabs(Sub(step.x, state.previous));
    step.tested = step.step;
    return step;
  }

  template <class F>
  static void Take(State& state, F& f, MethodStep& step) {
    const Extended fx = f(step.x);
    step.fx = fx;
    state.previous = step.x;
    if (fx == 0) {
      state = {step.x, fx, step.x, fx, step.x};
    } else if ((fx < 0) == (state.fLow < 0)) {
      state.low = step.x;
      state.fLow = fx;
    } else {
      state.high = step.x;
      state.fHigh = fx;
    }
  }
};

}  // namespace rootscan
