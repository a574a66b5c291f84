// The fast solve must give exactly what the literal reading gives: report lines, messages,
// errors with the point where they arise, and every chart point bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "solver/solver.h"
#include "testkit/literal_reference.h"
#include "testkit/recording_view.h"

namespace rootscan {
namespace {

struct Outcome {
  RecordingView view;
  std::string error;
};

Outcome Record(void (*solve)(SolveView&, char), const std::array<std::string, 5>& fields) {
  Outcome outcome{RecordingView(fields), ""};
  try {
    solve(outcome.view, ',');
  } catch (const std::exception& e) {
    outcome.error = ErrorBoxText(e);
  }
  return outcome;
}

struct Input {
  std::string name;
  std::array<std::string, 5> fields;
};

void PrintTo(const Input& input, std::ostream* os) {
  *os << input.name;
}

class FastAndLiteral : public ::testing::TestWithParam<Input> {};

TEST_P(FastAndLiteral, GiveIdenticalResults) {
  const Outcome literal = Record(reference::LiteralSolve, GetParam().fields);
  const Outcome fast = Record(Solve, GetParam().fields);
  EXPECT_EQ(fast.error, literal.error);
  EXPECT_EQ(fast.view.report, literal.view.report);
  EXPECT_EQ(fast.view.messages, literal.view.messages);
  ASSERT_EQ(fast.view.points.size(), literal.view.points.size());
  for (std::size_t i = 0; i < fast.view.points.size(); ++i) {
    // Bit for bit: a NaN never arises, so == is exact here.
    EXPECT_EQ(fast.view.points[i].x, literal.view.points[i].x) << i;
    EXPECT_EQ(fast.view.points[i].y, literal.view.points[i].y) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FastAndLiteral,
    ::testing::Values(
        Input{"default", {"4", "7", "0,01", "0,0001", "0,1"}},
        Input{"fine_search_step", {"4", "7", "0,00001", "0,0001", "0,1"}},
        Input{"coarse_steps_repeat_roots", {"4", "7", "0,5", "0,0001", "0,1"}},
        Input{"fault_in_refinement_after_a_root", {"4", "6", "0,5", "0,0001", "0,1"}},
        Input{"across_the_pole", {"-1", "1", "0,001", "0,0001", "0,01"}},
        Input{"scan_point_on_the_pole", {"-1", "1", "0,5", "0,0001", "0,3"}},
        Input{"negative_interval", {"-30", "-1", "0,001", "0,0001", "0,5"}},
        Input{"chart_overflow_beyond_double", {"729", "731", "0,01", "0,0001", "0,1"}},
        Input{"scan_beyond_the_safe_double_range", {"700", "705", "0,001", "0,0001", "10"}},
        Input{"below_the_safe_double_range", {"-710", "-700", "0,01", "0,0001", "1"}},
        // Tables over several blocks of points, one of them faulting within a block.
        Input{"long_table", {"4", "7", "0,01", "0,0001", "0,0001"}},
        Input{"long_table_faulting_midway", {"729", "731", "0,01", "0,0001", "0,00001"}},
        Input{"long_table_across_the_pole", {"-1", "1", "0,01", "0,0001", "0,00003"}},
        Input{"search_step_too_small", {"4", "7", "1E-30", "0,0001", "0,1"}},
        Input{"table_step_too_small", {"4", "7", "0,01", "0,0001", "1E-30"}},
        Input{"bad_table_step", {"4", "7", "0,01", "0,0001", "x"}},
        Input{"negative_tolerance", {"4", "7", "0,01", "-1", "0,1"}},
        // Where a sign proof that is too eager would differ from the extended values.
        Input{"start_just_past_a_root", {"6,132000903063", "7", "0,01", "0,0001", "0,1"}},
        Input{"deep_zoom_on_a_root",
              {"6,13200090306295", "6,13200090306305", "1E-16", "1E-18", "1E-14"}},
        Input{"deep_zoom_on_the_first_root",
              {"1,0191219364101", "1,0191219364102", "1E-16", "1E-18", "1E-14"}},
        Input{"table_step_too_small_midway",
              {"511,9999999999999999", "512", "1", "0,0001", "1,5E-17"}},
        Input{"table_point_on_the_pole", {"-1", "1", "0,01", "0,0001", "0,5"}},
        Input{"last_scan_point_just_past_the_end", {"5,0000000001", "6", "1", "0,0001", "0,1"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
