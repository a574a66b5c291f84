// A sign proven over a run must be the sign of the extended value at every point of it,
// with no fault: checked at random runs of a table of equations, at every point of short
// runs and at random points of long ones. And the proof must answer often enough for the
// scan to pass over runs far from the roots.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "equation/equation.h"
#include "equation/equation_range_sign.h"

namespace rootscan {
namespace {

struct Case {
  std::string text;
  double low, high;  // where the runs are drawn
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.text;
}

class RangeSign : public ::testing::TestWithParam<Case> {};

void ExpectSignAt(const Equation& equation, Extended x, int sign) {
  Extended value = 0;
  try {
    value = equation.Value(x);
  } catch (const EMathError& e) {
    ADD_FAILURE() << "fault " << e.message() << " at " << static_cast<double>(x);
    return;
  }
  EXPECT_EQ(value > 0 ? 1 : -1, sign) << static_cast<double>(x);
  EXPECT_NE(value, 0) << static_cast<double>(x);
  const Extended magnitude = std::fabs(value);
  EXPECT_TRUE(magnitude >= 0x1p-8000L && magnitude <= 0x1p8000L) << static_cast<double>(x);
}

TEST_P(RangeSign, HoldsAtEveryPointOfTheRun) {
  const Case& c = GetParam();
  const Equation equation = Equation::Parse(c.text, ',');
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> where(c.low, c.high);
  std::uniform_real_distribution<double> widthExponent(-60, 1);
  int proven = 0;
  for (int run = 0; run < 3000 && !HasFailure(); ++run) {
    const Extended lo = where(random);
    const Extended hi = lo + std::exp2(static_cast<Extended>(widthExponent(random)));
    const int sign = EquationSignOver(equation, lo, hi);
    if (sign == 0)
      continue;
    ++proven;
    // The ends, a few points next to them, and random points in between.
    for (int k = 0; k < 4; ++k) {
      ExpectSignAt(equation, std::nextafter(lo, hi + k), sign);
      ExpectSignAt(equation, std::nexttoward(hi, lo), sign);
    }
    ExpectSignAt(equation, lo, sign);
    ExpectSignAt(equation, hi, sign);
    std::uniform_real_distribution<double> inside(0, 1);
    for (int k = 0; k < 20; ++k)
      ExpectSignAt(equation, lo + (hi - lo) * static_cast<Extended>(inside(random)), sign);
  }
  EXPECT_GT(proven, 300) << "the proof hardly ever answers";
}

INSTANTIATE_TEST_SUITE_P(
    Equations, RangeSign,
    ::testing::Values(Case{"cos(x)-x", -100, 100}, Case{"sin(1/x)", 0.01, 1},
                      Case{"e^x/x^3-sin^3(x)-2", -8, 8}, Case{"x^3-2x-5", -5, 5},
                      Case{"tg(x)-x", -6, 6}, Case{"ln(x)+x^2-2", 0.001, 4},
                      Case{"sqrt(x)-cos(x)", -1, 3}, Case{"1/(x-1)^2-1e-300", -3, 3},
                      Case{"x^2,5-e^(x/3)", 0, 40}, Case{"arcsin(x/2)-th(x)", -3, 3},
                      Case{"ch(x)-sh(x)*2", -4, 4}, Case{"abs(x)-ctg(x)", -3, 3}),
    [](const auto& info) { return "equation_" + std::to_string(info.index); });

TEST(RangeSignOf, RefusesRunsWhereTheEvaluationCouldFault) {
  struct Refused {
    const char* text;
    Extended lo, hi;
  };
  for (const Refused& r :
       {Refused{"1/x+5", -1, 1}, Refused{"ln(x)+100", -1, 2}, Refused{"tg(x)+1e6", 1, 2},
        Refused{"e^x", 11000, 11400}, Refused{"sqrt(x)+1", -1e-30L, 1},
        Refused{"arcsin(x)+5", 0, 1.01L}, Refused{"x^64+1", 1e100L, 1e200L}}) {
    EXPECT_EQ(EquationSignOver(Equation::Parse(r.text, '.'), r.lo, r.hi), 0) << r.text;
  }
}

}  // namespace
}  // namespace rootscan
