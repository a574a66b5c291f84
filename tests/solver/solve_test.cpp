#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "testkit/recording_view.h"

namespace rootscan {
namespace {

using Fields = std::array<std::string, 5>;
using Lines = std::vector<std::string>;

const Fields kDefault = {"4", "7", "0,01", "0,0001", "0,1"};

Fields With(int field, std::string text) {
  Fields fields = kDefault;
  fields[field - 1] = std::move(text);
  return fields;
}

const std::string kEmptyField = "Ошибка ввода данных!\rВсе поля должны быть заполнены!";
const std::string kBadInterval = "Ошибка ввода данных!\rИнтервал задан неправильно!";
const std::string kNoRoots = "На заданном интервале простых корней нет";

// The outcome of one solve: what a user would see afterwards.
struct Outcome {
  std::string name;
  Fields fields;
  Lines report;
  std::size_t points;
  std::string message;  // the message box, if one was shown
  std::string error;    // the error box text, if the action failed
};

void PrintTo(const Outcome& outcome, std::ostream* os) {
  *os << outcome.name;
}

class SolveOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(SolveOutcome, ShowsTheReportPointsAndMessages) {
  const Outcome& expected = GetParam();
  RecordingView view(expected.fields);
  std::string error;
  try {
    Solve(view, ',', Equation::BuiltIn());
  } catch (const std::exception& e) {
    error = ErrorBoxText(e);
  }
  EXPECT_EQ(view.clears, 1);
  EXPECT_EQ(view.report, expected.report);
  EXPECT_EQ(view.points.size(), expected.points);
  EXPECT_EQ(error, expected.error);
  if (expected.message.empty()) {
    EXPECT_TRUE(view.messages.empty());
  } else {
    EXPECT_EQ(view.messages, Lines{expected.message});
  }
}

const Lines kThreeRoots = {"1-й корень= 4,5952970", "2-й корень= 5,1605590",
                           "3-й корень= 6,1320010"};

INSTANTIATE_TEST_SUITE_P(
    Inputs, SolveOutcome,
    ::testing::Values(
        Outcome{"default_input", kDefault, kThreeRoots, 31, "", ""},
        // Coarse steps refine from the scan point and B, so roots repeat or change order.
        Outcome{"search_step_half",
                With(3, "0,5"),
                {"1-й корень= 4,5952970", "2-й корень= 4,5952970", "3-й корень= 6,1320010"},
                31,
                "",
                ""},
        Outcome{"search_step_one",
                With(3, "1"),
                {"1-й корень= 5,1605590", "2-й корень= 4,5952970", "3-й корень= 6,1320010"},
                31,
                "",
                ""},
        Outcome{
            "no_sign_change", Fields{"7", "8", "0,01", "0,0001", "0,1"}, {kNoRoots}, 11, "", ""},
        // The scan point 4.5 lies exactly at B: both starting points are B, and 0/0 follows.
        Outcome{"last_scan_point_at_the_end",
                Fields{"4", "4,5", "0,5", "0,0001", "0,1"},
                {},
                6,
                "",
                "Invalid floating point operation."},
        Outcome{"pole_at_the_start", With(1, "0"), {}, 0, "", "Floating point division by zero."},
        Outcome{"exponential_overflows_at_the_start",
                Fields{"11357", "11358", "1", "0,1", "1"},
                {},
                0,
                "",
                "Floating point overflow."},
        // f leaves the double range past x ~ 729.56: the chart coordinate overflows there.
        Outcome{"chart_value_beyond_double",
                Fields{"729", "731", "0,01", "0,0001", "0,1"},
                {},
                6,
                "",
                "Floating point overflow."},
        // Table points -1, -0,5 and then exactly 0, where f divides by zero.
        Outcome{"table_point_on_the_pole",
                Fields{"-1", "1", "0,01", "0,0001", "0,5"},
                {},
                2,
                "",
                "Floating point division by zero."},
        // The scan point past 6 is admitted by the margin, and its pair up to 7 brackets the
        // root near 6,132.
        Outcome{"last_scan_point_just_past_the_end",
                Fields{"5,0000000001", "6", "1", "0,0001", "0,1"},
                {"1-й корень= 5,1605590", "2-й корень= 6,1320010"},
                11,
                "",
                ""},
        // A start a hair above the root near 6,132: every scan point has f > 0.
        Outcome{"start_just_past_a_root",
                Fields{"6,132000903063", "7", "0,01", "0,0001", "0,1"},
                {kNoRoots},
                9,
                "",
                ""},
        // Search steps of 1E-16 across a window of 1E-13 around that root, in units of the
        // last place: the sign change lies between two neighbouring scan points.
        Outcome{"deep_zoom_on_a_root",
                Fields{"6,13200090306295", "6,13200090306305", "1E-16", "1E-18", "1E-14"},
                {"1-й корень= 6,1320010"},
                10011,
                "",
                ""},
        // The table moves by rounding up to 512; there the step is below half a unit in the
        // last place, and X would stand still for ever.
        Outcome{"table_step_too_small_midway",
                Fields{"511,9999999999999999", "512", "1", "0,0001", "1,5E-17"},
                {},
                5,
                "Ошибка ввода данных!\rШаг таблицы слишком мал для заданного интервала!",
                ""},
        Outcome{"start_equals_end", With(2, "4"), {}, 0, kBadInterval, ""},
        Outcome{"end_below_start", With(2, "-7"), {}, 0, kBadInterval, ""},
        Outcome{"empty_start_beside_a_bad_text",
                Fields{"", "x", "0,01", "0,0001", "0,1"},
                {},
                0,
                kEmptyField,
                ""},
        Outcome{"empty_table_step", With(5, ""), {}, 0, kEmptyField, ""},
        Outcome{"blank_field_is_not_empty",
                With(4, " "),
                {},
                0,
                "",
                "' ' is not a valid floating point value."},
        Outcome{
            "bad_start", With(1, "4.0"), {}, 0, "", "'4.0' is not a valid floating point value."},
        Outcome{"bad_end_before_the_interval_check",
                Fields{"4", "abc", "0,01", "0,0001", "0,1"},
                {},
                0,
                "",
                "'abc' is not a valid floating point value."},
        Outcome{"bad_table_step_after_the_first_point",
                With(5, "1,2,3"),
                {},
                1,
                "",
                "'1,2,3' is not a valid floating point value."},
        Outcome{"zero_search_step",
                With(3, "0"),
                {},
                0,
                "Ошибка ввода данных!\rШаг поиска должен быть больше нуля!",
                ""},
        Outcome{"negative_search_step",
                With(3, "-0,01"),
                {},
                0,
                "Ошибка ввода данных!\rШаг поиска должен быть больше нуля!",
                ""},
        Outcome{"zero_table_step",
                With(5, "0"),
                {},
                1,
                "Ошибка ввода данных!\rШаг таблицы должен быть больше нуля!",
                ""},
        Outcome{"negative_table_step",
                With(5, "-1"),
                {},
                1,
                "Ошибка ввода данных!\rШаг таблицы должен быть больше нуля!",
                ""},
        // Steps that cannot move X at its magnitude would never end the loops.
        Outcome{"table_step_too_small",
                With(5, "1E-30"),
                {},
                1,
                "Ошибка ввода данных!\rШаг таблицы слишком мал для заданного интервала!",
                ""},
        Outcome{"search_step_too_small",
                With(3, "1E-30"),
                {},
                31,
                "Ошибка ввода данных!\rШаг поиска слишком мал для заданного интервала!",
                ""},
        // The tolerance is not checked: a negative one is never met, so the secant steps
        // go on until two successive points coincide at the root, and 0/0 follows.
        Outcome{
            "negative_tolerance", With(4, "-1"), {}, 31, "", "Invalid floating point operation."}),
    [](const auto& info) { return info.param.name; });

TEST(Solve, TabulatesFromTheStartInTableSteps) {
  RecordingView view(kDefault);
  Solve(view, ',', Equation::BuiltIn());
  ASSERT_EQ(view.points.size(), 31u);
  EXPECT_EQ(view.points.front().x, 4.0);
  // 30 extended additions of 0.1 end a little below 7, which rounds to 7 as a double.
  EXPECT_EQ(view.points.back().x, 7.0);
  Extended x = 4;
  for (std::size_t i = 0; i < view.points.size(); ++i) {
    const ChartPoint& point = view.points[i];
    EXPECT_EQ(point.x, static_cast<double>(x)) << i;
    EXPECT_EQ(point.y, static_cast<double>(EquationValue(x))) << i;
    x = 0.1L + x;  // each table step is added to the extended X, not to a double
    EXPECT_EQ(point.label, "");
    EXPECT_EQ(point.colour, kChartRed);
    if (i > 0) {
      EXPECT_GT(point.x, view.points[i - 1].x);
    }
  }
}

TEST(Solve, KeepsWhatWasAddedBeforeAFault) {
  // From 4 to 6 in steps of 0.5: the root near 4.6 is reported, then the last scan point is
  // exactly 6 with a sign change up to 6.5, and the refinement from 6 and 6 fails.
  RecordingView view({"4", "6", "0,5", "0,0001", "0,1"});
  EXPECT_THROW(Solve(view, ',', Equation::BuiltIn()), EInvalidOp);
  EXPECT_EQ(view.points.size(), 21u);
  ASSERT_FALSE(view.report.empty());
  EXPECT_EQ(view.report.front().rfind("1-й корень= ", 0), 0u);
  EXPECT_EQ(std::find(view.report.begin(), view.report.end(), kNoRoots), view.report.end())
      << "the no-roots line must not follow a fault";
}

TEST(Solve, ClearsTheReportOfTheLastSolve) {
  RecordingView view(kDefault);
  Solve(view, ',', Equation::BuiltIn());
  view.fields = With(2, "4");
  Solve(view, ',', Equation::BuiltIn());
  EXPECT_TRUE(view.report.empty());
  EXPECT_EQ(view.points.size(), 31u);
}

TEST(Solve, ReadsAndWritesNumbersWithTheGivenSeparator) {
  RecordingView pointView({"4", "7", "0.01", "0.0001", "0.1"});
  Solve(pointView, '.', Equation::BuiltIn());
  EXPECT_EQ(pointView.report,
            (Lines{"1-й корень= 4.5952970", "2-й корень= 5.1605590", "3-й корень= 6.1320010"}));

  RecordingView commaTexts(kDefault);
  try {
    Solve(commaTexts, '.', Equation::BuiltIn());
    FAIL() << "the comma texts were accepted under the point";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'0,01' is not a valid floating point value");
  }
  EXPECT_TRUE(commaTexts.points.empty());
}

TEST(Solve, CountsTheSignChangeAcrossThePole) {
  // No table or scan point hits 0 exactly, so f's jump from -inf to +inf at the pole is a
  // sign change like any other; its refinement from -0,2 and 0,5 runs on to the root near
  // 1,0191, outside the interval.
  RecordingView view({"-0,5", "0,5", "0,3", "0,0001", "0,3"});
  Solve(view, ',', Equation::BuiltIn());
  EXPECT_EQ(view.points.size(), 4u);
  EXPECT_EQ(view.report, Lines{"1-й корень= 1,0191220"});
}

}  // namespace
}  // namespace rootscan
