// The fast solve must give exactly what the literal reading gives: report lines, messages,
// errors with the point where they arise, and every chart point bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

#include "solver/solve_through_tree.h"
#include "solver/solver.h"
#include "testkit/literal_reference.h"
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

void ExpectSameOutcome(const Outcome& fast, const Outcome& literal) {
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

void ExpectIdenticalResults(const std::array<std::string, 5>& fields) {
  const Outcome literal = Record(
      [](SolveView& view, char separator) { reference::LiteralSolve(view, separator); }, fields);
  const Outcome fast = Record(
      [](SolveView& view, char separator) { Solve(view, separator, Equation::BuiltIn()); }, fields);
  ExpectSameOutcome(fast, literal);
  // The built-in text through the tree and the interval proofs: the same again.
  const Outcome general = Record(
      [](SolveView& view, char separator) {
        SolveThroughTree(view, separator, Equation::Parse("e^x/x^3-sin^3(x)-2", ','));
      },
      fields);
  ExpectSameOutcome(general, literal);
}

// Typed equations: the solve against the literal reading of the same equation.
struct TypedInput {
  std::string name;
  std::string equation;
  std::array<std::string, 5> fields;
};

void PrintTo(const TypedInput& input, std::ostream* os) {
  *os << input.name;
}

class TypedFastAndLiteral : public ::testing::TestWithParam<TypedInput> {};

TEST_P(TypedFastAndLiteral, GiveIdenticalResults) {
  const Equation equation = Equation::Parse(GetParam().equation, ',');
  const auto& fields = GetParam().fields;
  const Outcome literal = Record(
      [&](SolveView& view, char separator) { reference::LiteralSolve(view, separator, equation); },
      fields);
  const Outcome fast =
      Record([&](SolveView& view, char separator) { Solve(view, separator, equation); }, fields);
  ExpectSameOutcome(fast, literal);
  // Something happened: points, or a fault before the first one.
  EXPECT_TRUE(!fast.view.points.empty() || !fast.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Equations, TypedFastAndLiteral,
    ::testing::Values(
        TypedInput{"cubic", "x^3-2x-5=0", {"-3", "3", "0,001", "0,0001", "0,1"}},
        TypedInput{"exponential_and_line", "e^x=3x", {"0", "2", "0,0001", "1E-10", "0,05"}},
        TypedInput{"tangent_with_its_poles", "tg(x)=x", {"0,1", "11", "0,001", "1E-9", "0,1"}},
        TypedInput{"pole_of_a_quotient", "1/(x-1)+2", {"-2", "3", "0,01", "0,0001", "0,1"}},
        TypedInput{"domain_fault_of_ln", "ln(x)+1", {"-0,5", "1", "0,01", "0,0001", "0,1"}},
        TypedInput{"domain_fault_midway", "sqrt(1-x)-0,5", {"0", "2", "0,01", "0,0001", "0,1"}},
        TypedInput{
            "sqrt_of_a_negative_in_the_scan", "sqrt(x)-0,5", {"-1", "1", "0,01", "0,0001", "3"}},
        TypedInput{"triple_root", "(x-1)^3", {"0", "2", "0,001", "1E-12", "0,1"}},
        TypedInput{"root_exactly_at_a_scan_point", "x-0,5", {"0", "1", "0,125", "0,0001", "0,25"}},
        TypedInput{"steep", "e^(50x)-2", {"-1", "1", "0,0001", "1E-12", "0,5"}},
        TypedInput{"flat", "(x-2)^8-1E-30", {"0", "4", "0,001", "1E-12", "0,5"}},
        TypedInput{"oscillating", "sin(1/x)", {"0,01", "1", "1E-6", "1E-12", "0,1"}},
        TypedInput{"long_run", "cos(x)-x", {"-10", "10", "1E-5", "1E-12", "1"}},
        TypedInput{"overflow_far_out", "sh(x)-1E100", {"100", "12000", "1", "0,0001", "20000"}},
        TypedInput{"pole_hit_exactly", "1/x", {"-1", "1", "0,125", "0,0001", "0,3"}}),
    [](const auto& info) { return info.param.name; });

class FastAndLiteral : public ::testing::TestWithParam<Input> {};

TEST_P(FastAndLiteral, GiveIdenticalResults) {
  ExpectIdenticalResults(GetParam().fields);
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
        // Fine search steps, down to a few units of the last place, around the roots.
        Input{"fine_step_over_a_root", {"4,59", "4,6", "1E-7", "0,0001", "0,1"}},
        Input{"finer_step_at_a_root", {"4,5952967", "4,5952968", "1E-12", "1E-12", "0,1"}},
        Input{"step_of_2300_units_at_a_root",
              {"4,59529671652", "4,59529671653", "1E-15", "1E-15", "0,1"}},
        // 1.5 units of the binade below -2^40, from an odd start: every sum there is a tie,
        // decided by the last bit; then -2^40 is crossed into a binade of half that unit.
        Input{"tie_step_across_a_negative_power_of_two",
              {"-1099511627776,00011932849884033203125", "-1099511627775,98223793506622314453125",
               "1,78813934326171875E-7", "0,0001", "1"}},
        Input{"fine_step_at_the_first_root", {"1,0191219", "1,019122", "1E-12", "1E-12", "0,1"}},
        Input{"all_four_roots", {"0,5", "7", "0,0001", "0,0001", "0,5"}},
        Input{"binades_crossed", {"0,9", "8,5", "0,0003", "0,0001", "1"}},
        // The pole: crossed, hit exactly, and approached closely.
        Input{"fine_step_across_the_pole", {"-0,5", "0,5", "1E-5", "0,0001", "0,3"}},
        Input{"scan_point_exactly_on_the_pole", {"-1", "1", "0,125", "0,0001", "0,3"}},
        Input{"fine_step_close_to_the_pole", {"-1E-6", "1E-6", "2E-11", "0,0001", "1"}},
        Input{"scan_point_next_to_the_pole", {"-0,3", "0,3", "0,1", "0,0001", "1"}},
        Input{"sum_of_tenths_exactly_on_the_pole", {"-1", "1", "0,1", "0,0001", "1"}},
        // Far out: products overflow from about 5704, e^x from about 11356.5.
        Input{"product_overflow_far_out", {"700", "11400", "1", "0,0001", "20000"}},
        Input{"product_overflow_at_a_coarse_step", {"700", "11400", "5000", "0,0001", "20000"}},
        Input{"exponential_overflow_far_out", {"700", "11400", "10690", "0,0001", "20000"}},
        Input{"chart_overflow_far_out", {"11356", "11400", "0,01", "0,0001", "1"}},
        Input{"far_negative", {"-1E30", "-9,99E29", "1E25", "0,0001", "1E40"}},
        Input{"cube_overflows_far_negative", {"-1E1700", "-9E1699", "1E1696", "0,0001", "1E1710"}},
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

// A decimal text of x with the comma, exact enough to give x back.
std::string Text(Extended x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Lg", x);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

TEST(FastAndLiteral, GiveIdenticalResultsOnRandomInputs) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int n = 0; n < 60 && !HasFailure(); ++n) {
    const Extended start = -8 + 16 * unit(random);
    const Extended span = std::pow(10.0L, -3 + 4 * unit(random));
    // Up to 10^4 scan points and 10^2 table points.
    const Extended step = span * std::pow(10.0L, -4 * unit(random));
    const Extended tableStep = span * std::pow(10.0L, -2 * unit(random));
    const std::array<std::string, 5> fields = {Text(start), Text(start + span), Text(step),
                                               "0,0001", Text(tableStep)};
    SCOPED_TRACE(fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[4]);
    ExpectIdenticalResults(fields);
  }
}

}  // namespace
}  // namespace rootscan
