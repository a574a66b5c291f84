// The methods side by side on the sign changes of whole solves, judged against the
// certified roots.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "solver/texts/verdict_texts.h"
#include "testkit/explaining_view.h"
#include "tests/solver/methods/test_functions.h"

namespace rootscan {
namespace {

using Fields = std::array<std::string, 5>;

const std::vector<Fields> kInputs = {
    {"4", "7", "0,01", "0,0001", "0,1"},    // the window's default
    {"0,1", "20", "0,1", "0,0001", "0,1"},  // secants that go to other roots
    {"-1", "2", "0,01", "0,0001", "0,1"},   // a sign change across the pole
    {"-1", "20", "2", "1E-10", "0,1"},      // one secant runs to the cap
};

TEST(MethodComparison, EveryMethodOnEverySignChangeJudgedAsTheReportLines) {
  for (const Fields& fields : kInputs) {
    SCOPED_TRACE(fields[0] + " " + fields[1] + " " + fields[2]);
    ExplainingView view(fields);
    view.SolveCatching(Equation::BuiltIn());
    const SolveExplanation explanation = view.log.Explain();
    const auto all =
        CompareMethodsOnEveryRecord(EquationFunction(Equation::BuiltIn()), explanation);
    ASSERT_EQ(all.size(), explanation.records.size());
    for (std::size_t r = 0; r < all.size(); ++r) {
      const RefinementRecord& record = explanation.records[r];
      const RecordVerdict& lineVerdict = explanation.verdicts.records[r];
      SCOPED_TRACE("record " + std::to_string(record.index));
      ASSERT_EQ(all[r].size(), kAllMethods.size());
      for (std::size_t m = 0; m < kAllMethods.size(); ++m) {
        const MethodReport& report = all[r][m];
        const MethodId method = kAllMethods[m];
        SCOPED_TRACE(MethodKey(method));
        EXPECT_EQ(report.run.method, method);
        if (method == MethodId::kSecant) {
          // The report line's own refinement, run again: the same value, the same verdict.
          EXPECT_EQ(report.run.value, record.run.value);
          EXPECT_EQ(report.run.iterations, record.run.iterations);
          EXPECT_EQ(report.run.evaluations, record.run.evaluations);
          EXPECT_EQ(report.run.steps.size(), record.run.steps.size());
          EXPECT_EQ(report.run.leftBracketAt, record.run.leftBracketAt);
          EXPECT_EQ(report.verdict.verdict, lineVerdict.verdict);
          EXPECT_EQ(report.verdict.nearestRoot, lineVerdict.nearestRoot);
        }
        if (record.scanPoint < 0 && 0 < record.nextScanPoint) {
          EXPECT_EQ(report.verdict.verdict, Verdict::kPole);
          continue;
        }
        // The methods that keep the root enclosed find the bracket's root.
        if (method == MethodId::kBisection || method == MethodId::kBrent) {
          EXPECT_EQ(report.verdict.verdict, Verdict::kRoot) << VerdictName(report.verdict.verdict);
        }
        if (!report.verdict.nearestRoot)
          continue;
        // One error for x_0 and one for each step, the last one that of the value (but the
        // combined method returns the midpoint of its last enclosure). The verdict measures
        // from the enclosure's middle, the errors from the narrowed root inside it.
        ASSERT_EQ(report.errors.size(), report.run.steps.size() + 1);
        ASSERT_EQ(report.bounds.size(), report.errors.size());
        if (method != MethodId::kCombined && report.run.value) {
          const Enclosure& root = explanation.certification.roots[*report.verdict.nearestRoot];
          EXPECT_LE(std::fabs(report.errors.back() - *report.verdict.distance),
                    (root.high - root.low) / 2 * (1 + 1e-15L));
        }
      }
    }
  }
}

// A function that is no equation has no balls: its runs are measured against the middle of
// the certified enclosure, with neither bounds nor conditions.
TEST(MethodComparison, AFunctionWithoutTheEquationIsMeasuredPlainly) {
  ExplainingView view({"4", "7", "0,01", "1E-12", "0,1"});
  view.SolveCatching(Equation::BuiltIn());
  const SolveExplanation explanation = view.log.Explain();
  const auto plain =
      CompareMethods(testing::BuiltInEquation(), explanation.records[0], explanation);
  const auto proven =
      CompareMethods(EquationFunction(Equation::BuiltIn()), explanation.records[0], explanation);
  ASSERT_EQ(plain.size(), proven.size());
  for (std::size_t m = 0; m < plain.size(); ++m) {
    SCOPED_TRACE(MethodKey(plain[m].run.method));
    EXPECT_EQ(plain[m].conditions.verdict, ConditionsVerdict::kUndecided);
    EXPECT_FALSE(plain[m].conditions.condition);
    EXPECT_TRUE(plain[m].bounds.empty());
    // The program's secant starts from B = 7, beyond the zeros of f' on [X, B].
    EXPECT_EQ(proven[m].conditions.verdict, plain[m].run.method == MethodId::kSecant
                                                ? ConditionsVerdict::kFailed
                                                : ConditionsVerdict::kProven);
    ASSERT_EQ(plain[m].errors.size(), plain[m].run.steps.size() + 1);
    if (plain[m].run.method == MethodId::kIteration)
      continue;  // without proven bounds, its lambda comes from f' at the ends
    // The same points, measured against roots that agree to the enclosure's width.
    ASSERT_EQ(plain[m].errors.size(), proven[m].errors.size());
    for (std::size_t n = 0; n < plain[m].errors.size(); ++n)
      EXPECT_NEAR(static_cast<double>(plain[m].errors[n]), static_cast<double>(proven[m].errors[n]),
                  1e-14);
  }
}

TEST(MethodComparison, NoScanNoComparison) {
  ExplainingView view({"4", "3", "0,01", "0,0001", "0,1"});  // the interval is refused
  view.SolveCatching(Equation::BuiltIn());
  const SolveExplanation explanation = view.log.Explain();
  ASSERT_FALSE(explanation.coverage);
  RefinementRecord record;
  EXPECT_TRUE(CompareMethods(testing::BuiltInEquation(), record, explanation).empty());
}

}  // namespace
}  // namespace rootscan
