// The window program started where no window can be opened: one line that says it needs
// a graphical display and points to rootscan-cli, and exit status 1 instead of Qt's abort.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

struct NoDisplayCase {
  std::string name;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
  std::string displayInLine;  // the display the line names, if any
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) {
  *os << c.name;
}

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, SaysSoInOneLineAndExitsWithOne) {
  const NoDisplayCase& start = GetParam();
  const ProcessResult result = RunProcess(ROOTSCAN_WINDOW_PATH, start.arguments, start.environment);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  const std::string firstLine = result.err.substr(0, result.err.find('\n'));
  EXPECT_TRUE(firstLine.starts_with("rootscan: ")) << result.err;
  EXPECT_NE(firstLine.find("display"), std::string::npos) << result.err;
  EXPECT_NE(firstLine.find("rootscan-cli"), std::string::npos) << result.err;
  EXPECT_NE(firstLine.find(start.displayInLine), std::string::npos) << result.err;
  if (start.displayInLine.empty()) {
    EXPECT_EQ(result.err, firstLine + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplay,
    ::testing::Values(
        // Nothing names a display: the line is all there is to say.
        NoDisplayCase{"none_named", {}, {"LANG=C.UTF-8"}, ""},
        // A word that is no option is passed over on the way to the window.
        NoDisplayCase{"after_a_word_that_is_no_option", {"notes.txt"}, {"LANG=C.UTF-8"}, ""},
        // A display is named but nothing answers there (no X server listens on a display
        // number this high): Qt's reason may follow the line.
        NoDisplayCase{"named_but_absent", {}, {"LANG=C.UTF-8", "DISPLAY=:4711"}, "':4711'"}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
