// The built-in text through the tree evaluator against EquationValue, bit for bit and
// fault for fault, over the whole extended range; and the derivatives of a table of
// equations against their derivatives written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "equation/equation.h"
#include "equation/equation_value.h"
#include "solver/solver.h"

namespace rootscan {
namespace {

// The value, or the fault's message.
struct Outcome {
  Extended value = 0;
  std::string fault;
};

// Runs f at x and turns an EMathError into its message, so a fault can be compared like a value.
// On a fault the value is 0, which lets two faulting sides still match bit for bit; on success the
// message is empty. Other exceptions pass through and fail the test.
template <class Function>
Outcome Evaluate(const Function& f, Extended x) {
  try {
    return {f(x), ""};
  } catch (const EMathError& e) {
    return {0, e.message()};
  }
}

bool SameBits(Extended a, Extended b) {
  // An x87 extended number fills 10 bytes and the rest of its storage is padding with unspecified
  // contents, so sizeof would compare noise. Comparing bytes also tells 0 from -0, which == would
  // not.
  return std::memcmp(&a, &b, 10) == 0;
}

TEST(BuiltInText, GivesEquationValueBitForBitOverTheWholeRange) {
  const Equation typed = Equation::Parse("e^x/x^3-sin^3(x)-2=0", ',');
  // The tree itself: Equation::Value of the built-in equation is EquationValue.
  const auto tree = [&typed](Extended x) { return TreeValue(typed.Tree(), x); };
  std::mt19937_64 random(15);
  // With a fraction in [0.5, 1), exponent 16383 stays below the overflow limit of 2^16384, and
  // -16445 reaches down to the smallest subnormal, 2^-16445.
  std::uniform_int_distribution<int> exponent(-16445, 16383);
  std::uniform_int_distribution<int> near(-40, 16);  // where f is neither huge nor faulty
  std::uniform_real_distribution<double> fraction(0.5, 1);
  int faults = 0;
  constexpr int kPoints = 1'200'000;
  for (int n = 0; n < kPoints; ++n) {
    // Half the points anywhere in the range, half where the values are ordinary.
    const int e = n % 2 == 0 ? exponent(random) : near(random);
    Extended x = std::ldexp(static_cast<Extended>(fraction(random)), e);
    // A double fraction carries only 53 bits, so a second one, 40 binary places lower, fills the
    // tail of the 64-bit significand.
    x += std::ldexp(static_cast<Extended>(fraction(random)), e - 40);  // all 64 bits used
    // Parity of n already picks the kind of point, so the sign goes by n % 4: remainders 0 and 1
    // are negated, 2 and 3 are not, and both kinds get both signs.
    if (n % 4 < 2)
      x = -x;
    const Outcome expected = Evaluate(EquationValue, x);
    const Outcome got = Evaluate(tree, x);
    ASSERT_EQ(got.fault, expected.fault) << static_cast<double>(x);
    ASSERT_TRUE(SameBits(got.value, expected.value)) << static_cast<double>(x);
    faults += !expected.fault.empty();
  }
  // Both kinds of point were met: faults (overflow, the pole) and values.
  EXPECT_GT(faults, kPoints / 10);
  EXPECT_LT(faults, kPoints - kPoints / 10);
}

TEST(BuiltInText, FaultsAtThePoleAndFarOutAsEquationValue) {
  const Equation builtIn = Equation::BuiltIn();
  const auto tree = [&builtIn](Extended x) { return TreeValue(builtIn.Tree(), x); };
  // At 2^-16000 the cube underflows to zero, so the pole is met without x being 0. 11357 lies just
  // past ln of the largest extended number, about 11356.5, so e^x overflows; at -1e2500 it is the
  // cube that overflows.
  for (const Extended x : {0.0L, -0.0L, 0x1p-16000L, 11357.0L, 1e2500L, -1e2500L}) {
    const Outcome expected = Evaluate(EquationValue, x);
    const Outcome got = Evaluate(tree, x);
    // Without this, two values with empty messages would also pass the comparison below.
    EXPECT_FALSE(expected.fault.empty()) << static_cast<double>(x);
    EXPECT_EQ(got.fault, expected.fault) << static_cast<double>(x);
  }
}

// arcctg takes its values in (0, pi), continuous through 0, and keeps its relative
// accuracy far out, where pi/2 - arctg x would leave nothing (mpmath, 28 digits).
TEST(Arccot, TakesItsValuesInZeroToPi) {
  struct Case {
    Extended x;
    long double value;
  };
  const Case cases[] = {
      {-1e30L, 3.141592653589793238462643383L},
      {-2.5L, 2.761086276477428352159055466L},
      {-1, 2.356194490192344928846982537L},
      {0, 1.570796326794896619231321692L},
      {0.375L, 1.212025656524324398835401628L},
      {1, 0.7853981633974483096156608458L},
      {1e30L, 1.0e-30L},
  };
  for (const char* text : {"arcctg(x)", "arccot(x)"}) {
    const Equation equation = Equation::Parse(text, ',');
    // The tolerance is relative, about four units of extended rounding. At 1e30 it is 4e-49, so an
    // answer of 0 left by cancellation fails.
    for (const Case& c : cases)
      EXPECT_NEAR(equation.Value(c.x), c.value, 4e-19L * c.value)
          << text << " at " << static_cast<double>(c.x);
  }
}

struct Differentiated {
  std::string text;
  std::function<Extended(Extended)> first, second;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Differentiated; failures then show the equation's text.
void PrintTo(const Differentiated& d, std::ostream* os) {
  *os << d.text;
}

class Derivative : public ::testing::TestWithParam<Differentiated> {};

TEST_P(Derivative, MatchesTheDerivativeWrittenOut) {
  const Differentiated& d = GetParam();
  const Equation equation = Equation::Parse(d.text, ',');
  // All points are positive because ln, lg, sqrt and x^x need that; 2.5 lies beyond pi/2, where tg
  // is negative.
  for (const Extended x : {0.3L, 0.7L, 1.1L, 2.5L}) {
    const Derivatives got = equation.ValueAndDerivatives(x);
    // Exact equality: computing derivatives alongside must not change the value.
    EXPECT_EQ(got.value, equation.Value(x)) << d.text << " at " << static_cast<double>(x);
    const Extended first = d.first(x), second = d.second(x);
    // The 1 + |first| factor makes the tolerance relative for large slopes and absolute near zero.
    // For x^3-2x-5 at 2.5 the slope is 16.75, which allows 1.775e-14.
    EXPECT_NEAR(static_cast<double>(got.first), static_cast<double>(first),
                1e-15 * (1 + std::fabs(static_cast<double>(first))))
        << d.text << " at " << static_cast<double>(x);
    EXPECT_NEAR(static_cast<double>(got.second), static_cast<double>(second),
                1e-14 * (1 + std::fabs(static_cast<double>(second))))
        << d.text << " at " << static_cast<double>(x);
  }
}

// Cases are named by index because GoogleTest parameter names admit no characters such as ^ or
// parentheses.
INSTANTIATE_TEST_SUITE_P(
    Texts, Derivative,
    ::testing::Values(
        Differentiated{"x^3-2x-5", [](Extended x) { return 3 * x * x - 2; },
                       [](Extended x) { return 6 * x; }},
        Differentiated{"e^x=3x", [](Extended x) { return std::exp(x) - 3; },
                       [](Extended x) { return std::exp(x); }},
        Differentiated{"tg(x)-x", [](Extended x) { return std::pow(std::tan(x), 2.0L); },
                       [](Extended x) {
                         const Extended t = std::tan(x);
                         return 2 * t * (1 + t * t);
                       }},
        Differentiated{"sin^3(x)",
                       [](Extended x) { return 3 * std::pow(std::sin(x), 2.0L) * std::cos(x); },
                       [](Extended x) {
                         const Extended s = std::sin(x), c = std::cos(x);
                         return 6 * s * c * c - 3 * s * s * s;
                       }},
        Differentiated{"ln(x)/x", [](Extended x) { return (1 - std::log(x)) / (x * x); },
                       [](Extended x) { return (2 * std::log(x) - 3) / (x * x * x); }},
        Differentiated{"x^x", [](Extended x) { return std::pow(x, x) * (std::log(x) + 1); },
                       [](Extended x) {
                         // l is the logarithmic derivative of x^x, so the second derivative is x^x
                         // times l squared plus l', which is 1/x.
                         const Extended l = std::log(x) + 1;
                         return std::pow(x, x) * (l * l + 1 / x);
                       }},
        Differentiated{"sqrt(x)+arctg(x)",
                       [](Extended x) { return 0.5L / std::sqrt(x) + 1 / (1 + x * x); },
                       [](Extended x) {
                         return -0.25L / (x * std::sqrt(x)) - 2 * x / ((1 + x * x) * (1 + x * x));
                       }},
        Differentiated{"ch(x)-lg(x)",
                       [](Extended x) { return std::sinh(x) - 1 / (x * std::log(10.0L)); },
                       [](Extended x) { return std::cosh(x) + 1 / (x * x * std::log(10.0L)); }},
        Differentiated{"e^x/x^3-sin^3(x)-2",
                       [](Extended x) {
                         const Extended s = std::sin(x);
                         return std::exp(x) * (x - 3) / (x * x * x * x) - 3 * s * s * std::cos(x);
                       },
                       [](Extended x) {
                         // Differentiating e^x(x-3)/x^4 gives e^x((x-3)x + x - 4(x-3))/x^5, whose
                         // bracket collects to x^2-6x+12.
                         const Extended s = std::sin(x), c = std::cos(x);
                         return std::exp(x) * (x * x - 6 * x + 12) / (x * x * x * x * x) -
                                (6 * s * c * c - 3 * s * s * s);
                       }}),
    [](const auto& info) { return "text_" + std::to_string(info.index); });

}  // namespace
}  // namespace rootscan
