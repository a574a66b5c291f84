// The stopping test at its boundary, |x_n - x_(n-1)| < tolerance, strictly: runs whose step
// equals the tolerance exactly must go on, and runs whose step falls just below it must end;
// and the iteration counts and values of the combined method and of Brent's method pinned
// on a small table, the combined method's against its formulas followed here step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solver/methods/run_method.h"
#include "tests/solver/methods/test_functions.h"

namespace rootscan {
namespace {

using testing::Constant;
using testing::Exp;
using testing::Jet;
using testing::TestFunction;

// A root at 1.3, which no halving of [1, 2] reaches: every midpoint is a dyadic number.
const TestFunction kLine{"x-1,3", [](Extended x) { return x - 1.3L; },
                         [](Jet x) { return x - Constant(1.3L); }};
const TestFunction kCubic{"x^3-2x-5", [](Extended x) { return x * x * x - 2 * x - 5; },
                          [](Jet x) { return x * x * x - Constant(2) * x - Constant(5); }};
const TestFunction kSquare{"x^2-2", [](Extended x) { return x * x - 2; },
                           [](Jet x) { return x * x - Constant(2); }};
const TestFunction kExpLine{"e^x-3x", [](Extended x) { return std::exp(x) - 3 * x; },
                            [](Jet x) { return Exp(x) - Constant(3) * x; }};

struct Boundary {
  std::string name;
  MethodId method;
  TestFunction f;
  MethodStart start;
  int iterations;
};

void PrintTo(const Boundary& b, std::ostream* os) {
  *os << b.name;
}

class StoppingBoundary : public ::testing::TestWithParam<Boundary> {};

TEST_P(StoppingBoundary, TakesTheStepThatEqualsTheTolerance) {
  const Boundary& b = GetParam();
  const MethodRun run = RunMethodKeepingFaults(b.method, b.f, b.start);
  EXPECT_EQ(run.stopped, RefinementStop::kTolerance);
  EXPECT_EQ(run.iterations, b.iterations);
  ASSERT_FALSE(run.steps.empty());
  EXPECT_LT(run.steps.back().tested, b.start.tolerance);
  for (std::size_t n = 0; n + 1 < run.steps.size(); ++n)
    EXPECT_GE(run.steps[n].tested, b.start.tolerance) << "step " << n + 1;
}

constexpr Extended kTwoToMinus10 = 0x1p-10L;
constexpr Extended kJustAbove = kTwoToMinus10 * (1 + 0x1p-60L);
constexpr Extended kJustBelow = kTwoToMinus10 * (1 - 0x1p-60L);
constexpr Extended kBrentSecondStep = 0xb.75f065d5d6ff8p-11L;

INSTANTIATE_TEST_SUITE_P(
    Runs, StoppingBoundary,
    ::testing::Values(
        // (X' - X) / tolerance = 2^10: step 10 is exactly the tolerance, so 11 steps.
        Boundary{"bisection_width_over_tolerance_2_to_10",
                 MethodId::kBisection,
                 kLine,
                 {1, 2, 3, kTwoToMinus10},
                 11},
        Boundary{"bisection_tolerance_just_above",
                 MethodId::kBisection,
                 kLine,
                 {1, 2, 3, kJustAbove},
                 10},
        Boundary{"bisection_tolerance_just_below",
                 MethodId::kBisection,
                 kLine,
                 {1, 2, 3, kJustBelow},
                 11},
        Boundary{
            "bisection_width_over_tolerance_1", MethodId::kBisection, kLine, {1, 2, 3, 0.5L}, 2},
        // A line: the first secant lands on the root 0.5 from X1 = 1, a step of 0.5; a
        // second step of length 0 ends the run unless the tolerance is above 0.5.
        Boundary{"secant_step_equal_to_the_tolerance",
                 MethodId::kSecantBracket,
                 TestFunction{"x-0,5", [](Extended x) { return x - 0.5L; },
                              [](Jet x) { return x - Constant(0.5L); }},
                 {0, 1, 1, 0.5L},
                 2},
        Boundary{"secant_step_below_the_tolerance",
                 MethodId::kSecantBracket,
                 TestFunction{"x-0,5", [](Extended x) { return x - 0.5L; },
                              [](Jet x) { return x - Constant(0.5L); }},
                 {0, 1, 1, 0.5L * (1 + 0x1p-60L)},
                 1},
        // Brent on the cubic: its second point lies 0xb.75f065d5d6ff8p-11 from its first.
        Boundary{"brent_step_equal_to_the_tolerance",
                 MethodId::kBrent,
                 kCubic,
                 {2, 2.2L, 3, kBrentSecondStep},
                 3},
        Boundary{"brent_step_below_the_tolerance",
                 MethodId::kBrent,
                 kCubic,
                 {2, 2.2L, 3, kBrentSecondStep*(1 + 0x1p-60L)},
                 2},
        Boundary{"program_secant_step_equal_to_the_tolerance",
                 MethodId::kSecant,
                 TestFunction{"x-0,5", [](Extended x) { return x - 0.5L; },
                              [](Jet x) { return x - Constant(0.5L); }},
                 {0, 0.75L, 1, 0.5L},
                 2}),
    [](const auto& info) { return info.param.name; });

// The value bisection returns after n halvings of [1, 2] towards 1.3, step by step.
TEST(StoppingBoundary, BisectionReturnsTheMidpointOfItsLastStep) {
  Extended low = 1, high = 2, middle = 0;
  for (int n = 1; n <= 11; ++n) {
    middle = low + (high - low) / 2;
    (middle < 1.3L ? low : high) = middle;
  }
  const MethodRun run =
      RunMethodKeepingFaults(MethodId::kBisection, kLine, {1, 2, 3, kTwoToMinus10});
  ASSERT_TRUE(run.value);
  EXPECT_EQ(*run.value, middle);
  EXPECT_EQ(middle, 1.30029296875L);  // 2663/2048, the 11th midpoint
}

// The combined method from its formulas: a tangent from the end where f has the sign of
// f'' (X' first, X when neither has), a chord from the other, both from the old ends; it
// stops once they are closer than the tolerance and returns the midpoint of the last pair.
struct Followed {
  int iterations;
  Extended value;
};

Followed CombinedByItsFormulas(const TestFunction& f, const MethodStart& s) {
  const auto same = [](const Jet& d) {
    return d.value != 0 && d.second != 0 && (d.value > 0) == (d.second > 0);
  };
  const Jet atXNext = f.ValueAndDerivatives(s.XNext);
  const bool right = same(atXNext);
  Extended t = right ? s.XNext : s.X, c = right ? s.X : s.XNext;
  for (int n = 1; n <= 500; ++n) {
    const Jet dt = f.ValueAndDerivatives(t);
    const Extended fc = f(c);
    const Extended tangent = t - dt.value / dt.first;
    const Extended chord = c - fc * (t - c) / (dt.value - fc);
    t = tangent;
    c = chord;
    if (std::fabs(tangent - chord) < s.tolerance)
      return {n, c + (t - c) / 2};
  }
  return {500, c + (t - c) / 2};
}

struct Pinned {
  std::string name;
  TestFunction f;
  MethodStart start;
  Extended root;
  int combinedIterations;
  int brentIterations;
  Extended brentValue;
};

void PrintTo(const Pinned& p, std::ostream* os) {
  *os << p.name;
}

class PinnedRuns : public ::testing::TestWithParam<Pinned> {};

TEST_P(PinnedRuns, CombinedMethodFollowsItsFormulas) {
  const Pinned& p = GetParam();
  const MethodRun run = RunMethodKeepingFaults(MethodId::kCombined, p.f, p.start);
  const Followed followed = CombinedByItsFormulas(p.f, p.start);
  EXPECT_EQ(run.stopped, RefinementStop::kTolerance);
  EXPECT_EQ(run.iterations, p.combinedIterations);
  EXPECT_EQ(followed.iterations, p.combinedIterations);
  ASSERT_TRUE(run.value);
  EXPECT_EQ(*run.value, followed.value);
  EXPECT_NEAR(*run.value, p.root, p.start.tolerance);
}

TEST_P(PinnedRuns, BrentTakesItsPinnedSteps) {
  const Pinned& p = GetParam();
  const MethodRun run = RunMethodKeepingFaults(MethodId::kBrent, p.f, p.start);
  EXPECT_EQ(run.stopped, RefinementStop::kTolerance);
  EXPECT_EQ(run.iterations, p.brentIterations);
  ASSERT_TRUE(run.value);
  EXPECT_EQ(*run.value, p.brentValue) << std::hexfloat << *run.value;
  EXPECT_NEAR(*run.value, p.root, p.start.tolerance);
}

// The roots by mpmath (findroot, 30 digits); the Brent values as Boost's TOMS 748 gives them,
// read once from a run and written here exactly, in hexadecimal.
INSTANTIATE_TEST_SUITE_P(Table, PinnedRuns,
                         ::testing::Values(Pinned{"cubic",
                                                  kCubic,
                                                  {2, 2.2L, 3, 1e-10L},
                                                  2.09455148154232659148238654058L,
                                                  4,
                                                  5,
                                                  0x8.60d21a840cf1982p-2L},
                                           Pinned{"square",
                                                  kSquare,
                                                  {1, 2, 3, 1e-12L},
                                                  1.41421356237309504880168872421L,
                                                  5,
                                                  9,
                                                  0xb.504f333f9de6486p-3L},
                                           Pinned{"exponential",
                                                  kExpLine,
                                                  {1.4L, 1.6L, 3, 1e-8L},
                                                  1.51213455165784247389673967807L,
                                                  4,
                                                  5,
                                                  0xc.18d9fff42d9fc6cp-3L},
                                           Pinned{"built_in",
                                                  testing::BuiltInEquation(),
                                                  {4.59L, 4.6L, 7, 1e-4L},
                                                  4.5952967165275097471642554953L,
                                                  1,
                                                  2,
                                                  0x9.30cabb034f7f20fp-1L}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
