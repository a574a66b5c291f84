// What one run of a refinement method did, step by step, and how it was watched.
//
// Every method starts from a bracket [X, X'] where f changes sign (the secant from X and B
// also from the interval's end B), evaluates f through a RecordedFunction, which counts the
// evaluations and keeps the trace (x, f(x)) of every one, and ends by the stopping test of
// convergence.h or at the cap of 500 iterations. An arithmetic fault ends the run as it ends
// the program's own secant: the run keeps what it had, and the fault goes on to the caller.
#pragma once

#include <boost/container/static_vector.hpp>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "equation/checked_arithmetic.h"
#include "solver/certification/root_certification.h"
#include "solver/methods/method_id.h"

namespace rootscan {

enum class RefinementStop {
  kTolerance,  // a step fell below the tolerance
  kCap,        // kIterationCap iterations ran
  kFault,      // an arithmetic fault ended it (and the solve)
};

struct TracePoint {
  Extended x;
  Extended fx;
};

struct MethodStart {
  Extended X = 0;      // the scan point: f(X) and f(X') have opposite signs
  Extended XNext = 0;  // X', the next scan point
  Extended B = 0;      // the interval's end, where the program's secant starts
  Extended tolerance = 0;
};

// A chord, a secant or a tangent of the picture: from a point of f's graph down to the
// axis, where the straight line meets it.
struct StepLine {
  TracePoint from;
  Extended toAxis = 0;
};

// One iteration: the new point x_n and what led to it.
struct MethodStep {
  int n = 0;
  Extended x = 0;
  std::optional<Extended> fx;  // f(x_n); missing when evaluating it faulted
  Extended step = 0;           // |x_n - x_(n-1)|
  // What the stopping test compares with the tolerance: the step, except for the combined
  // method, whose two ends must come closer than the tolerance.
  Extended tested = 0;
  // At most three: the combined method draws its tangent and two chords.
  boost::container::static_vector<StepLine, 3> lines;
  // Bisection: the interval this step halved. Combined method: the enclosure after it.
  std::optional<Enclosure> bracket;
};

// A one-point method's step from (x, f(x)) to `next`, drawn as the line between them; the
// step itself is what the stopping test compares.
inline MethodStep OnePointStep(Extended x, Extended fx, Extended next) {
  MethodStep step;
  step.x = next;
  step.step = std::fabs(Sub(next, x));
  step.tested = step.step;
  step.lines = {{{x, fx}, next}};
  return step;
}

struct MethodRun {
  MethodId method = MethodId::kSecant;
  int iterations = 0;
  int evaluations = 0;            // of f
  int derivativeEvaluations = 0;  // of f' (with f'' alongside)
  RefinementStop stopped = RefinementStop::kTolerance;
  std::string fault;  // the fault's message, when stopped is kFault
  // x_0, the point the first step moves from, with f there.
  std::optional<TracePoint> start;
  // x_(-1), the other starting point of the two-point methods (the secants' X), with f
  // there: the first step is computed from it and x_0.
  std::optional<TracePoint> beforeStart;
  std::vector<MethodStep> steps;
  // The returned value and f there: after a run that did not fault, the last entry of the
  // trace. Missing only when a fault came before the first new point.
  std::optional<Extended> value;
  std::optional<Extended> residual;
  // Every evaluation of f, in order. The program's own secant evaluates at X, at B, then at
  // each new point, so its trace is (X, f(X)), (B, f(B)), then every new point with f there.
  std::vector<TracePoint> trace;
  // The first iteration whose new point left [X, X'] (the unguarded methods can).
  std::optional<int> leftBracketAt;
  // Simple iteration: its lambda, and the contraction q = 1 - m1 / M1 when proven.
  std::optional<Extended> lambda;
  std::optional<Extended> q;
};

// What simple iteration needs of f' on [X, X']: its sign (0 where it is not one sign),
// M1 = max |f'| and, where f' keeps its sign, q = 1 - m1 / M1.
struct SlopeOnBracket {
  int sign = 0;
  std::optional<Extended> M1;
  std::optional<Extended> q;
};

// The function a method is given, with every evaluation counted and traced. `Function`
// has f(x) and f.ValueAndDerivatives(x) (fields value, first, second).
template <class Function>
class RecordedFunction {
 public:
  RecordedFunction(const Function& f, MethodRun& run) : f_(f), run_(run) {}

  // For what the function knows besides its values, such as proven bounds.
  const Function& Unrecorded() const { return f_; }

  Extended operator()(Extended x) {
    const Extended fx = f_(x);
    ++run_.evaluations;
    run_.trace.push_back({x, fx});
    return fx;
  }
  auto ValueAndDerivatives(Extended x) {
    const auto d = f_.ValueAndDerivatives(x);
    ++run_.evaluations;
    ++run_.derivativeEvaluations;
    run_.trace.push_back({x, d.value});
    return d;
  }

 private:
  const Function& f_;
  MethodRun& run_;
};

// The end of [X, X'] where f and f'' have the same sign, as the textbook asks of a tangent's
// starting point and of the fixed end of the chords; none where f'' changes sign or is zero.
enum class ConvexEnd { kLeft, kRight, kNone };

template <class D>
ConvexEnd EndWhereFHasTheSignOfF2(const D& atX, const D& atXNext) {
  const auto same = [](const D& d) {
    return d.value != 0 && d.second != 0 && (d.value > 0) == (d.second > 0);
  };
  if (same(atXNext))
    return ConvexEnd::kRight;
  if (same(atX))
    return ConvexEnd::kLeft;
  return ConvexEnd::kNone;
}

}  // namespace rootscan
