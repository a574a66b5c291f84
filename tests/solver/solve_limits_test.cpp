// The solve action's limits: the chart point budget and cancelling a long solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "testkit/recording_view.h"

namespace rootscan {
namespace {

// The tests compare this text whole, so a change of the solver's wording, even of the \r between
// its lines, must be repeated here.
const std::string kTableTooLarge =
    "Ошибка ввода данных!\rШаг таблицы слишком мал для такого интервала: график не "
    "поместится в памяти!";

// A view with a fixed point budget that can also refuse to go on at one chosen call, and keeps
// each share of progress it is told.
class LimitedView : public RecordingView {
 public:
  // Calls are counted from 1, so cancelAtCall 0 matches none of them and the solve is left to run
  // to its end.
  LimitedView(std::array<std::string, 5> fields, std::uint64_t allowed, int cancelAtCall)
      : RecordingView(std::move(fields)), allowed_(allowed), cancelAtCall_(cancelAtCall) {}
  // What is left shrinks as the solve adds points: with 31 allowed and 1 on the chart it is 30.
  // The subtraction is unsigned, so it means something only while the points do not outnumber
  // allowed_.
  std::uint64_t ChartPointsAllowed() override { return allowed_ - points.size(); }
  bool KeepGoing(double shareDone) override {
    shares.push_back(shareDone);
    // The share is recorded before the comparison, so the first call sees a size of 1. Just the
    // one matching call gets false; a solver that asked again would get true and leave a second
    // share.
    return static_cast<int>(shares.size()) != cancelAtCall_;
  }
  std::vector<double> shares;

 private:
  std::uint64_t allowed_;
  int cancelAtCall_;
};

struct BudgetCase {
  std::string name;
  std::array<std::string, 5> fields;
  std::uint64_t allowed;
  // The number of points left on the chart, which after a refusal is the single point already
  // added.
  std::size_t points;
  bool refused;
};

TEST(SolveBudget, RefusesATableThatWouldPassTheBudgetAfterItsFirstPoint) {
  // From 4 to 7 by 0,1 there are 30 steps and so 31 points with both ends; by 0,01 there are 301.
  // The first two cases stand on either side of an exact fit.
  const BudgetCase cases[] = {
      {"31 points, 31 allowed", {"4", "7", "0,01", "0,0001", "0,1"}, 31, 31, false},
      {"31 points, 30 allowed", {"4", "7", "0,01", "0,0001", "0,1"}, 30, 1, true},
      {"301 points, 100 allowed", {"4", "7", "0,01", "0,0001", "0,01"}, 100, 1, true},
      {"3e9 points under the default budget",
       {"4", "7", "0,01", "0,0001", "0,000000001"},
       SolveView::kChartPointBudget,
       1,
       true},
  };
  for (const BudgetCase& c : cases) {
    LimitedView view(c.fields, c.allowed, 0);
    Solve(view, ',', Equation::BuiltIn());
    EXPECT_EQ(view.points.size(), c.points) << c.name;
    if (c.refused) {
      EXPECT_EQ(view.messages, std::vector<std::string>{kTableTooLarge}) << c.name;
      // A refusal ends the whole solve, not just the table: the roots are not reported either.
      EXPECT_TRUE(view.report.empty()) << c.name;
    } else {
      EXPECT_TRUE(view.messages.empty()) << c.name;
      EXPECT_EQ(view.report.size(), 3u) << c.name;
    }
  }
}

TEST(SolveBudget, DefaultViewsTakeTheSameBudget) {
  // No limit is passed here, so the refusal must come from the allowance the view has by itself.
  RecordingView view({"4", "7", "0,01", "0,0001", "0,000000001"});
  Solve(view, ',', Equation::BuiltIn());
  EXPECT_EQ(view.messages, std::vector<std::string>{kTableTooLarge});
}

// Earlier solves' points: the refusal names the command that clears the chart only when
// the table would fit without them.
class HoldingView : public RecordingView {
 public:
  HoldingView(std::array<std::string, 5> fields, std::uint64_t held)
      : RecordingView(std::move(fields)), held_(held) {}
  std::uint64_t ChartPointsAllowed() override { return 100 - held_ - points.size(); }
  // Points of the running solve count as held too, so held and allowed add up to 100 at every
  // moment of the solve.
  std::uint64_t ChartPointsHeld() override { return held_ + points.size(); }

 private:
  std::uint64_t held_;
};

TEST(SolveBudget, ARefusalCausedByEarlierPointsNamesTheClearCommand) {
  const std::string earlier =
      "Ошибка ввода данных!\rШаг таблицы слишком мал для такого интервала: вместе с точками "
      "прежних решений график не поместится в памяти!\rОсвободите память командой «Очистить "
      "график» в меню графика (правая кнопка мыши на графике).";
  // A step of 0,05 makes 60 steps, 61 points: 39 + 61 = 100 just fits, 40 + 61 = 101 is one too
  // many, though 61 alone would fit. The 301 points exceed 100 even on an empty chart, so clearing
  // it would not help and the plain message is due.
  struct {
    const char* name;
    std::uint64_t held;
    const char* tableStep;
    std::string message;
  } const cases[] = {
      {"61 points fit beside 39 held", 39, "0,05", ""},
      {"61 points fit alone, not beside 40 held", 40, "0,05", earlier},
      {"301 points fit not even alone", 40, "0,01", kTableTooLarge},
  };
  for (const auto& c : cases) {
    HoldingView view({"4", "7", "0,01", "0,0001", c.tableStep}, c.held);
    Solve(view, ',', Equation::BuiltIn());
    EXPECT_EQ(view.messages.empty() ? std::string() : view.messages.front(), c.message) << c.name;
  }
}

TEST(SolveCancel, EndsTheActionWhereItIsKeepingWhatItAdded) {
  // 3e5 scan points: progress is reported during the scan, after the table's 31 points.
  LimitedView view({"4", "7", "0,00001", "0,0001", "0,1"}, SolveView::kChartPointBudget, 1);
  Solve(view, ',', Equation::BuiltIn());
  EXPECT_EQ(view.shares.size(), 1u);
  // Cancelling does not take the finished table back.
  EXPECT_EQ(view.points.size(), 31u);
  EXPECT_TRUE(view.report.empty()) << "cancelled before the first root's scan point";
  EXPECT_TRUE(view.messages.empty());
}

TEST(SolveCancel, CancellingTheTableStopsBeforeTheScan) {
  LimitedView view({"4", "7", "0,01", "0,0001", "0,0001"}, SolveView::kChartPointBudget, 1);
  Solve(view, ',', Equation::BuiltIn());
  EXPECT_EQ(view.shares.size(), 1u);
  // The full table has 30001 points, so a count below that shows the cancel came inside it. The
  // bounds are wide so that the exact moment of the first call may change.
  EXPECT_GT(view.points.size(), 1000u);
  EXPECT_LT(view.points.size(), 30001u);
  EXPECT_TRUE(view.report.empty());
}

TEST(SolveProgress, ReportsGrowingSharesOfTheWork) {
  LimitedView view({"4", "7", "0,00001", "0,0001", "0,0001"}, SolveView::kChartPointBudget, 0);
  Solve(view, ',', Equation::BuiltIn());
  ASSERT_GE(view.shares.size(), 5u);
  for (std::size_t i = 0; i < view.shares.size(); ++i) {
    EXPECT_GE(view.shares[i], 0.0);
    EXPECT_LE(view.shares[i], 1.0);
    if (i > 0) {
      // Table and scan are both long here, so the shares must keep growing across the passage from
      // one to the other instead of starting again at 0.
      EXPECT_GT(view.shares[i], view.shares[i - 1]);
    }
  }
  EXPECT_EQ(view.report.size(), 3u);
}

TEST(SolveProgress, FollowsTheShareOfTheIntervalCoveredNotThePoints) {
  // 3e11 scan points: progress is told by the share covered, so no more than a thousand
  // times, growing to the end, and the cancel of the first call comes before any root.
  LimitedView view({"4", "7", "1E-11", "0,0001", "0,1"}, SolveView::kChartPointBudget, 0);
  Solve(view, ',', Equation::BuiltIn());
  ASSERT_GE(view.shares.size(), 10u);
  EXPECT_LE(view.shares.size(), 1001u);
  for (std::size_t i = 1; i < view.shares.size(); ++i)
    EXPECT_GT(view.shares[i], view.shares[i - 1]);
  // The last call must come near the end of the interval, so that progress does not stall early
  // while work goes on.
  EXPECT_GT(view.shares.back(), 0.99);
  EXPECT_EQ(view.report, (std::vector<std::string>{"1-й корень= 4,5952970", "2-й корень= 5,1605590",
                                                   "3-й корень= 6,1320010"}));

  LimitedView cancelled({"4", "7", "1E-11", "0,0001", "0,1"}, SolveView::kChartPointBudget, 1);
  Solve(cancelled, ',', Equation::BuiltIn());
  EXPECT_EQ(cancelled.shares.size(), 1u);
  EXPECT_LT(cancelled.shares.front(), 0.1);
  EXPECT_TRUE(cancelled.report.empty());
}

// Where roots crowd (sin(1/x) near 0, one every few scan points), each takes a refinement of
// up to hundreds of evaluations: the view is still asked often enough to keep its window
// answering, after a few dozen refinements at most, not after hundreds.
TEST(SolveProgress, AsksTheViewBetweenRefinementsWhereRootsCrowd) {
  class CountingView : public RecordingView {
   public:
    using RecordingView::RecordingView;
    bool KeepGoing(double) override {
      // The report's length at each call; the difference between two calls is the number of root
      // lines written without asking the view.
      linesAtCall.push_back(report.size());
      return true;
    }
    std::vector<std::size_t> linesAtCall;
  } view({"0,0001", "0,01", "0,00000001", "0,0001", "0,01"});
  // The roots are 1/(k*pi), here for k from 32 to 3183, about 3150 of them. Near 0,0001 they lie
  // about 3E-8 apart, some three scan steps.
  Solve(view, ',', Equation::Parse("sin(1/x)", ','));
  ASSERT_GT(view.report.size(), 3000u);
  // The lines written before the first call are a gap as well, and so are those after the last
  // call, added below the loop.
  std::size_t mostBetweenCalls = view.linesAtCall.empty() ? 0 : view.linesAtCall.front();
  for (std::size_t n = 1; n < view.linesAtCall.size(); ++n)
    mostBetweenCalls = std::max(mostBetweenCalls, view.linesAtCall[n] - view.linesAtCall[n - 1]);
  mostBetweenCalls = std::max(mostBetweenCalls, view.report.size() - view.linesAtCall.back());
  EXPECT_LE(mostBetweenCalls, 64u);
}

}  // namespace
}  // namespace rootscan
