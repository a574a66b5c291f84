// One table of brackets through every refinement method, as GSL tests its root finders:
// each case names its function and bracket, and what each method is known to do there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"
#include "solver/methods/run_method.h"
#include "tests/solver/methods/test_functions.h"

namespace rootscan {
namespace {

using testing::BuiltInEquation;
using testing::Constant;
using testing::Exp;
using testing::Jet;
using testing::TestFunction;

// What a method is known to do on a bracket.
enum class Outcome {
  kRoot,             // stops at the bracketed root
  kStallsElsewhere,  // its steps shrink below the tolerance away from any root
  kCap,              // still creeping at 500 iterations
  kFault,            // an arithmetic fault ends it
  kClosesOnPole,     // a bracketing method shrinks the bracket onto the pole
  kLeavesBracket,    // an unguarded method jumps out of the bracket
};

struct BracketCase {
  TestFunction f;
  MethodStart start;
  std::optional<Extended> root;  // the simple root in [X, X'], if f has one there
  Outcome usual;                 // what the methods do here
  std::map<MethodId, Outcome> otherwise;

  Outcome Of(MethodId method) const {
    const auto found = otherwise.find(method);
    return found == otherwise.end() ? usual : found->second;
  }
};

const TestFunction kCubic{"x^3-2x-5", [](Extended x) { return x * x * x - 2 * x - 5; },
                          [](Jet x) { return x * x * x - Constant(2) * x - Constant(5); }};
const TestFunction kSquare{"x^2-2", [](Extended x) { return x * x - 2; },
                           [](Jet x) { return x * x - Constant(2); }};
// A simple root at 1 where f' is only 1e-6: f stays near 0 for a long way.
const TestFunction kFlat{"(x-1)^3+1e-6(x-1)",
                         [](Extended x) { return (x - 1) * (x - 1) * (x - 1) + 1e-6L * (x - 1); },
                         [](Jet x) {
                           const Jet d = x - Constant(1);
                           return d * d * d + Constant(1e-6L) * d;
                         }};
const TestFunction kSteep{
    "e^(40(x-1))-1", [](Extended x) { return std::exp(40 * (x - 1)) - 1; },
    [](Jet x) { return Exp(Constant(40) * (x - Constant(1))) - Constant(1); }};

// x^3 - 2x - 5 = 0, Wallis's example for Newton's method.
constexpr Extended kCubicRoot = 2.094551481542326591482386540579302963857L;
constexpr Extended kSqrt2 = 1.414213562373095048801688724209698078570L;

std::vector<BracketCase> Cases() {
  using enum MethodId;
  using enum Outcome;
  return {
      {kCubic, {2, 3, 4, 1e-10L}, kCubicRoot, kRoot, {}},
      // The root lies 1.4e-5 above X.
      {kSquare, {1.4142L, 2, 3, 1e-10L}, kSqrt2, kRoot, {}},
      // A chord from the far end is nearly flat: each step gains a millionth. Simple
      // iteration's lines are as steep as f' at the far end, 3e6 times f'(1).
      {kFlat, {0.5L, 2, 3, 1e-10L}, Extended{1}, kRoot, {{kChords, kCap}, {kIteration, kCap}}},
      // f(B) = e^40: the first secant from X and B barely moves off X, where f is flat; from
      // X and X' the secants overshoot into e^x's overflow; the chords creep from the flat side.
      {kSteep,
       {0.6L, 1.15L, 2, 1e-10L},
       Extended{1},
       kRoot,
       {{kSecant, kStallsElsewhere},
        {kSecantBracket, kFault},
        {kChords, kCap},
        {kIteration, kCap}}},
      // f jumps from -inf to +inf at 0: a sign change without a root. The tangents, chords
      // and secants see the curve beyond it and go to the root at 1.019.
      {BuiltInEquation(),
       {-0.3L, 0.7L, 1, 1e-8L},
       std::nullopt,
       kLeavesBracket,
       {{kBisection, kClosesOnPole}, {kBrent, kClosesOnPole}}},
      // The midpoint of the bracket is the pole, where f divides by zero: bisection's first
      // step, and simple iteration's x_0.
      {BuiltInEquation(),
       {-0.5L, 0.5L, 1, 1e-8L},
       std::nullopt,
       kLeavesBracket,
       {{kBisection, kFault}, {kIteration, kFault}, {kBrent, kClosesOnPole}}},
  };
}

std::string Name(const BracketCase& c, MethodId method) {
  return std::string(MethodKey(method)) + ", " + c.f.name + " on [" +
         std::to_string(static_cast<double>(c.start.X)) + ", " +
         std::to_string(static_cast<double>(c.start.XNext)) + "]";
}

// Simple iteration too: a function that proves nothing about f' leaves it to estimate M1
// from f' at the ends.
bool UsesDerivatives(MethodId method) {
  return method == MethodId::kChords || method == MethodId::kNewton ||
         method == MethodId::kCombined || method == MethodId::kIteration;
}

TEST(RefinementMethods, EveryRunIsRecordedAsItWent) {
  for (const BracketCase& c : Cases()) {
    for (const MethodId method : kAllMethods) {
      SCOPED_TRACE(Name(c, method));
      const MethodRun run = RunMethodKeepingFaults(method, c.f, c.start);
      EXPECT_EQ(run.method, method);
      EXPECT_EQ(static_cast<int>(run.trace.size()), run.evaluations);
      EXPECT_EQ(run.derivativeEvaluations > 0, UsesDerivatives(method));
      if (method == MethodId::kIteration && c.Of(method) == Outcome::kFault) {
        // f faulted at x_0 itself: no point to start from, no step.
        EXPECT_EQ(run.stopped, RefinementStop::kFault);
        EXPECT_FALSE(run.start || run.value);
        EXPECT_TRUE(run.steps.empty());
        continue;
      }
      ASSERT_GE(run.steps.size(), 1u);
      EXPECT_EQ(static_cast<int>(run.steps.size()), run.iterations);
      EXPECT_LE(run.iterations, 500);
      for (int n = 1; n <= run.iterations; ++n)
        EXPECT_EQ(run.steps[n - 1].n, n);
      ASSERT_TRUE(run.start && run.value);
      // The steps chain: each moves from the one before, the first from x_0.
      Extended previous = run.start->x;
      for (const MethodStep& step : run.steps) {
        if (method != MethodId::kBrent) {
          EXPECT_EQ(step.step, std::fabs(step.x - previous)) << "step " << step.n;
        }
        previous = step.x;
        for (const StepLine& line : step.lines)  // through a point of the graph to the axis
          EXPECT_EQ(line.from.fx, c.f(line.from.x));
      }
      if (run.stopped == RefinementStop::kFault) {
        EXPECT_FALSE(run.fault.empty());
        if (run.residual) {  // the fault came in the method's arithmetic, after f at the value
          EXPECT_EQ(run.trace.back().x, *run.value);
        }
        continue;
      }
      // The trace ends at the returned value, and every new point was evaluated.
      ASSERT_TRUE(run.residual);
      EXPECT_EQ(run.trace.back().x, *run.value);
      EXPECT_EQ(run.trace.back().fx, *run.residual);
      EXPECT_EQ(*run.residual, c.f(*run.value));
      for (const MethodStep& step : run.steps) {
        ASSERT_TRUE(step.fx);
        EXPECT_EQ(*step.fx, c.f(step.x));
      }
      if (run.stopped == RefinementStop::kTolerance)
        EXPECT_LT(run.steps.back().tested, c.start.tolerance);
      else
        EXPECT_EQ(run.iterations, 500);
    }
  }
}

TEST(RefinementMethods, EachMethodDoesWhatItIsKnownToDo) {
  for (const BracketCase& c : Cases()) {
    for (const MethodId method : kAllMethods) {
      SCOPED_TRACE(Name(c, method));
      const MethodRun run = RunMethodKeepingFaults(method, c.f, c.start);
      const Extended tol = c.start.tolerance;
      switch (c.Of(method)) {
        case Outcome::kRoot: {
          ASSERT_EQ(run.stopped, RefinementStop::kTolerance) << run.fault;
          EXPECT_FALSE(run.leftBracketAt);
          // The linear methods: the error may exceed the last step.
          const Extended allowed = ConvergesLinearly(method) ? 100 * tol : tol;
          EXPECT_LE(std::fabs(*run.value - *c.root), allowed);
          break;
        }
        case Outcome::kStallsElsewhere:
          ASSERT_EQ(run.stopped, RefinementStop::kTolerance);
          EXPECT_GT(std::fabs(*run.value - *c.root), 1e3L * tol);
          break;
        case Outcome::kCap:
          EXPECT_EQ(run.stopped, RefinementStop::kCap);
          EXPECT_GT(std::fabs(*run.value - *c.root), 1e3L * tol);
          break;
        case Outcome::kFault:
          EXPECT_EQ(run.stopped, RefinementStop::kFault);
          break;
        case Outcome::kClosesOnPole:
          ASSERT_EQ(run.stopped, RefinementStop::kTolerance);
          EXPECT_FALSE(run.leftBracketAt);
          EXPECT_LT(std::fabs(*run.value), 1e-5L);
          EXPECT_GT(std::fabs(*run.residual), 1e5L);
          break;
        case Outcome::kLeavesBracket:
          EXPECT_TRUE(run.leftBracketAt);
          break;
      }
    }
  }
}

TEST(RefinementMethods, BisectionNeedsNoMoreThanTheTextbookBound) {
  for (const BracketCase& c : Cases()) {
    SCOPED_TRACE(Name(c, MethodId::kBisection));
    const MethodRun run = RunMethodKeepingFaults(MethodId::kBisection, c.f, c.start);
    if (c.Of(MethodId::kBisection) == Outcome::kFault)
      continue;
    const Extended ratio = (c.start.XNext - c.start.X) / c.start.tolerance;
    ASSERT_NE(std::exp2(std::round(std::log2(ratio))), ratio) << "a power of two takes one more";
    EXPECT_LE(run.iterations, static_cast<int>(std::ceil(std::log2(ratio))));
    EXPECT_EQ(run.evaluations, run.iterations + 2);
    // Each step halves the interval of the one before, up to the rounding of its midpoint.
    for (std::size_t n = 1; n < run.steps.size(); ++n) {
      const Enclosure& before = *run.steps[n - 1].bracket;
      const Enclosure& now = *run.steps[n].bracket;
      const Extended ulp = std::numeric_limits<Extended>::epsilon() *
                           std::max(std::fabs(before.low), std::fabs(before.high));
      EXPECT_LE(std::fabs((now.high - now.low) - (before.high - before.low) / 2), 2 * ulp)
          << "step " << n + 1;
      if (c.root) {
        EXPECT_LE(now.low, *c.root);
        EXPECT_GE(now.high, *c.root);
      }
    }
  }
}

// Where f'' keeps its sign, the end where f has that sign stays fixed, and the points come
// from the other end, never passing the root.
TEST(RefinementMethods, ChordsKeepTheEndWhereFHasTheSignOfF2) {
  struct Expectation {
    TestFunction f;
    MethodStart start;
    Extended root;
    Extended fixedEnd;
  };
  const std::vector<Expectation> cases = {
      {kCubic, {2, 3, 4, 1e-10L}, kCubicRoot, 3},  // f'' > 0, f(3) > 0
      {kSquare, {1.4142L, 2, 3, 1e-10L}, kSqrt2, 2},
      {kSteep, {0.6L, 1.15L, 2, 1e-10L}, 1, 1.15L},
      // f'' < 0 on [-3, -1], f(-3) < 0: the left end stays.
      {{"2-x^2", [](Extended x) { return 2 - x * x; }, [](Jet x) { return Constant(2) - x * x; }},
       {-3, -1, 0, 1e-10L},
       -kSqrt2,
       -3},
  };
  for (const Expectation& e : cases) {
    SCOPED_TRACE(std::string(e.f.name) + " on [" + std::to_string(double(e.start.X)) + ", " +
                 std::to_string(double(e.start.XNext)) + "]");
    const MethodRun run = RunMethodKeepingFaults(MethodId::kChords, e.f, e.start);
    const Extended movingEnd = e.fixedEnd == e.start.X ? e.start.XNext : e.start.X;
    EXPECT_EQ(run.start->x, movingEnd);
    const Extended side = movingEnd < e.root ? -1 : 1;
    ASSERT_GE(run.steps.size(), 2u);
    for (const MethodStep& step : run.steps) {
      ASSERT_EQ(step.lines.size(), 2u);
      EXPECT_EQ(step.lines[0].from.x, e.fixedEnd) << "step " << step.n;
      EXPECT_GE(side * (step.x - e.root), 0) << "step " << step.n;
    }
  }
}

// The tangent's end and the chord's end close in on the root from its two sides.
TEST(RefinementMethods, CombinedMethodEnclosesTheRootFromBothSides) {
  for (const BracketCase& c : Cases()) {
    if (!c.root)
      continue;
    SCOPED_TRACE(Name(c, MethodId::kCombined));
    const MethodRun run = RunMethodKeepingFaults(MethodId::kCombined, c.f, c.start);
    Extended width = c.start.XNext - c.start.X;
    for (const MethodStep& step : run.steps) {
      ASSERT_TRUE(step.bracket);
      EXPECT_LE(step.bracket->low, *c.root) << "step " << step.n;
      EXPECT_GE(step.bracket->high, *c.root) << "step " << step.n;
      EXPECT_LT(step.bracket->high - step.bracket->low, width) << "step " << step.n;
      width = step.bracket->high - step.bracket->low;
    }
    EXPECT_LT(width, c.start.tolerance);
    // The value is the last enclosure's midpoint.
    EXPECT_EQ(*run.value, run.steps.back().bracket->low + width / 2);
  }
}

TEST(RefinementMethods, NewtonSaysWhenAStepLeavesTheBracket) {
  // Across the pole the tangent of e^x/x^3 points away from 0: the first step leaves.
  const MethodRun run =
      RunMethodKeepingFaults(MethodId::kNewton, BuiltInEquation(), {-0.3L, 0.7L, 1, 1e-8L});
  ASSERT_TRUE(run.leftBracketAt);
  EXPECT_EQ(*run.leftBracketAt, 1);
  // Inside a bracket that meets the textbook condition no step leaves.
  EXPECT_FALSE(RunMethodKeepingFaults(MethodId::kNewton, kCubic, {2, 3, 4, 1e-10L}).leftBracketAt);
}

// The program's own secant, watched: its value and every point are RefineRoot's.
TEST(RefinementMethods, TheSecantIsTheProgramsRefinement) {
  const TestFunction f = BuiltInEquation();
  const std::vector<MethodStart> starts = {
      {4.59L, 4.6L, 7, 1e-4L},
      {5.15L, 5.16L, 7, 1e-10L},
      {6.13L, 6.14L, 7, 1e-4L},
      {3, 5, 20, 1e-10L},  // runs to the cap
  };
  for (const MethodStart& start : starts) {
    SCOPED_TRACE(static_cast<double>(start.X));
    const MethodRun run = RunMethodKeepingFaults(MethodId::kSecant, f, start);
    ASSERT_NE(run.stopped, RefinementStop::kFault);
    EXPECT_EQ(*run.value, RefineRoot(EquationValue, start.X, start.B, start.tolerance));
    ASSERT_GE(run.trace.size(), 2u);
    EXPECT_EQ(run.trace[0].x, start.X);
    EXPECT_EQ(run.trace[1].x, start.B);
    EXPECT_EQ(run.evaluations, run.iterations + 2);
    EXPECT_EQ(run.stopped == RefinementStop::kCap, run.iterations == 500);
    const MethodRun onBracket = RunMethodKeepingFaults(MethodId::kSecantBracket, f, start);
    EXPECT_EQ(*onBracket.value, RefineRoot(EquationValue, start.X, start.XNext, start.tolerance));
  }
}

// A fault inside f ends a run as it ends the program's: recorded, then passed on.
TEST(RefinementMethods, AFaultInsideFEndsTheRunAndGoesOn) {
  // The midpoint of [-0.5, 0.5] is the pole: f divides by zero there.
  const TestFunction f = BuiltInEquation();
  const MethodStart start{-0.5L, 0.5L, 1, 1e-8L};
  MethodRun run;
  EXPECT_THROW(RunMethod(MethodId::kBisection, f, start, run), EZeroDivide);
  EXPECT_EQ(run.stopped, RefinementStop::kFault);
  EXPECT_EQ(run.fault, "Floating point division by zero");
  EXPECT_EQ(run.iterations, 1);
  EXPECT_EQ(run.evaluations, 2);
  ASSERT_TRUE(run.value);
  EXPECT_EQ(*run.value, 0);
  EXPECT_FALSE(run.residual);

  // Equal values at two chord points: 0/0 in the chord's formula.
  const TestFunction constant{"1", [](Extended) { return Extended{1}; },
                              [](Jet) { return Constant(1); }};
  for (const MethodId method : {MethodId::kSecantBracket, MethodId::kChords}) {
    SCOPED_TRACE(MethodKey(method));
    MethodRun flat;
    EXPECT_THROW(RunMethod(method, constant, {0, 1, 2, 1e-8L}, flat), EMathError);
    EXPECT_EQ(flat.stopped, RefinementStop::kFault);
    EXPECT_EQ(flat.iterations, 0);
    EXPECT_FALSE(flat.value);
  }
  // f' = 0 at the start: Newton's step divides by zero.
  MethodRun newton;
  EXPECT_THROW(RunMethod(MethodId::kNewton, kSquare, {0, 1, 2, 1e-8L}, newton), EMathError);
  EXPECT_EQ(newton.stopped, RefinementStop::kFault);
}

}  // namespace
}  // namespace rootscan
