// Newton's method (the method of tangents): the tangent at (x_n, f(x_n)) replaces f,
//
//   x_(n+1) = x_n - f(x_n) / f'(x_n),
//
// from x_0 the end of [X, X'] where f has the sign of f'' (the textbook condition for the
// points to approach the root from one side without overshooting); X where neither end
// meets it. The plain method, with no safeguard: a step may leave the bracket, and the run
// says when (MethodRun::leftBracketAt). f' = 0 is a division by zero, as in the program's
// own arithmetic.
#pragma once

#include <cmath>

#include "solver/methods/run_steps.h"

namespace rootscan {

struct Newton {
  struct State {
    Extended x, fx, slope;  // x_(n-1), f and f' there
  };

  template <class F>
  static State Start(F& f, const MethodStart& s, MethodRun& run) {
    const auto atX = f.ValueAndDerivatives(s.X);
    const auto atXNext = f.ValueAndDerivatives(s.XNext);
    const bool right = EndWhereFHasTheSignOfF2(atX, atXNext) == ConvexEnd::kRight;
    const State state =
        right ? State{s.XNext, atXNext.value, atXNext.first} : State{s.X, atX.value, atX.first};
    run.start = TracePoint{state.x, state.fx};
    return state;
  }

  static MethodStep Next(const State& state) {
    return OnePointStep(state.x, state.fx, Sub(state.x, Div(state.fx, state.slope)));
  }

  template <class F>
  static void Take(State& state, F& f, MethodStep& step) {
    const auto d = f.ValueAndDerivatives(step.x);
    step.fx = d.value;
    state = {step.x, d.value, d.first};
  }
};

}  // namespace rootscan
