/*
 * Runs the built command-line program as a separate process and checks what a caller can observe:
 * exit status, standard output and standard error. Each test goes through one helper that passes
 * arguments and an environment, so the locale is chosen per run. A table of cases covers solving
 * runs, while separate tests cover JSON, explanations, locale lookup, chart files and usage
 * mistakes. Across them, status 0 means a report, 1 a rejected input, 2 a conversion, equation or
 * arithmetic error, 64 a usage mistake and 74 an unwritable chart file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

// The default environment names a locale with a decimal point, so a test that writes its fields
// with commas must pass --separator or an environment of its own.
ProcessResult Cli(const Args& args, const Args& environment = {"LANG=C.UTF-8"}) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, environment);
}

// Expected report of the built-in equation on 4 to 7 with a decimal comma, shared by the table and
// the locale test so both demand the same bytes.
const std::string kThreeRoots =
    "1-й корень= 4,5952970\n2-й корень= 5,1605590\n3-й корень= 6,1320010\n";

struct CliCase {
  std::string name;
  Args args;
  int status;
  std::string out;
  std::string err;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CliCase; failure messages then show the case name instead of a dump of the object.
void PrintTo(const CliCase& c, std::ostream* os) {
  *os << c.name;
}

class CliRun : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliRun, PrintsTheReportAndExitsWithItsStatus) {
  const CliCase& run = GetParam();
  const ProcessResult result = Cli(run.args);
  EXPECT_EQ(result.status, run.status);
  EXPECT_EQ(result.out, run.out);
  EXPECT_EQ(result.err, run.err);
}

// Positional fields are start, end, step, tolerance and table step. Error positions count from
// one: in "x^3-foo(x)" the name starts at 5, and for "(x" the missing bracket is reported at 3,
// just past the end. Faults leave standard output empty unless report lines were already printed,
// as the last case shows. The lambda turns each name into part of the test name, so names must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRun,
    ::testing::Values(
        CliCase{"typed_equation",
                {"--equation", "x^3-2x-5=0", "--separator", ",", "0", "3", "0,01", "0,0001", "0,1"},
                0,
                "1-й корень= 2,0945510\n",
                ""},
        CliCase{"typed_equation_after_equals",
                {"--equation=x^3=2x+5", "--separator", ",", "0", "3", "0,01", "0,0001", "0,1"},
                0,
                "1-й корень= 2,0945510\n",
                ""},
        CliCase{"wrong_equation",
                {"--equation", "x^3-foo(x)", "--separator", ",", "0", "3", "0,01", "0,0001", "0,1"},
                2,
                "",
                "Неизвестное имя «foo» (позиция 5)\n"},
        CliCase{
            "wrong_equation_with_json",
            {"--json", "--equation", "(x", "--separator", ",", "0", "3", "0,01", "0,0001", "0,1"},
            2,
            "",
            "Не хватает закрывающей скобки (позиция 3)\n"},
        CliCase{"default_input",
                {"--separator", ",", "4", "7", "0,01", "0,0001", "0,1"},
                0,
                kThreeRoots,
                ""},
        CliCase{"separator_after_equals",
                {"--separator=.", "4", "7", "0.01", "0.0001", "0.1"},
                0,
                "1-й корень= 4.5952970\n2-й корень= 5.1605590\n3-й корень= 6.1320010\n",
                ""},
        CliCase{"no_roots",
                {"--separator", ",", "7", "8", "0,01", "0,0001", "0,1"},
                0,
                "На заданном интервале простых корней нет\n",
                ""},
        CliCase{"negative_start_is_a_field_not_an_option",
                {"--separator", ",", "-8", "-7", "0,01", "0,0001", "0,1"},
                0,
                "На заданном интервале простых корней нет\n",
                ""},
        CliCase{"message_box_on_standard_error",
                {"--separator", ",", "7", "4", "0,01", "0,0001", "0,1"},
                1,
                "",
                "Ошибка ввода данных!\nИнтервал задан неправильно!\n"},
        CliCase{"empty_argument_is_an_empty_field",
                {"--separator", ",", "4", "7", "", "0,0001", "0,1"},
                1,
                "",
                "Ошибка ввода данных!\nВсе поля должны быть заполнены!\n"},
        CliCase{"conversion_error_in_the_error_box",
                {"--separator", ",", "4", "7", "0.01", "0,0001", "0,1"},
                2,
                "",
                "'0.01' is not a valid floating point value.\n"},
        CliCase{"arithmetic_fault",
                {"--separator", ",", "0", "7", "0,01", "0,0001", "0,1"},
                2,
                "",
                "Floating point division by zero.\n"},
        CliCase{"report_lines_before_a_fault_stay",
                {"--separator", ",", "4", "6", "0,5", "0,0001", "0,1"},
                2,
                "1-й корень= 5,1605590\n2-й корень= 5,1605590\n",
                "Invalid floating point operation.\n"}),
    [](const auto& info) { return info.param.name; });

TEST(Cli, NamesTheEquationInItsJson) {
  const ProcessResult typed =
      Cli({"--json", "--equation", "e^x=3x", "--separator", ",", "0", "1", "0,01", "0,0001", "1"});
  EXPECT_EQ(typed.status, 0);
  EXPECT_NE(typed.out.find("\"equation\":\"e^x=3x\""), std::string::npos) << typed.out;
  // Without --equation the JSON must still name an equation, namely the built-in one.
  const ProcessResult builtIn =
      Cli({"--json", "--separator", ",", "4", "7", "0,01", "0,0001", "1"});
  EXPECT_NE(builtIn.out.find("\"equation\":\"e^x/x^3-sin^3(x)-2=0\""), std::string::npos)
      << builtIn.out;
}

// The pole at 1 lies between grid points: multiples of 0,3 pass from 0,9 to 1,2 and multiples of
// 0,7 from 0,7 to 1,4. It has to be reported all the same, and the run still ends with status 0.
TEST(Cli, ExplainsATypedEquationsPole) {
  const ProcessResult result = Cli(
      {"--explain", "--equation", "1/(x-1)", "--separator", ",", "0", "2", "0,3", "0,0001", "0,7"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("полюс x = 1,0000000000"), std::string::npos) << result.out;
}

TEST(Cli, ReadsTheSeparatorFromTheLocale) {
  const Args comma = {"4", "7", "0,01", "0,0001", "0,1"};
  EXPECT_EQ(Cli(comma, {"LANG=ru_RU.UTF-8"}).out, kThreeRoots)
      << "is the ru_RU.UTF-8 locale generated? scripts/setup.sh does it";
  // LC_NUMERIC takes precedence over LANG, so the comma is accepted although LANG alone would give
  // the point.
  EXPECT_EQ(Cli(comma, {"LC_NUMERIC=ru_RU.UTF-8", "LANG=C.UTF-8"}).out, kThreeRoots);
  // LC_ALL outranks the rest; C has the point.
  EXPECT_EQ(Cli(comma, {"LC_ALL=C", "LC_NUMERIC=ru_RU.UTF-8"}).status, 2);
  // With no locale variables the point applies and "0,01" fails to convert; an unknown locale name
  // in the next check falls back to the point too, so fields with points succeed.
  EXPECT_EQ(Cli(comma, {}).status, 2);
  EXPECT_EQ(Cli({"4", "7", "0.01", "0.0001", "0.1"}, {"LANG=xx_YY.UTF-8"}).status, 0);
  // An explicit separator wins over the locale.
  EXPECT_EQ(
      Cli({"--separator", ".", "4", "7", "0.01", "0.0001", "0.1"}, {"LANG=ru_RU.UTF-8"}).status, 0);
}

TEST(Cli, WritesTheChartPointsItAppended) {
  // mkstemp overwrites the six X characters in place, so this must be a writable array and not a
  // pointer to a literal.
  char path[] = "/tmp/rootscan-chartXXXXXX";
  // mkstemp creates the file and returns an open descriptor. Only the unique name is needed, since
  // the program opens the path itself.
  close(mkstemp(path));
  const ProcessResult result =
      Cli({"--chart", path, "--separator", ",", "4", "7", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(result.status, 0);
  const std::string chart = ReadWholeFile(path);
  // Removed before the checks below, because a failing ASSERT returns from the test at once and
  // would leave the file behind.
  std::remove(path);

  std::vector<std::pair<double, double>> points;
  std::size_t start = 0;
  while (start < chart.size()) {
    const std::size_t end = chart.find('\n', start);
    // Must be fatal: with npos, end + 1 wraps to 0 and the loop would start over from the first
    // line forever.
    ASSERT_NE(end, std::string::npos) << "every point ends with a line break";
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(chart.c_str() + start, "%lf %lf", &x, &y), 2);
    points.emplace_back(x, y);
    start = end + 1;
  }
  // From 4 to 7 in steps of 0,1 is 30 steps, hence 31 points with both ends included.
  ASSERT_EQ(points.size(), 31u);
  // Chart numbers keep the decimal point even though the separator is a comma, and carry up to 17
  // significant digits, enough to restore a double exactly.
  EXPECT_EQ(chart.substr(0, chart.find('\n')), "4 -0.71344526375128381");
  for (std::size_t i = 1; i < points.size(); ++i)
    EXPECT_GT(points[i].first, points[i - 1].first);
  // Compared without tolerance, so the last point has to be the end of the interval itself, free
  // of drift from repeated steps.
  EXPECT_EQ(points.back().first, 7.0);
}

// The table step "1,2,3" is not a number, yet the point at 4 is expected in the file: the failure
// comes after the first point is written and must not discard it.
TEST(Cli, KeepsTheChartPointsBeforeAnError) {
  char path[] = "/tmp/rootscan-chartXXXXXX";
  close(mkstemp(path));
  const ProcessResult result =
      Cli({"--chart", path, "--separator", ",", "4", "7", "0,01", "0,0001", "1,2,3"});
  EXPECT_EQ(result.status, 2);
  const std::string chart = ReadWholeFile(path);
  std::remove(path);
  EXPECT_EQ(chart, "4 -0.71344526375128381\n");
}

TEST(Cli, ExplainsItsUsage) {
  const ProcessResult help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(help.out.rfind("Usage: rootscan-cli", 0), 0u);
  EXPECT_EQ(help.err, "");

  const Args mistakes[] = {
      {},
      {"4", "7", "0,01", "0,0001"},
      {"4", "7", "0,01", "0,0001", "0,1", "extra"},
      {"--separator", ",,", "4", "7", "0,01", "0,0001", "0,1"},
      {"--separator", "", "4", "7", "0,01", "0,0001", "0,1"},
      {"--verbose", "4", "7", "0,01", "0,0001", "0,1"},
      {"4", "7", "0,01", "0,0001", "0,1", "--chart"},
  };
  for (const Args& args : mistakes) {
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.status, 64) << ::testing::PrintToString(args);
    EXPECT_EQ(result.out, "");
    // One line that names the mistake (the parser's tests check its words), then the hint.
    EXPECT_EQ(result.err.rfind("rootscan-cli: ", 0), 0u) << result.err;
    const std::string hint = "\nTry 'rootscan-cli --help' for more information.\n";
    // The hint begins with the line break that ends the message, so the first line break in the
    // output must sit exactly where the hint starts; an earlier one would mean a message of
    // several lines.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - hint.size()) << result.err;
    EXPECT_TRUE(result.err.ends_with(hint)) << result.err;
  }
}

// The directory does not exist, so opening fails whatever rights the tests run with. No report may
// appear, and the error must name the path.
TEST(Cli, ReportsAChartFileItCannotWrite) {
  const ProcessResult result = Cli({"--chart", "/nonexistent-dir/chart.txt", "--separator", ",",
                                    "4", "7", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(result.status, 74);
  EXPECT_NE(result.err.find("/nonexistent-dir/chart.txt"), std::string::npos);
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace rootscan
