#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "solver/refinement_record.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

using Fields = std::array<std::string, 5>;

// The recorder refers to its equation: one made on the spot must not compile.
static_assert(std::is_constructible_v<RefinementRecorder, SolveView&, std::int32_t, Extended,
                                      Extended, const Equation&>);
static_assert(!std::is_constructible_v<RefinementRecorder, SolveView&, std::int32_t, Extended,
                                       Extended, Equation>);
static_assert(
    !std::is_constructible_v<RefinementRecorder, SolveView&, std::int32_t, Extended, Extended>);

const std::vector<Fields> kInputs = {
    {"4", "7", "0,01", "0,0001", "0,1"},   {"4", "7", "0,5", "0,0001", "0,1"},
    {"0,1", "20", "0,1", "0,0001", "0,1"}, {"-1", "2", "0,01", "0,0001", "0,1"},
    {"-1", "20", "2", "1E-10", "0,1"},     // one refinement runs to the cap
    {"-20", "8", "0,01", "0,1", "0,1"},    // overflow far out
    {"4", "4,5", "0,5", "0,0001", "0,1"},  // both starting points 4.5
};

TEST(RefinementRecords, KeepingThemChangesNothingTheUserSees) {
  for (const Fields& fields : kInputs) {
    RecordingView plain(fields);
    ExplainingView explaining(fields);
    std::string plainError;
    try {
      Solve(plain, ',', Equation::BuiltIn());
    } catch (const std::exception& e) {
      plainError = ErrorBoxText(e);
    }
    EXPECT_EQ(explaining.SolveCatching(Equation::BuiltIn()), plainError)
        << fields[0] << " " << fields[1];
    EXPECT_EQ(explaining.report, plain.report) << fields[0] << " " << fields[1];
    EXPECT_EQ(explaining.points.size(), plain.points.size());
  }
}

TEST(RefinementRecords, TraceTheIterationFromXAndBToTheReportedValue) {
  for (const Fields& fields : kInputs) {
    ExplainingView view(fields);
    const std::string error = view.SolveCatching(Equation::BuiltIn());
    const auto& records = view.log.records();
    const Extended A = TextToNumber(fields[0], ','), B = TextToNumber(fields[1], ','),
                   H = TextToNumber(fields[2], ','), eps = TextToNumber(fields[3], ',');
    std::size_t lines = 0;
    for (std::size_t n = 0; n < records.size(); ++n) {
      const RefinementRecord& r = records[n];
      SCOPED_TRACE(fields[0] + " " + fields[1] + " " + fields[2] + " record " + std::to_string(n));
      EXPECT_EQ(r.index, static_cast<std::int32_t>(n + 1));
      EXPECT_EQ(r.nextScanPoint, r.scanPoint + H);
      EXPECT_GE(r.scanPoint, A);
      ASSERT_GE(r.run.trace.size(), 1u);
      EXPECT_EQ(r.run.trace[0].x, r.scanPoint);
      EXPECT_EQ(r.run.trace[0].fx, EquationValue(r.scanPoint));
      // The whole run of the secant method, as every method's run is kept: a step per new
      // point, each the trace's point after the two starting ones.
      EXPECT_EQ(r.run.method, MethodId::kSecant);
      EXPECT_EQ(r.run.evaluations, static_cast<int>(r.run.trace.size()));
      ASSERT_EQ(r.run.steps.size(), static_cast<std::size_t>(r.run.iterations));
      for (std::size_t k = 0; k < r.run.steps.size(); ++k) {
        EXPECT_EQ(r.run.steps[k].n, static_cast<int>(k + 1));
        if (k + 2 < r.run.trace.size())
          EXPECT_EQ(r.run.steps[k].x, r.run.trace[k + 2].x);
        else  // f faulted at the newest point
          EXPECT_EQ(r.run.stopped, RefinementStop::kFault);
      }
      if (r.run.trace.size() >= 2) {
        ASSERT_TRUE(r.run.start);
        EXPECT_EQ(r.run.start->x, r.run.trace[1].x);
      }
      if (r.run.stopped == RefinementStop::kFault) {
        EXPECT_EQ(n + 1, records.size()) << "a fault ends the solve";
        EXPECT_EQ(r.run.fault, error.substr(0, error.size() - 1));  // the box adds a period
        EXPECT_TRUE(r.line.empty());
        continue;
      }
      ++lines;
      ASSERT_EQ(r.run.trace.size(), static_cast<std::size_t>(r.run.iterations) + 2);
      EXPECT_EQ(r.run.trace[1].x, B);
      ASSERT_TRUE(r.run.value && r.run.residual);
      EXPECT_EQ(r.run.trace.back().x, *r.run.value);
      EXPECT_EQ(r.run.trace.back().fx, *r.run.residual);
      EXPECT_EQ(*r.run.value, RefineRoot(EquationValue, r.scanPoint, B, eps));
      EXPECT_EQ(r.line, view.report.at(n));
      EXPECT_EQ(r.line.substr(r.line.find("= ") + 2), NumberToFixedText(*r.run.value, 7, 7, ','));
      const Extended lastStep = std::fabs(r.run.trace[r.run.trace.size() - 2].x - *r.run.value);
      if (r.run.stopped == RefinementStop::kTolerance) {
        EXPECT_LT(lastStep, eps);
      } else {
        EXPECT_EQ(r.run.iterations, 500);
        EXPECT_GE(lastStep, eps);
      }
    }
    if (error.empty() && !records.empty()) {
      EXPECT_EQ(lines, view.report.size());
    }
  }
}

TEST(RefinementRecords, AFaultKeepsTheTraceUpToIt) {
  // The scan point 4.5 is B itself: both starting points are 4.5, and the first secant is
  // 0/0 before any new point exists.
  ExplainingView sameStart({"4", "4,5", "0,5", "0,0001", "0,1"});
  EXPECT_EQ(sameStart.SolveCatching(Equation::BuiltIn()), "Invalid floating point operation.");
  ASSERT_EQ(sameStart.log.records().size(), 1u);
  const RefinementRecord& r = sameStart.log.records()[0];
  EXPECT_EQ(r.run.stopped, RefinementStop::kFault);
  EXPECT_EQ(r.run.iterations, 0);
  EXPECT_FALSE(r.run.value);
  ASSERT_EQ(r.run.trace.size(), 2u);
  EXPECT_EQ(r.run.trace[0].x, 4.5L);
  EXPECT_EQ(r.run.trace[1].x, 4.5L);
}

TEST(RefinementRecords, TheScanTellsHowFarItGot) {
  {
    ExplainingView done({"4", "7", "0,01", "0,0001", "0,1"});
    ASSERT_EQ(done.SolveCatching(Equation::BuiltIn()), "");
    const auto explanation = done.log.Explain();
    ASSERT_TRUE(explanation.coverage);
    EXPECT_EQ(explanation.coverage->start, 4);
    EXPECT_EQ(explanation.coverage->end, 7);
    EXPECT_EQ(explanation.coverage->tolerance, 0.0001L);
    EXPECT_EQ(explanation.coverage->reached, 7);
  }
  {
    // A refinement overflows far out: the scan got as far as its scan point.
    ExplainingView faulted({"-20", "8", "0,01", "0,1", "0,1"});
    ASSERT_EQ(faulted.SolveCatching(Equation::BuiltIn()), "Floating point overflow.");
    const auto explanation = faulted.log.Explain();
    ASSERT_TRUE(explanation.coverage);
    EXPECT_EQ(explanation.coverage->reached, faulted.log.records().back().scanPoint);
    EXPECT_EQ(explanation.certifiedUpTo, faulted.log.records().back().nextScanPoint);
  }
  {
    // The search step cannot move X at 1e20: the scan stops at A with a message.
    ExplainingView stuck({"-1E20", "-9,9999E19", "1", "0,0001", "1E18"});
    ASSERT_EQ(stuck.SolveCatching(Equation::BuiltIn()), "");
    ASSERT_EQ(stuck.messages.size(), 1u);
    const auto explanation = stuck.log.Explain();
    ASSERT_TRUE(explanation.coverage);
    EXPECT_EQ(explanation.coverage->reached, -1e20L);
  }
  {
    // The table fails before the scan: nothing was scanned, nothing is certified.
    ExplainingView noScan({"4", "7", "0,01", "0,0001", "1,2,3"});
    ASSERT_NE(noScan.SolveCatching(Equation::BuiltIn()), "");
    const auto explanation = noScan.log.Explain();
    EXPECT_FALSE(explanation.coverage);
    EXPECT_TRUE(explanation.certification.roots.empty());
  }
}

// The log explains the equation it was begun with, and a new beginning drops the records
// of the solve before, so that no explanation pairs one equation with another's records.
TEST(RefinementLog, ExplainsTheEquationItWasBegunWith) {
  ExplainingView view({"-3", "3", "0,01", "0,0001", "0,1"});
  ASSERT_EQ(view.SolveCatching(Equation::BuiltIn()), "");
  const std::size_t builtInRecords = view.log.records().size();
  ASSERT_GT(builtInRecords, 0u);  // among them the jump across the pole at 0
  const SolveExplanation builtIn = view.log.Explain();
  ASSERT_TRUE(builtIn.equation.has_value());
  EXPECT_TRUE(*builtIn.equation == Equation::BuiltIn());
  EXPECT_EQ(builtIn.certification.knownPoles, std::vector<Extended>{0});

  const Equation typed = Equation::Parse("x^3-2x-5", ',');
  view.log.Begin(typed);
  EXPECT_TRUE(view.log.records().empty());
  const SolveExplanation begun = view.log.Explain();
  EXPECT_TRUE(*begun.equation == typed);
  EXPECT_FALSE(begun.coverage);

  ASSERT_EQ(view.SolveCatching(typed), "");
  const SolveExplanation solved = view.log.Explain();
  EXPECT_TRUE(*solved.equation == typed);
  EXPECT_TRUE(solved.certification.knownPoles.empty());
  ASSERT_EQ(solved.certification.roots.size(), 1u);
  EXPECT_EQ(solved.records.size(), 1u);
}

TEST(RefinementLog, RefusesToExplainRecordsOfNoEquation) {
  RefinementLog empty;
  EXPECT_FALSE(empty.Explain().equation);  // nothing solved, nothing to explain
  RefinementLog unbegun;
  unbegun.Keep(RefinementRecord{});
  EXPECT_THROW(unbegun.Explain(), std::logic_error);
}

}  // namespace
}  // namespace rootscan
