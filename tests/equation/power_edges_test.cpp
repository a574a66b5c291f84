// Natural powers at the edges of the notation: a^n for a literal n from 1 to 64 is the chain
// of products ((a*a)*a)..., n = 0 and n = 65 are the extended pow, and name^n(u) takes n up
// to 64. Values bit for bit by that rule, derivatives against 50-digit differences, and the
// sign over ranges against the values inside them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "equation/equation.h"
#include "equation/equation_range_sign.h"
#include "testkit/random_equations.h"

namespace rootscan {
namespace {

Extended Chain(Extended a, int n) {
  Extended product = a;
  for (int i = 1; i < n; ++i)
    product *= a;
  return product;
}

struct Edge {
  std::string text;
  std::function<Extended(Extended)> rule;  // the value the notation promises
  // The same in 50 digits, for the derivatives.
  std::function<testkit::Precise(const testkit::Precise&)> precise;
  // Another reading the rule must be told apart from at some sample point, if any.
  std::function<Extended(Extended)> other;
};

void PrintTo(const Edge& e, std::ostream* os) {
  *os << e.text;
}

bool SameBits(Extended a, Extended b) {
  return std::memcmp(&a, &b, 10) == 0;
}

const Extended kSamples[] = {-1.0625L, -0.96875L, -0.3L,  0.0L,   0.4L,    0.7L,
                             0.99L,    1.0L,      1.003L, 1.011L, 1.0271L, 1.0903L};

class PowerEdge : public ::testing::TestWithParam<Edge> {};

TEST_P(PowerEdge, HasTheValueOfItsRuleBitForBit) {
  const Edge& e = GetParam();
  const Equation equation = Equation::Parse(e.text, ',');
  bool toldApart = !e.other;
  for (const Extended x : kSamples) {
    const Extended expected = e.rule(x);
    EXPECT_TRUE(SameBits(equation.Value(x), expected))
        << e.text << " at " << static_cast<double>(x) << ": " << equation.Value(x) << " against "
        << expected;
    if (e.other && !SameBits(e.other(x), expected))
      toldApart = true;
  }
  // Some sample tells the rule from the other reading, so the bits above could differ.
  EXPECT_TRUE(toldApart) << e.text;
}

TEST_P(PowerEdge, HasTheDerivativesOfItsFunction) {
  const Edge& e = GetParam();
  const Equation equation = Equation::Parse(e.text, ',');
  using testkit::Precise;
  const Precise h("1e-15");
  for (const Extended x : kSamples) {
    const Precise at = testkit::ToPrecise(x);
    const Precise plus = e.precise(at + h), middle = e.precise(at), minus = e.precise(at - h);
    const auto first = static_cast<long double>((plus - minus) / (2 * h));
    const auto second = static_cast<long double>((plus - 2 * middle + minus) / (h * h));
    const Derivatives d = equation.ValueAndDerivatives(x);
    EXPECT_NEAR(d.first, first, 1e-15L * (std::fabs(first) + 1))
        << e.text << " at " << static_cast<double>(x);
    EXPECT_NEAR(d.second, second, 1e-12L * (std::fabs(second) + 1))
        << e.text << " at " << static_cast<double>(x);
  }
}

// Wherever a range proof answers, every value inside has that sign.
TEST_P(PowerEdge, ProvesOnlyTheSignItsValuesHave) {
  const Equation shifted = Equation::Parse(GetParam().text + "-0,5", ',');
  int proven = 0;
  for (std::size_t i = 0; i + 1 < std::size(kSamples); ++i) {
    const Extended lo = kSamples[i], hi = kSamples[i + 1];
    const int sign = EquationSignOver(shifted, lo, hi);
    if (sign == 0)
      continue;
    ++proven;
    for (int k = 0; k <= 64; ++k) {
      const Extended x = lo + (hi - lo) * k / 64;
      const Extended value = shifted.Value(x);
      EXPECT_EQ(value > 0 ? 1 : -1, sign) << GetParam().text << " at " << static_cast<double>(x);
    }
  }
  EXPECT_GT(proven, 0) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Powers, PowerEdge,
                         ::testing::Values(
                             // 0 is no natural power: pow, which gives 1 everywhere, also at 0.
                             Edge{"x^0", [](Extended x) { return std::pow(x, 0.0L); },
                                  [](const testkit::Precise&) { return testkit::Precise(1); },
                                  [](Extended x) { return x; }},
                             Edge{"x^1", [](Extended x) { return x; },
                                  [](const testkit::Precise& x) { return x; }, nullptr},
                             Edge{"x^64", [](Extended x) { return Chain(x, 64); },
                                  [](const testkit::Precise& x) { return pow(x, 64); },
                                  [](Extended x) { return std::pow(x, 64.0L); }},
                             Edge{"x^65", [](Extended x) { return std::pow(x, 65.0L); },
                                  [](const testkit::Precise& x) { return pow(x, 65); },
                                  [](Extended x) { return Chain(x, 65); }},
                             Edge{"x⁶⁴", [](Extended x) { return Chain(x, 64); },
                                  [](const testkit::Precise& x) { return pow(x, 64); },
                                  [](Extended x) { return std::pow(x, 64.0L); }},
                             Edge{"sin^64(x)", [](Extended x) { return Chain(std::sin(x), 64); },
                                  [](const testkit::Precise& x) { return pow(sin(x), 64); },
                                  [](Extended x) { return std::pow(std::sin(x), 64.0L); }},
                             Edge{"sin^1(x)", [](Extended x) { return std::sin(x); },
                                  [](const testkit::Precise& x) { return sin(x); }, nullptr},
                             Edge{"exp^64(x)", [](Extended x) { return Chain(std::exp(x), 64); },
                                  [](const testkit::Precise& x) { return exp(64 * x); },
                                  [](Extended x) { return std::exp(64 * x); }}),
                         [](const auto& info) { return "edge_" + std::to_string(info.index); });

TEST(PowerEdge, RefusesAFunctionPowerBeyond64) {
  for (const char* text : {"sin^65(x)", "exp^65(x)", "cos^0(x)"}) {
    try {
      Equation::Parse(text, ',');
      ADD_FAILURE() << text << " taken";
    } catch (const EquationTextError& e) {
      EXPECT_EQ(e.Position(), 4u) << text;
    }
  }
}

}  // namespace
}  // namespace rootscan
