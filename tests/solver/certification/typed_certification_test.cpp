// Certified roots of typed equations against roots computed independently (mpmath, 30
// digits, by findroot from nearby starts): each enclosure must hold the root and be far
// narrower than 12 digits; and a sign change across a pole is told from a root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solver/certification/root_certification.h"
#include "solver/solve_explanation.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

struct Known {
  std::string text;
  Extended low, high;
  std::vector<long double> roots;  // by mpmath
};

void PrintTo(const Known& k, std::ostream* os) {
  *os << k.text;
}

class TypedCertification : public ::testing::TestWithParam<Known> {};

TEST_P(TypedCertification, EnclosesTheRootsComputedIndependently) {
  const Known& k = GetParam();
  const Certification c = CertifyRoots(Equation::Parse(k.text, '.'), k.low, k.high);
  EXPECT_TRUE(c.undecided.empty());
  ASSERT_EQ(c.roots.size(), k.roots.size());
  for (std::size_t i = 0; i < k.roots.size(); ++i) {
    const Extended root = k.roots[i];
    const Extended middle = c.roots[i].low + (c.roots[i].high - c.roots[i].low) / 2;
    EXPECT_NEAR(static_cast<double>(middle), static_cast<double>(root), 1e-12 * std::fabs(root))
        << k.text;
    EXPECT_LE(c.roots[i].high - c.roots[i].low, 1e-15L * std::max(1.0L, std::fabs(root)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Equations, TypedCertification,
    ::testing::Values(Known{"x^3-2x-5=0", -3, 3, {2.09455148154232659148238654058L}},
                      Known{"e^x=3x",
                            0,
                            2,
                            {0.619061286735945112152326994021L, 1.51213455165784247389673967807L}},
                      Known{"tg(x)=x", 4, 4.6L, {4.49340945790906417530788092728L}},
                      Known{"cos(x)-x", -2, 2, {0.739085133215160641655312087674L}},
                      Known{"ln(x)+x^2-2", 0.5L, 3, {1.3140968043349732379512855705L}},
                      Known{"sqrt(x)=cos(x)", 0.1L, 1, {0.641714370872882658398565300317L}}),
    [](const auto& info) { return "equation_" + std::to_string(info.index); });

TEST(TypedCertification, FindsNoRootAcrossAPole) {
  const Certification c = CertifyRoots(Equation::Parse("1/(x-1)", '.'), 0, 2);
  EXPECT_TRUE(c.roots.empty());
  ASSERT_EQ(c.poles.size(), 1u);
  EXPECT_LE(c.poles[0].low, 1);
  EXPECT_GE(c.poles[0].high, 1);
  EXPECT_TRUE(c.knownPoles.empty()) << "a typed f's pole is found, not known";
}

// The certification carries the poles the equation knows, the built-in one's also when it
// was typed, so that the verdicts and the texts ask the certification, not the equation.
TEST(TypedCertification, CarriesTheEquationsKnownPoles) {
  for (const char* text : {"e^x/x^3-sin^3(x)-2=0", "(e^x)/(x^3)-(sin^3(x))-2"}) {
    const Equation equation = Equation::Parse(text, ',');
    EXPECT_EQ(CertifyRoots(equation, -1, 1).knownPoles, std::vector<Extended>{0}) << text;
  }
  EXPECT_EQ(CertifyRoots(Equation::BuiltIn(), 4, 5).knownPoles, std::vector<Extended>{0})
      << "known whether or not the interval holds it";
  EXPECT_TRUE(CertifyRoots(Equation::Parse("x^3-2x-5", ','), -3, 3).knownPoles.empty());
}

// Every split point of an f that is 0 all along is an exact root whose multiplicity no order
// settles: such roots are certified, but earn no more work than the interval's base.
TEST(TypedCertification, AnFThatVanishesAllAlongGetsOnlyTheBaseWork) {
  const CertificationLimits limits;
  const Certification c = CertifyRoots(Equation::Parse("x-x", '.'), 0, 1, limits);
  ASSERT_FALSE(c.roots.empty());
  for (const CertifiedRoot& root : c.roots) {
    EXPECT_EQ(root.low, root.high);
    EXPECT_EQ(root.multiplicity, 0);
  }
  EXPECT_LE(c.evaluations, limits.maxEvaluations + 2);
  EXPECT_FALSE(c.undecided.empty());
}

TEST(TypedVerdicts, TellThePoleFromTheRoot) {
  // tg(x) = 0,5 changes sign at its root near 0.4636 and across its pole at pi/2.
  ExplainingView view({"0,1", "2", "0,01", "1E-10", "0,5"});
  ASSERT_EQ(view.SolveCatching(Equation::Parse("tg(x)=0,5", ',')), "");
  const SolveExplanation e = view.log.Explain();
  ASSERT_EQ(e.records.size(), 2u);
  EXPECT_NE(e.verdicts.records[0].verdict, Verdict::kPole);
  EXPECT_LT(e.records[0].scanPoint, 0.4637L);
  EXPECT_GT(e.records[0].nextScanPoint, 0.4636L);
  EXPECT_EQ(e.verdicts.records[1].verdict, Verdict::kPole);
  EXPECT_LT(e.records[1].scanPoint, 1.5708L);
  EXPECT_GT(e.records[1].nextScanPoint, 1.5707L);
  ASSERT_EQ(e.certification.roots.size(), 1u);
}

}  // namespace
}  // namespace rootscan
