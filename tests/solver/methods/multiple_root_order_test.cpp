// Orders at multiple roots and the conditions across poles, on generated equations, each
// held against what was planted in it:
//
//   f = (x - r)^m (1 + g(x)^2)   a root r of odd multiplicity m, g random and bounded near r:
//                                every error is |x_n - r| in 50 digits, Newton's method
//                                converges linearly with the rate (m - 1)/m and bisection
//                                with 1/2 whatever g is;
//   f = 1/(x - p) + g(x)         a pole p, g random and bounded: exactly the sign changes
//                                whose bracket holds p fail every method's conditions, on
//                                the continuity.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "testkit/explaining_view.h"
#include "testkit/random_equations.h"

namespace rootscan {
namespace {

using testkit::Precise;

std::string Decimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.')
      c = ',';
  }
  return result;
}

// Whether g is defined and within `bound` all over [low, high], on a grid of 2000 steps.
bool BoundedOn(const testkit::Expression& g, double low, double high, double bound) {
  for (int k = 0; k <= 2000; ++k) {
    const auto value = testkit::PreciseValue(g, Precise(low + (high - low) * k / 2000));
    if (!value || !(abs(*value) < bound))
      return false;
  }
  return true;
}

struct Solved {
  std::string error;  // the error box's text, if the solve ended in one
  Equation equation;
  SolveExplanation explanation;
  std::vector<std::vector<MethodReport>> methods;
};

Solved SolveAndCompare(const std::string& text, const std::array<std::string, 5>& fields) {
  Solved solved{"", Equation::Parse(text, ','), {}, {}};
  ExplainingView view(fields);
  solved.error = view.SolveCatching(solved.equation);
  solved.explanation = view.log.Explain();
  solved.methods =
      CompareMethodsOnEveryRecord(EquationFunction(solved.equation), solved.explanation);
  return solved;
}

const MethodReport& Of(const std::vector<MethodReport>& reports, MethodId method) {
  return reports.at(static_cast<std::size_t>(method));
}

TEST(MultipleRoots, NewtonAndBisectionConvergeLinearlyAtTheirTextbookRates) {
  testkit::RandomEquations generate(3417);
  // Roots that are extended numbers, so that f is exactly 0 there and the proof finds them.
  const double roots[] = {0.75, 1.25, -0.5, 2.125, 0.3125};
  int measured = 0;
  for (int n = 0; n < 60; ++n) {
    const double r = roots[n % 5];
    const int m = n % 2 == 0 ? 3 : 5;
    const testkit::Expression g = generate.Generate(n % 3 + 1);
    if (!BoundedOn(g, r - 0.3, r + 0.3, 1e3))
      continue;
    const std::string text =
        "(x-" + Decimal(r) + ")^" + std::to_string(m) + "*(1+(" + testkit::Text(g) + ")^2)";
    SCOPED_TRACE(text);
    const Solved solved =
        SolveAndCompare(text, {Decimal(r - 0.3), Decimal(r + 0.3), "0,07", "1E-13", "0,1"});
    for (std::size_t k = 0; k < solved.explanation.records.size(); ++k) {
      const RefinementRecord& record = solved.explanation.records[k];
      if (!(record.scanPoint < r && r < record.nextScanPoint))
        continue;
      for (const MethodId method : {MethodId::kNewton, MethodId::kBisection}) {
        SCOPED_TRACE(MethodKey(method));
        const MethodReport& report = Of(solved.methods[k], method);
        ASSERT_TRUE(report.verdict.nearestRoot);
        ASSERT_EQ(report.multiplicity, m);
        // The errors are those of the points from the planted root, in 50 digits.
        ASSERT_EQ(report.errors.size(), report.run.steps.size() + 1);
        for (std::size_t i = 0; i < report.errors.size(); ++i) {
          const Extended x = i == 0 ? report.run.start->x : report.run.steps[i - 1].x;
          const Precise exact = abs(testkit::ToPrecise(x) - Precise(r));
          EXPECT_NEAR(static_cast<double>(report.errors[i]), static_cast<double>(exact),
                      1e-15 * static_cast<double>(exact) + 1e-300);
        }
        ASSERT_TRUE(report.order);
        ASSERT_TRUE(report.rate);
        EXPECT_NEAR(static_cast<double>(*report.order), 1.0, 0.05);
        const double textbook = method == MethodId::kNewton ? (m - 1.0) / m : 0.5;
        EXPECT_NEAR(static_cast<double>(*report.rate), textbook,
                    method == MethodId::kNewton ? 0.02 : 0.06);
        ++measured;
      }
    }
  }
  EXPECT_GT(measured, 40);
}

TEST(Poles, ExactlyTheBracketsAcrossAPoleFailEveryMethodsConditions) {
  testkit::RandomEquations generate(9120);
  const double poles[] = {0.625, -1.375, 2.5, 0.0625};
  int across = 0, elsewhere = 0;
  for (int n = 0; n < 80; ++n) {
    const double p = poles[n % 4];
    const testkit::Expression g = generate.Generate(n % 3 + 1);
    // Bounded well below what 1/(x - p) reaches at the scan points about p.
    if (!BoundedOn(g, p - 1, p + 1, 5))
      continue;
    const std::string text = "1/(x-" + Decimal(p) + ")+(" + testkit::Text(g) + ")";
    SCOPED_TRACE(text);
    const Solved solved =
        SolveAndCompare(text, {Decimal(p - 1), Decimal(p + 1), "0,09", "1E-10", "0,1"});
    bool seen = false;
    for (std::size_t k = 0; k < solved.explanation.records.size(); ++k) {
      const RefinementRecord& record = solved.explanation.records[k];
      const bool holdsThePole = record.scanPoint < p && p < record.nextScanPoint;
      seen |= holdsThePole;
      (holdsThePole ? across : elsewhere) += 1;
      for (const MethodReport& report : solved.methods[k]) {
        SCOPED_TRACE(MethodKey(report.run.method));
        const bool continuityFails = report.conditions.verdict == ConditionsVerdict::kFailed &&
                                     report.conditions.condition == Condition::kContinuity;
        EXPECT_EQ(continuityFails, holdsThePole)
            << "bracket " << static_cast<double>(record.scanPoint);
      }
    }
    // f changes sign across the pole: some line's bracket holds it, unless a fault (a secant
    // landing on the pole) ended the solve before.
    if (solved.error.empty()) {
      EXPECT_TRUE(seen);
    }
  }
  EXPECT_GT(across, 20);
  EXPECT_GT(elsewhere, 5);
}

}  // namespace
}  // namespace rootscan
