// The figures each method's run is measured with, on whole solves of the built-in and typed
// equations: the observed order and rate on smooth simple roots, the conditions on fine and
// wide brackets, the narrowed roots, and the error bound beside the true error.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

using Fields = std::array<std::string, 5>;

struct Solved {
  Equation equation;
  SolveExplanation explanation;
  std::vector<std::vector<MethodReport>> methods;
};

Solved SolveAndCompare(const std::string& text, const Fields& fields) {
  Solved solved{text.empty() ? Equation::BuiltIn() : Equation::Parse(text, ','), {}, {}};
  ExplainingView view(fields);
  view.log.Begin(solved.equation);
  Solve(view, ',', solved.equation);
  solved.explanation = view.log.Explain();
  solved.methods =
      CompareMethodsOnEveryRecord(EquationFunction(solved.equation), solved.explanation);
  return solved;
}

struct Smooth {
  std::string equation;  // empty: the built-in one
  std::string start, end, step;
};

// Smooth simple roots, each alone in a short bracket where f' and f'' keep their signs.
const std::vector<Smooth> kSmoothRoots = {
    {"", "4", "7", "0,01"},  // the window's default: 4,595; 5,161; 6,132
    {"x^3-2x-5=0", "2", "3", "0,1"},
    {"cos(x)=x", "0", "1", "0,1"},
    {"e^x=3x", "0", "2", "0,1"},  // 0,619 and 1,512
    {"tg(x)=x", "4", "4,6", "0,05"},
    {"ln(x)+x=2", "1", "2", "0,1"},
    {"x^5-x-1", "1", "2", "0,1"},
    {"sqrt(x)=cos(x)", "0,1", "1", "0,1"},
    {"arctg(x)=0,3x", "1", "5", "0,1"},
};

const std::vector<std::string> kTolerances = {"1E-9", "1E-12", "1E-15"};

std::string Name(const Smooth& s, const std::string& tolerance) {
  return (s.equation.empty() ? std::string("built-in") : s.equation) + " on " + s.start + ".." +
         s.end + " step " + s.step + " tolerance " + tolerance;
}

// On every smooth root: each method's conditions are proven, its order falls in the range a
// textbook gives, the linear rates lie in (0, 1), simple iteration's within its q, and the
// error bound holds, and is given, at every point of the bracket.
TEST(MethodMeasures, SmoothSimpleRootsShowTheirTextbookOrders) {
  int measured = 0;
  for (const Smooth& smooth : kSmoothRoots) {
    for (const std::string& tolerance : kTolerances) {
      SCOPED_TRACE(Name(smooth, tolerance));
      const Solved solved = SolveAndCompare(
          smooth.equation, {smooth.start, smooth.end, smooth.step, tolerance, "0,1"});
      ASSERT_FALSE(solved.methods.empty());
      for (std::size_t r = 0; r < solved.methods.size(); ++r) {
        const RefinementRecord& record = solved.explanation.records[r];
        SCOPED_TRACE("bracket " + std::to_string(static_cast<double>(record.scanPoint)));
        for (const MethodReport& report : solved.methods[r]) {
          const MethodId method = report.run.method;
          SCOPED_TRACE(MethodKey(method));
          // (The program's secant is judged on [X, B], measured elsewhere.)
          if (method != MethodId::kSecant) {
            EXPECT_EQ(report.conditions.verdict, ConditionsVerdict::kProven);
          }
          if (report.verdict.verdict != Verdict::kRoot)
            continue;  // the secant from B may go to another root: measured elsewhere
          ++measured;
          ASSERT_EQ(report.bounds.size(), report.errors.size());
          for (std::size_t n = 0; n < report.errors.size(); ++n) {
            const Extended x = n == 0 ? report.run.start->x : report.run.steps[n - 1].x;
            if (record.scanPoint <= x && x <= record.nextScanPoint) {
              ASSERT_TRUE(report.bounds[n]) << "point " << n;
            }
            if (report.bounds[n]) {
              EXPECT_GE(*report.bounds[n], report.errors[n]) << "point " << n;
            }
          }
          if (method == MethodId::kBrent)
            continue;  // no textbook order
          // Bisection too, from its halvings where its errors scatter over too few steps.
          ASSERT_TRUE(report.order);
          const Extended p = *report.order;
          switch (method) {
            case MethodId::kNewton:
            case MethodId::kCombined:
              EXPECT_GE(p, 1.8L);
              EXPECT_LE(p, 2.2L);
              break;
            case MethodId::kSecant:
            case MethodId::kSecantBracket:
              EXPECT_GE(p, 1.4L);
              EXPECT_LE(p, 1.9L);
              break;
            case MethodId::kChords:
            case MethodId::kIteration:
              EXPECT_NEAR(static_cast<double>(p), 1.0, 0.1);
              break;
            case MethodId::kBisection:
              EXPECT_NEAR(static_cast<double>(p), 1.0, 0.2);
              break;
            case MethodId::kBrent:
              break;
          }
          if (ConvergesLinearly(method)) {
            ASSERT_TRUE(report.rate);
            EXPECT_GT(*report.rate, 0);
            EXPECT_LT(*report.rate, 1);
          } else {
            EXPECT_FALSE(report.rate);
          }
          if (method == MethodId::kIteration) {
            ASSERT_TRUE(report.run.q && report.conditions.q);
            EXPECT_LT(*report.run.q, 1);
            EXPECT_LE(*report.rate, *report.run.q);
          }
        }
      }
    }
  }
  EXPECT_GT(measured, 250);  // runs judged `root`: the table is not skipped
}

const MethodReport& Of(const std::vector<MethodReport>& reports, MethodId method) {
  for (const MethodReport& report : reports) {
    if (report.run.method == method)
      return report;
  }
  throw std::logic_error("no such method");
}

// A wide bracket where f' changes sign: the tangents of Newton's and the combined method
// leave it for another root, and their conditions say why; where f'' changes sign the
// conditions fail on it; on the default's fine brackets they are proven.
TEST(MethodMeasures, ConditionsOnWideAndFineBrackets) {
  struct Expectation {
    Fields fields;
    std::size_t record;
    MethodId method;
    ConditionsVerdict verdict;
    std::optional<Condition> failed;
  };
  using enum MethodId;
  using V = ConditionsVerdict;
  const Fields wide = {"0,5", "7", "0,7", "0,00001", "0,1"};  // [4,7; 5,4] is record 3
  const Fields fine = {"4", "7", "0,01", "0,00001", "0,1"};
  const std::vector<Expectation> cases = {
      {wide, 2, kNewton, V::kFailed, Condition::kSlopeSign},
      {wide, 2, kCombined, V::kFailed, Condition::kSlopeSign},
      {wide, 2, kChords, V::kFailed, Condition::kSlopeSign},
      {wide, 2, kIteration, V::kFailed, Condition::kContraction},
      {wide, 2, kBisection, V::kProven, std::nullopt},
      {wide, 2, kBrent, V::kProven, std::nullopt},
      {wide, 1, kNewton, V::kFailed, Condition::kCurvatureSign},  // [4,0; 4,7]
      {wide, 1, kIteration, V::kProven, std::nullopt},
      {fine, 0, kNewton, V::kProven, std::nullopt},
      // The program's secant starts from B = 7: f' vanishes near 4,9 and 5,9 on [X, B].
      {fine, 0, kSecant, V::kFailed, Condition::kSlopeSign},
      {fine, 0, kSecantBracket, V::kProven, std::nullopt},
      {fine, 0, kCombined, V::kProven, std::nullopt},
      {fine, 1, kNewton, V::kProven, std::nullopt},
      {fine, 2, kCombined, V::kProven, std::nullopt},
  };
  const Solved wideSolve = SolveAndCompare("", wide);
  const Solved fineSolve = SolveAndCompare("", fine);
  ASSERT_NEAR(static_cast<double>(wideSolve.explanation.records.at(2).scanPoint), 4.7, 1e-9);
  ASSERT_NEAR(static_cast<double>(wideSolve.explanation.records.at(2).nextScanPoint), 5.4, 1e-9);
  for (const Expectation& e : cases) {
    const Solved& solved = e.fields == wide ? wideSolve : fineSolve;
    SCOPED_TRACE(std::string(MethodKey(e.method)) + " on record " + std::to_string(e.record));
    const MethodReport& report = Of(solved.methods.at(e.record), e.method);
    EXPECT_EQ(report.conditions.verdict, e.verdict);
    if (e.failed) {
      EXPECT_EQ(report.conditions.condition, e.failed);
    }
    const bool usesBounds = e.method != kBisection && e.method != kBrent;
    EXPECT_EQ(report.conditions.M1.has_value(), usesBounds);
    EXPECT_EQ(report.conditions.M2.has_value(), usesBounds);
    // m1 only where f' is proven to keep its sign.
    EXPECT_EQ(report.conditions.m1.has_value(), usesBounds && e.failed != Condition::kSlopeSign &&
                                                    e.failed != Condition::kContraction);
  }
  // Run outside their conditions, the tangents went to the root at 4,595, outside [4,7; 5,4].
  for (const MethodId method : {kNewton, kCombined}) {
    const MethodReport& report = Of(wideSolve.methods[2], method);
    EXPECT_EQ(report.verdict.verdict, Verdict::kOtherRoot) << MethodKey(method);
    EXPECT_NEAR(static_cast<double>(*report.run.value), 4.5952967, 1e-6);
  }
  // Bisection's a-priori count: ceil(log2(0,7 / 0,00001)) = 17 steps, and it kept to it.
  const MethodReport& bisection = Of(wideSolve.methods[2], kBisection);
  EXPECT_EQ(bisection.conditions.aPrioriSteps, 17);
  EXPECT_LE(bisection.run.iterations, 17);
}

// Simple iteration runs down parallel lines of slope 1/lambda = ±M1 from the bracket's
// middle, and converges within its contraction.
TEST(MethodMeasures, SimpleIterationWalksParallelLinesWithinItsContraction) {
  const Solved solved = SolveAndCompare("", {"4", "7", "0,01", "1E-12", "0,1"});
  ASSERT_EQ(solved.methods.size(), 3u);
  for (std::size_t r = 0; r < solved.methods.size(); ++r) {
    const RefinementRecord& record = solved.explanation.records[r];
    const MethodReport& report = Of(solved.methods[r], MethodId::kIteration);
    const MethodRun& run = report.run;
    const MethodConditions& conditions = report.conditions;
    ASSERT_TRUE(run.lambda && run.q && conditions.M1 && conditions.m1);
    // lambda = 1 / M1, with the sign of f' across the bracket.
    EXPECT_NEAR(static_cast<double>(std::fabs(*run.lambda) * *conditions.M1), 1.0, 1e-15);
    const bool rising = EquationValue(record.nextScanPoint) > EquationValue(record.scanPoint);
    EXPECT_EQ(*run.lambda > 0, rising);
    EXPECT_GE(*run.q, (1 - *conditions.m1 / *conditions.M1) * (1 - 1e-15L));
    EXPECT_EQ(run.start->x, record.scanPoint + (record.nextScanPoint - record.scanPoint) / 2);
    for (const MethodStep& step : run.steps) {
      ASSERT_EQ(step.lines.size(), 1u);
      const StepLine& line = step.lines.front();
      const Extended across = line.from.x - line.toAxis;
      if (std::fabs(across) < 1e-8L)
        continue;  // the last steps' slopes are lost to rounding
      EXPECT_NEAR(static_cast<double>(line.from.fx / across * *run.lambda), 1.0, 1e-9)
          << "step " << step.n;
    }
    ASSERT_TRUE(report.rate);
    EXPECT_LE(*report.rate, *run.q);
  }
}

// Every root the methods are measured against is narrowed to 1e-30 of its size, inside its
// certified enclosure; and the errors count down to the points' own rounding.
TEST(MethodMeasures, RootsAreNarrowedFarBelowExtendedPrecision) {
  for (const Smooth& smooth : kSmoothRoots) {
    SCOPED_TRACE(smooth.equation);
    const Equation equation =
        smooth.equation.empty() ? Equation::BuiltIn() : Equation::Parse(smooth.equation, ',');
    const Certification certification =
        CertifyRoots(equation, TextToNumber(smooth.start, ','), TextToNumber(smooth.end, ','));
    ASSERT_FALSE(certification.roots.empty());
    for (const Enclosure& enclosure : certification.roots) {
      const RootMeasure measure(equation, enclosure);
      ASSERT_TRUE(measure.Narrowed());
      const PreciseRoot& root = measure.Root();
      const Extended scale = std::max(Extended{1}, std::fabs(root.value));
      EXPECT_LE(root.radius, 1e-30L * scale);
      EXPECT_LE(std::fabs(root.correction), std::fabs(root.value) * 1e-19L + 1e-4930L);
      EXPECT_GE(root.value, enclosure.low);
      EXPECT_LE(root.value, enclosure.high);
      // The nearest extended number to the root is within half a unit of it.
      EXPECT_LE(measure.Error(root.value), std::ldexp(scale, -64));
      // Its neighbours are a unit further off, the error seen to the last bit.
      const Extended next = std::nextafter(root.value, Extended{1e10});
      EXPECT_NEAR(static_cast<double>(measure.Error(next) / (next - root.value)),
                  static_cast<double>(1 - root.correction / (next - root.value)), 1e-12);
    }
  }
}

}  // namespace
}  // namespace rootscan
