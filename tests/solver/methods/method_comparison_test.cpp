// The methods side by side on the sign changes of whole solves, judged against the
// certified roots.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"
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
    view.SolveCatching();
    const SolveExplanation explanation = view.log.Explain();
    const auto all = CompareMethodsOnEveryRecord(testing::BuiltInEquation(), explanation);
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
          EXPECT_EQ(report.run.value, record.value);
          EXPECT_EQ(report.run.iterations, record.iterations);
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
        // combined method returns the midpoint of its last enclosure).
        ASSERT_EQ(report.errors.size(), report.run.steps.size() + 1);
        if (method != MethodId::kCombined && report.run.value) {
          EXPECT_EQ(report.errors.back(), *report.verdict.distance);
        }
      }
    }
  }
}

TEST(MethodComparison, NoScanNoComparison) {
  ExplainingView view({"4", "3", "0,01", "0,0001", "0,1"});  // the interval is refused
  view.SolveCatching();
  const SolveExplanation explanation = view.log.Explain();
  ASSERT_FALSE(explanation.coverage);
  RefinementRecord record;
  EXPECT_TRUE(CompareMethods(testing::BuiltInEquation(), record, explanation).empty());
}

}  // namespace
}  // namespace rootscan
