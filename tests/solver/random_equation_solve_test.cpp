// The fast solve of typed equations against the literal reading, on generated equations:
// every function and operation of the notation, with roots next to turning points, poles
// and domain edges inside the interval. The fast scan passes over runs of points by interval
// proofs of the sign; a proof that is wrong anywhere shows here as a missed or extra root,
// a fault in the wrong place, or a different chart point.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "solver/solver.h"
#include "testkit/literal_reference.h"
#include "testkit/random_equations.h"
#include "testkit/recording_view.h"

namespace rootscan {
namespace {

struct Outcome {
  RecordingView view;
  std::string error;
};

template <class Solver>
Outcome Record(const Solver& solve, const std::array<std::string, 5>& fields) {
  Outcome outcome{RecordingView(fields), ""};
  try {
    solve(outcome.view);
  } catch (const std::exception& e) {
    outcome.error = ErrorBoxText(e);
  }
  return outcome;
}

std::string Field(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.')
      c = ',';
  }
  return result;
}

TEST(RandomEquations, FastSolveGivesTheLiteralReadingPointForPoint) {
  testkit::RandomEquations generate(2024);
  // Every function and operation of the notation with two roots about a turning point,
  // plain and with a slope taken off, then random equations through a turning point or
  // through a random point.
  const int families = 2 * static_cast<int>(testkit::EveryFunctionAndOperation().size());
  const int kEquations = families + 100;
  int withRoots = 0, faulted = 0, complete = 0;
  for (int n = 0; n < kEquations && !HasFailure(); ++n) {
    testkit::Placed placed = n < families ? generate.Family(static_cast<std::size_t>(n), -6, 6)
                                          : testkit::Placed{{}, 0, 0};
    if (n >= families) {
      placed.low = std::uniform_real_distribution<double>(-4, 2)(generate.Random());
      placed.high = placed.low + std::uniform_real_distribution<double>(1, 6)(generate.Random());
      const testkit::Expression g = generate.Generate(n % 4 + 1);
      placed.f = n % 2 == 0 ? generate.ThroughATurn(g, placed.low, placed.high)
                            : generate.Through(g, placed.low, placed.high);
    }
    const testkit::Expression& f = placed.f;
    const double low = placed.low, span = placed.high - placed.low;
    const std::string text = testkit::Text(f);
    const int scanPoints = std::uniform_int_distribution<int>(2000, 20000)(generate.Random());
    const int tablePoints = std::uniform_int_distribution<int>(10, 60)(generate.Random());
    const std::array<std::string, 5> fields = {Field(low, "%.2f"), Field(low + span, "%.2f"),
                                               Field(span / scanPoints, "%.3e"), "1E-10",
                                               Field(span / tablePoints, "%.3e")};
    SCOPED_TRACE(text + " on " + fields[0] + " .. " + fields[1] + ", steps " + fields[2] + ", " +
                 fields[4]);
    const Equation equation = Equation::Parse(text, ',');
    const Outcome literal =
        Record([&](SolveView& view) { reference::LiteralSolve(view, ',', equation); }, fields);
    const Outcome fast = Record([&](SolveView& view) { Solve(view, ',', equation); }, fields);

    EXPECT_EQ(fast.error, literal.error);
    EXPECT_EQ(fast.view.messages, literal.view.messages);
    EXPECT_EQ(fast.view.report, literal.view.report);
    ASSERT_EQ(fast.view.points.size(), literal.view.points.size());
    for (std::size_t i = 0; i < fast.view.points.size(); ++i) {
      ASSERT_EQ(fast.view.points[i].x, literal.view.points[i].x) << "point " << i;
      ASSERT_EQ(fast.view.points[i].y, literal.view.points[i].y) << "point " << i;
    }
    const bool rooted = !literal.view.report.empty() &&
                        literal.view.report.front() != "На заданном интервале простых корней нет";
    withRoots += rooted;
    faulted += !literal.error.empty();
    complete += literal.error.empty() && literal.view.messages.empty();
  }
  // The generator reached every kind of outcome, so the comparison was not empty.
  EXPECT_GT(withRoots, kEquations / 3);
  EXPECT_GT(faulted, kEquations / 20);
  EXPECT_GT(complete, kEquations / 2);
}

}  // namespace
}  // namespace rootscan
