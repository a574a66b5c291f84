// The window program's --equation, judged before any window opens: a text that is no
// equation gives one line on standard error with the reason and the position, exit status
// 2 and nothing on standard output; a good one goes on to open the window, which here,
// without a display, ends in the no-display line and status 1. Numbers in the text take
// the locale's decimal separator.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

struct EquationOptionCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string locale;
  int status;
  // Parts that the one line on standard error holds.
  std::vector<std::string> errorParts;
};

void PrintTo(const EquationOptionCase& c, std::ostream* os) {
  *os << c.name;
}

class EquationOption : public ::testing::TestWithParam<EquationOptionCase> {};

TEST_P(EquationOption, JudgedBeforeTheWindowOpens) {
  const EquationOptionCase& run = GetParam();
  const ProcessResult result =
      RunProcess(ROOTSCAN_WINDOW_PATH, run.arguments, {"LANG=" + run.locale});
  EXPECT_EQ(result.status, run.status) << result.err;
  // Only the help is written to standard output.
  if (run.status == 0)
    EXPECT_TRUE(result.out.starts_with("Usage: rootscan")) << result.out;
  else
    EXPECT_EQ(result.out, "");
  const std::string firstLine = result.err.substr(0, result.err.find('\n'));
  for (const std::string& part : run.errorParts)
    EXPECT_NE(firstLine.find(part), std::string::npos) << result.err;
  if (run.status == 2) {
    EXPECT_EQ(result.err, firstLine + "\n");
  }
}

const std::string kNoDisplay = "display";

INSTANTIATE_TEST_SUITE_P(
    Cases, EquationOption,
    ::testing::Values(
        EquationOptionCase{
            "unknown_name", {"--equation", "x^2+foo(x)"}, "C.UTF-8", 2, {"«foo»", "(позиция 5)"}},
        EquationOptionCase{
            "second_equals_joined", {"--equation=x^2=1=x"}, "C.UTF-8", 2, {"(позиция 6)"}},
        EquationOptionCase{"empty", {"--equation", ""}, "C.UTF-8", 2, {"(позиция 1)"}},
        // The comma is a decimal separator only where the locale says so.
        EquationOptionCase{
            "comma_under_a_point_locale", {"--equation", "0,5x-1"}, "C.UTF-8", 2, {"(позиция 2)"}},
        EquationOptionCase{
            "comma_under_a_comma_locale", {"--equation", "0,5x-1"}, "ru_RU.UTF-8", 1, {kNoDisplay}},
        EquationOptionCase{
            "point_everywhere", {"--equation", "0.5x-1"}, "ru_RU.UTF-8", 1, {kNoDisplay}},
        // A text may begin with a minus: it is the option's text, not another option.
        EquationOptionCase{"leading_minus", {"--equation", "-x^2+2"}, "C.UTF-8", 1, {kNoDisplay}},
        EquationOptionCase{
            "after_help_help_wins", {"--equation", "foo", "--help"}, "C.UTF-8", 0, {}},
        EquationOptionCase{"missing_text",
                           {"--equation"},
                           "C.UTF-8",
                           64,
                           {"rootscan: option '--equation' needs a text"}}),
    [](const ::testing::TestParamInfo<EquationOptionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
