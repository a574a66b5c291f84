// Simple iteration (the method of successive approximations): f(x) = 0 rewritten as the
// fixed point x = phi(x) with
//
//   phi(x) = x - lambda f(x),   lambda = 1 / M1 with the sign of f',   M1 = max |f'| on [X, X'],
//
// so phi'(x) = 1 - f'(x) / M1 lies in [0, q] with q = 1 - m1 / M1 < 1 wherever f' keeps its
// sign (m1 = min |f'| > 0): phi is a contraction that maps [X, X'] into itself, and
//
//   x_(n+1) = phi(x_n)
//
// from the bracket's midpoint x_0 converges linearly, |x_(n+1) - xi| <= q |x_n - xi|. On the
// graph of f each step runs down a line of slope 1/lambda through (x_n, f(x_n)) to the axis:
// the steps are parallel chords.
//
// M1 and the sign of f' come from ball arithmetic where the function offers them
// (EquationFunction); otherwise, or where the proof found f unbounded, from f' at the two
// ends and the chord between them, as a student would estimate them. Where f' changes sign
// the iteration still runs, with lambda signed as the chord across the sign change (f at
// the two ends).
#pragma once

#include <algorithm>
#include <cmath>

#include "solver/methods/run_steps.h"

namespace rootscan {

struct Iteration {
  struct State {
    Extended x, fx;  // x_n and f there
    Extended lambda;
  };

  template <class F>
  static State Start(F& f, const MethodStart& s, MethodRun& run) {
    SlopeOnBracket slope;
    if constexpr (requires { f.Unrecorded().ProvenSlope(s.X, s.XNext); })
      slope = f.Unrecorded().ProvenSlope(s.X, s.XNext);
    if (slope.M1 && !std::isfinite(*slope.M1))
      slope.M1.reset();
    if (slope.sign == 0 || !slope.M1) {
      Extended fX, fXNext, steepest = 0;
      if (slope.M1) {  // only the sign is missing: f at the ends gives it
        fX = f(s.X);
        fXNext = f(s.XNext);
      } else {
        const auto atX = f.ValueAndDerivatives(s.X);
        const auto atXNext = f.ValueAndDerivatives(s.XNext);
        fX = atX.value;
        fXNext = atXNext.value;
        steepest = std::max(std::fabs(atX.first), std::fabs(atXNext.first));
      }
      const Extended rise = Sub(fXNext, fX);
      if (slope.sign == 0)
        slope.sign = rise > 0 ? 1 : rise < 0 ? -1 : 0;
      if (!slope.M1)
        slope.M1 = std::max(steepest, std::fabs(Div(rise, Sub(s.XNext, s.X))));
    }
    const Extended lambda = Div(slope.sign, *slope.M1);
    run.lambda = lambda;
    run.q = slope.q;
    const Extended x0 = Add(s.X, Div(Sub(s.XNext, s.X), 2));
    const Extended fx0 = f(x0);
    run.start = TracePoint{x0, fx0};
    return {x0, fx0, lambda};
  }

  static MethodStep Next(const State& state) {
    return OnePointStep(state.x, state.fx, Sub(state.x, Mul(state.lambda, state.fx)));
  }

  template <class F>
  static void Take(State& state, F& f, MethodStep& step) {
    const Extended fx = f(step.x);
    step.fx = fx;
    state.x = step.x;
    state.fx = fx;
  }
};

}  // namespace rootscan
