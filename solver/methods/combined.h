// The combined method of chords and tangents: from the end t of [X, X'] where f has the
// sign of f'' a tangent, from the other end c a chord through (t, f(t)),
//
//   t_(n+1) = t_n - f(t_n) / f'(t_n)
//   c_(n+1) = c_n - f(c_n) (t_n - c_n) / (f(t_n) - f(c_n)),
//
// both computed from the old ends. Where f' and f'' keep their signs the root stays between
// c_n and t_n, which close in from both sides; the run stops once |t_n - c_n| < tolerance
// and returns the midpoint of the last enclosure, with f evaluated there. The table's x_n is
// the tangent's point. X is the tangent's end where neither end meets the condition.
#pragma once

#include <algorithm>
#include <cmath>

#include "solver/methods/run_steps.h"

namespace rootscan {

struct Combined {
  struct State {
    Extended t, ft, slope;  // the tangent's end, f and f' there
    Extended c, fc;         // the chord's end
  };

  template <class F>
  static State Start(F& f, const MethodStart& s, MethodRun& run) {
    const auto atX = f.ValueAndDerivatives(s.X);
    const auto atXNext = f.ValueAndDerivatives(s.XNext);
    const bool right = EndWhereFHasTheSignOfF2(atX, atXNext) == ConvexEnd::kRight;
    const State state = right ? State{s.XNext, atXNext.value, atXNext.first, s.X, atX.value}
                              : State{s.X, atX.value, atX.first, s.XNext, atXNext.value};
    run.start = TracePoint{state.t, state.ft};
    return state;
  }

  static MethodStep Next(const State& state) {
    MethodStep step;
    step.x = Sub(state.t, Div(state.ft, state.slope));
    const Extended d = Sub(state.t, state.c);
    const Extended chord = Sub(state.c, Div(Mul(state.fc, d), Sub(state.ft, state.fc)));
    step.step = std::fabs(Sub(step.x, state.t));
    step.tested = std::fabs(Sub(step.x, chord));
    step.lines = {
        {{state.t, state.ft}, step.x}, {{state.c, state.fc}, chord}, {{state.t, state.ft}, chord}};
    step.bracket = Enclosure{std::min(chord, step.x), std::max(chord, step.x)};
    return step;
  }

  template <class F>
  static void Take(State& state, F& f, MethodStep& step) {
    const Extended chord = step.bracket->low == step.x ? step.bracket->high : step.bracket->low;
    const Extended fChord = f(chord);
    const auto d = f.ValueAndDerivatives(step.x);
    step.fx = d.value;
    state = {step.x, d.value, d.first, chord, fChord};
  }

  template <class F>
  static void Finish(const State& state, F& f, MethodRun& run) {
    const Extended middle = Add(state.c, Div(Sub(state.t, state.c), 2));
    run.value = middle;
    run.residual.reset();
    run.residual = f(middle);
  }
};

}  // namespace rootscan
