#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace rootscan {
namespace {

// RefineRoot takes a plain function, so the counting functions record their calls here.
std::vector<Extended> gCalls;

Extended LineThroughOne(Extended x) {
  gCalls.push_back(x);
  return x - 1;
}
Extended SquarePlusOne(Extended x) {
  gCalls.push_back(x);
  return x * x + 1;
}
Extended Steep(Extended x) {  // F(+-1e4000) = +-1e1000
  gCalls.push_back(x);
  return x * 1e-3000L;
}
Extended ThrowsAtTwo(Extended x) {
  gCalls.push_back(x);
  if (x == 2)
    throw EZeroDivide();
  return x - 1;
}

class RefineRootTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
};

struct Converging {
  std::string name;
  Extended (*F)(Extended);
  Extended X0, X1, Eps;
  Extended result;
  std::size_t calls;
};

TEST_F(RefineRootTest, StopsOnlyWhenTheStepFallsStrictlyBelowTheTolerance) {
  const Converging cases[] = {
      // First new point 1 at step 2, then 1 again at step 0.
      {"x-1, eps 0.5: two iterations", LineThroughOne, 0, 3, 0.5L, 1, 4},
      {"x-1, eps 2 equals the first step: two iterations", LineThroughOne, 0, 3, 2, 1, 4},
      {"x-1, eps just above 2: one iteration", LineThroughOne, 0, 3,
       std::nextafter(Extended{2}, Extended{3}), 1, 3},
      {"x-1, eps 3: one iteration", LineThroughOne, 0, 3, 3, 1, 3},
      {"x-1, starting points in descending order", LineThroughOne, 3, 0, 0.5L, 1, 4},
  };
  for (const Converging& c : cases) {
    gCalls.clear();
    EXPECT_EQ(RefineRoot(c.F, c.X0, c.X1, c.Eps), c.result) << c.name;
    EXPECT_EQ(gCalls.size(), c.calls) << c.name;
  }
}

TEST_F(RefineRootTest, EvaluatesTheStartingPointsInOrderThenEachNewPoint) {
  RefineRoot(LineThroughOne, 0, 3, 0.5L);
  EXPECT_EQ(gCalls, (std::vector<Extended>{0, 3, 1, 1}));
}

TEST_F(RefineRootTest, ReturnsTheFiveHundredthPointWhenTheToleranceIsNeverMet) {
  // x^2 + 1 has no real root; nothing signals that the cap ended the iteration.
  const Extended result = RefineRoot(SquarePlusOne, 0, 0.5L, 0.0001L);
  ASSERT_EQ(gCalls.size(), 502u);
  EXPECT_EQ(result, gCalls.back());
}

TEST_F(RefineRootTest, NonPositiveToleranceRunsToTheCapOrToCoincidingPoints) {
  EXPECT_NO_THROW(RefineRoot(SquarePlusOne, 0, 0.5L, -1));
  EXPECT_EQ(gCalls.size(), 502u);

  // x - 1 from 0 and 3 reaches 1 twice; with Eps 0 the third step divides 0 by 0.
  gCalls.clear();
  EXPECT_THROW(RefineRoot(LineThroughOne, 0, 3, 0), EInvalidOp);
  EXPECT_EQ(gCalls.size(), 4u);
}

struct Fault {
  std::string name;
  Extended (*F)(Extended);
  Extended X0, X1;
  std::string message;
  std::size_t calls;
};

TEST_F(RefineRootTest, ArithmeticFaultsEndTheRoutineWhereTheyArise) {
  const Extended max = std::numeric_limits<Extended>::max();
  const Fault faults[] = {
      // F(-1) = F(1) = 2 after the first new point -1: a non-zero number over zero.
      {"x^2+1 from 0 and 1", SquarePlusOne, 0, 1, "Floating point division by zero", 3},
      {"equal starting points: 0/0", LineThroughOne, 2, 2, "Invalid floating point operation", 2},
      {"d = q - p overflows", LineThroughOne, -max, max, "Floating point overflow", 2},
      {"m = fq * d overflows", Steep, -1e4000L, 1e4000L, "Floating point overflow", 2},
  };
  for (const Fault& f : faults) {
    gCalls.clear();
    try {
      RefineRoot(f.F, f.X0, f.X1, 0.0001L);
      ADD_FAILURE() << f.name << ": no fault";
    } catch (const EMathError& e) {
      EXPECT_EQ(e.what(), f.message) << f.name;
    }
    EXPECT_EQ(gCalls.size(), f.calls) << f.name;
  }
}

TEST_F(RefineRootTest, PassesOnAFaultOfTheFunction) {
  // The fault at x = 2 comes in the second initial call; nothing after it runs.
  EXPECT_THROW(RefineRoot(ThrowsAtTwo, 0, 2, 0.5L), EZeroDivide);
  EXPECT_EQ(gCalls.size(), 2u);
}

}  // namespace
}  // namespace rootscan
