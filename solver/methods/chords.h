// The method of chords (false position): the chord through (c, f(c)) and (x, f(x)) replaces
// f, and its zero is the next point,
//
//   x_(n+1) = x_n - f(x_n) (x_n - c) / (f(x_n) - f(c)).
//
// The end c where f has the sign of f'' stays fixed: there the graph bends away from the
// axis, so every chord meets the axis between the root and the moving end, and the points
// approach the root from one side. Where f'' changes sign on [X, X'] neither end qualifies;
// then the chord replaces the end where f has the new point's sign, as in regula falsi, so
// the root stays enclosed. x_0 is the moving end.
#pragma once

#include <cmath>

#include "solver/methods/run_steps.h"

namespace rootscan {

struct Chords {
  struct State {
    Extended fixed, fFixed;    // c
    Extended moving, fMoving;  // x_(n-1)
    bool fixedByCurvature;
  };

  template <class F>
  static State Start(F& f, const MethodStart& s, MethodRun& run) {
    const auto atX = f.ValueAndDerivatives(s.X);
    const auto atXNext = f.ValueAndDerivatives(s.XNext);
    const ConvexEnd convex = EndWhereFHasTheSignOfF2(atX, atXNext);
    State state;
    if (convex == ConvexEnd::kLeft)
      state = {s.X, atX.value, s.XNext, atXNext.value, true};
    else
      state = {s.XNext, atXNext.value, s.X, atX.value, convex == ConvexEnd::kRight};
    run.start = TracePoint{state.moving, state.fMoving};
    return state;
  }

  static MethodStep Next(const State& state) {
    MethodStep step;
    const Extended d = Sub(state.moving, state.fixed);
    const Extended t = Div(Mul(state.fMoving, d), Sub(state.fMoving, state.fFixed));
    step.x = Sub(state.moving, t);
    step.step = std::fabs(Sub(step.x, state.moving));
    step.tested = step.step;
    step.lines = {{{state.fixed, state.fFixed}, step.x}, {{state.moving, state.fMoving}, step.x}};
    return step;
  }

  template <class F>
  static void Take(State& state, F& f, MethodStep& step) {
    const Extended fx = f(step.x);
    step.fx = fx;
    if (!state.fixedByCurvature && fx != 0 && (fx < 0) != (state.fMoving < 0)) {
      state.fixed = state.moving;
      state.fFixed = state.fMoving;
    }
    state.moving = step.x;
    state.fMoving = fx;
  }
};

}  // namespace rootscan
