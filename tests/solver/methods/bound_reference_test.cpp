// The measures against an independent reference, over generated equations: random sums of
// a cubic, an exponential and a sine, typed as text for the solver and evaluated here in
// 50-digit binary floating point (Boost.Multiprecision) with their derivatives written out
// by hand. The reference finds the roots by its own scan and bisection. Then, for every
// method on every sign change:
//   - each true error is |x_n - xi| to the last bits (the narrowed root is right),
//   - each error bound is at least that error,
//   - m1, M1 and M2 bound |f'| and |f''| at every sampled point of the bracket, and
//     conditions proven or failed agree with the signs seen there.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

using Real = boost::multiprecision::cpp_bin_float_50;

// f(x) = a3 x^3 + a2 x^2 + a1 x + a0 + b e^(c x) + d sin(k x)
struct Generated {
  double a3, a2, a1, a0, b, c, d, k;

  std::string Text() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "(%.1f)*x^3+(%.1f)*x^2+(%.1f)*x+(%.1f)+(%.1f)*e^((%.1f)*x)+(%.1f)*sin((%.1f)*x)",
                  a3, a2, a1, a0, b, c, d, k);
    return text;
  }
  // The coefficients as the equation holds them: the extended number nearest the text.
  static Real Of(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return Real(std::strtold(text, nullptr));
  }
  Real F(const Real& x) const {
    return Of(a3) * x * x * x + Of(a2) * x * x + Of(a1) * x + Of(a0) + Of(b) * exp(Of(c) * x) +
           Of(d) * sin(Of(k) * x);
  }
  Real F1(const Real& x) const {
    return 3 * Of(a3) * x * x + 2 * Of(a2) * x + Of(a1) + Of(b) * Of(c) * exp(Of(c) * x) +
           Of(d) * Of(k) * cos(Of(k) * x);
  }
  Real F2(const Real& x) const {
    return 6 * Of(a3) * x + 2 * Of(a2) + Of(b) * Of(c) * Of(c) * exp(Of(c) * x) -
           Of(d) * Of(k) * Of(k) * sin(Of(k) * x);
  }
};

// The simple roots on [low, high]: sign changes of a fine scan, halved to 1e-45.
std::vector<Real> ReferenceRoots(const Generated& g, double low, double high) {
  std::vector<Real> roots;
  const int steps = 1000;
  Real a = low, fa = g.F(a);
  for (int i = 1; i <= steps; ++i) {
    Real b = Real(low) + (Real(high) - Real(low)) * i / steps, fb = g.F(b);
    if ((fa < 0) != (fb < 0)) {
      Real lo = a, hi = b;
      const bool rising = fa < 0;
      while (hi - lo > Real("1e-45")) {
        const Real mid = (lo + hi) / 2;
        ((g.F(mid) < 0) == rising ? lo : hi) = mid;
      }
      roots.push_back((lo + hi) / 2);
    }
    a = b;
    fa = fb;
  }
  return roots;
}

Generated Random(std::mt19937_64& random) {
  std::uniform_int_distribution<int> coefficient(-30, 30);
  std::uniform_int_distribution<int> rate(-15, 15);
  const auto tenth = [&](int v) { return v / 10.0; };
  return {tenth(coefficient(random)), tenth(coefficient(random)), tenth(coefficient(random)),
          tenth(coefficient(random)), tenth(coefficient(random)), tenth(rate(random)),
          tenth(coefficient(random)), tenth(rate(random) * 2)};
}

TEST(BoundReference, ErrorsBoundsAndConditionsAgreeWithFiftyDigits) {
  std::mt19937_64 random(77);
  int bounds = 0, conditionsChecked = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const Generated g = Random(random);
    SCOPED_TRACE(g.Text());
    const Equation equation = Equation::Parse(g.Text(), '.');
    ExplainingView view({"-2", "2", "0,05", "1E-12", "0,5"});
    view.log.Begin(equation);
    try {
      Solve(view, ',', equation);
    } catch (const EMathError&) {
      // a method-free fault of the program's own secant: what was kept is still measured
    }
    const SolveExplanation explanation = view.log.Explain();
    const auto all = CompareMethodsOnEveryRecord(EquationFunction(equation), explanation);
    const std::vector<Real> roots = ReferenceRoots(g, -2.5, 2.5);
    for (std::size_t r = 0; r < all.size(); ++r) {
      const RefinementRecord& record = explanation.records[r];
      // f' and f'' as the reference sees them on a stretch: the bracket, or for the
      // program's secant the stretch from X to B = 2.
      struct Seen {
        Real least = 1e9, most = 0, mostCurvature = 0;
        bool slopePositive = false, slopeNegative = false;
        bool curvaturePositive = false, curvatureNegative = false;
      };
      const auto look = [&](const Real& from, const Real& to) {
        Seen seen;
        for (int i = 0; i <= 200; ++i) {
          const Real x = from + (to - from) * i / 200;
          const Real d1 = g.F1(x), d2 = g.F2(x);
          seen.least = std::min(seen.least, Real(abs(d1)));
          seen.most = std::max(seen.most, Real(abs(d1)));
          seen.mostCurvature = std::max(seen.mostCurvature, Real(abs(d2)));
          (d1 > 0 ? seen.slopePositive : seen.slopeNegative) |= d1 != 0;
          (d2 > 0 ? seen.curvaturePositive : seen.curvatureNegative) |= d2 != 0;
        }
        return seen;
      };
      const Seen onBracket = look(record.scanPoint, record.nextScanPoint);
      const Seen fromXToB = look(record.scanPoint, 2);
      for (const MethodReport& report : all[r]) {
        SCOPED_TRACE(MethodKey(report.run.method));
        const MethodConditions& c = report.conditions;
        const Seen& seen = report.run.method == MethodId::kSecant ? fromXToB : onBracket;
        const Real least = seen.least, most = seen.most, mostCurvature = seen.mostCurvature;
        const bool slopePositive = seen.slopePositive, slopeNegative = seen.slopeNegative;
        const bool curvaturePositive = seen.curvaturePositive;
        const bool curvatureNegative = seen.curvatureNegative;
        if (c.M1) {
          EXPECT_GE(Real(*c.M1), most);
          EXPECT_GE(Real(*c.M2), mostCurvature);
          ++conditionsChecked;
        }
        if (c.m1) {
          EXPECT_LE(Real(*c.m1), least);
        }
        const std::vector<Condition> checked = ConditionsOfMethod(report.run.method);
        const bool curvatureToo =
            std::find(checked.begin(), checked.end(), Condition::kCurvatureSign) != checked.end();
        if (c.verdict == ConditionsVerdict::kProven && curvatureToo) {
          EXPECT_FALSE(slopePositive && slopeNegative);
          EXPECT_FALSE(curvaturePositive && curvatureNegative);
        }
        if (c.verdict == ConditionsVerdict::kFailed && c.condition == Condition::kCurvatureSign) {
          EXPECT_TRUE(curvaturePositive && curvatureNegative);
        }
        if (c.verdict == ConditionsVerdict::kFailed && c.condition == Condition::kSlopeSign) {
          EXPECT_TRUE(slopePositive && slopeNegative);
        }

        if (report.errors.empty())
          continue;
        const Enclosure& enclosure = explanation.certification.roots[*report.verdict.nearestRoot];
        const Real middle = (Real(enclosure.low) + Real(enclosure.high)) / 2;
        Real xi = roots.empty() ? middle : roots.front();
        for (const Real& root : roots) {
          if (abs(root - middle) < abs(xi - middle))
            xi = root;
        }
        ASSERT_LT(abs(xi - middle), Real("1e-14")) << "the reference missed the root";
        for (std::size_t n = 0; n < report.errors.size(); ++n) {
          const Extended x = n == 0 ? report.run.start->x : report.run.steps[n - 1].x;
          const Real error = abs(Real(x) - xi);
          EXPECT_LE(abs(Real(report.errors[n]) - error), error * Real("1.1e-19") + Real("1e-44"))
              << "point " << n;
          if (report.bounds[n]) {
            EXPECT_GE(Real(*report.bounds[n]), error - Real("1e-44")) << "point " << n;
            ++bounds;
          }
        }
      }
    }
  }
  // The generated equations gave plenty to check.
  EXPECT_GT(bounds, 1000);
  EXPECT_GT(conditionsChecked, 100);
}

}  // namespace
}  // namespace rootscan
