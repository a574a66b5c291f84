/*
 * Tests EquationValue, which computes e^x/x^3 - sin^3(x) - 2, at ordinary points, around three
 * roots, in its exact extended rounding, and at the edges of the number range. Faults are expected
 * as EMathError with a fixed message, while an underflowing exponential must pass silently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solver/solver.h"

namespace rootscan {
namespace {

TEST(EquationValue, MatchesTheFormulaAtOrdinaryPoints) {
  for (const double x : {1.0, -1.0, 2.5, 4.0, 7.0, -30.0, 100.0}) {
    const double expected = std::exp(x) / (x * x * x) - std::pow(std::sin(x), 3) - 2;
    EXPECT_NEAR(static_cast<double>(EquationValue(x)), expected, 1e-13 * std::fabs(expected)) << x;
  }
}

TEST(EquationValue, ChangesSignAtTheThreeRootsBetweenFourAndSeven) {
  for (const Extended root : {4.595297L, 5.160559L, 6.132001L}) {
    const Extended left = EquationValue(root - 1e-5L);
    const Extended right = EquationValue(root + 1e-5L);
    // A negative product means opposite signs, so f crosses zero inside this bracket of width
    // 2e-5.
    EXPECT_LT(left * right, 0) << static_cast<double>(root);
  }
}

TEST(EquationValue, IsComputedInExtendedPrecision) {
  // Near a root f is a difference of numbers close to 2: double arithmetic loses the last
  // bits that the extended value keeps.
  const Extended x = 4.5952970L;
  const Extended e = std::exp(x);
  const Extended s = std::sin(x);
  // Exact equality depends on the grouping: regrouping the cubes or the subtractions could round
  // differently in the last bit.
  EXPECT_EQ(EquationValue(x), (e / ((x * x) * x) - (s * s) * s) - 2);
}

struct Fault {
  std::string name;
  Extended x;
  std::string message;
};

TEST(EquationValue, FaultsAtThePoleAndBeyondTheRange) {
  // Each row fails at a different step. 1e-2000 cubed is 1e-6000, which becomes 0 and then
  // divides. 1e2467 squared is 1e4934, above the extended maximum of about 1.19e4932. 5e-1645
  // cubed is about 1.25e-4933, still nonzero, but its quotient of about 8e4932 overflows.
  const Fault faults[] = {
      {"pole", 0, "Floating point division by zero"},
      {"negative zero", -0.0L, "Floating point division by zero"},
      {"cube underflows to zero", 1e-2000L, "Floating point division by zero"},
      {"e^x overflows", 11357, "Floating point overflow"},
      {"x*x overflows", -1e2467L, "Floating point overflow"},
      {"quotient overflows", 5e-1645L, "Floating point overflow"},
  };
  for (const Fault& f : faults) {
    try {
      EquationValue(f.x);
      ADD_FAILURE() << f.name << ": no fault";
    } catch (const EMathError& e) {
      EXPECT_EQ(e.what(), f.message) << f.name;
    }
  }
}

TEST(EquationValue, UnderflowOfTheExponentialIsSilent) {
  // e^-20000 is zero in extended precision; f is then -sin^3(x) - 2.
  const Extended x = -20000;
  const Extended s = std::sin(x);
  EXPECT_EQ(EquationValue(x), -((s * s) * s) - 2);
  // The largest exponent that fits is about 11356.5, so 11356 passes where 11357 faults above.
  EXPECT_NO_THROW(EquationValue(11356));
}

}  // namespace
}  // namespace rootscan
