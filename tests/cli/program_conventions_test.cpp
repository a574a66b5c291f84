// The command-line conventions that both installed programs follow, run against the
// program named by ROOTSCAN_PROGRAM. The environment holds no display, so the window
// program shows that it answers these without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

std::string ProgramPath() {
  const char* path = std::getenv("ROOTSCAN_PROGRAM");
  return path != nullptr ? path : "";
}

std::string ProgramName() {
  const std::string path = ProgramPath();
  return path.substr(path.find_last_of('/') + 1);
}

struct ConventionCase {
  std::string name;
  std::vector<std::string> args;
  int status;
  // How standard output begins; the rest is not checked.
  std::string outStart;
  // Standard error in full, with NAME standing for the program's name.
  std::string err;
};

void PrintTo(const ConventionCase& c, std::ostream* os) {
  *os << c.name;
}

std::string WithName(std::string text) {
  for (std::size_t at = text.find("NAME"); at != std::string::npos; at = text.find("NAME", at))
    text.replace(at, 4, ProgramName());
  return text;
}

class ProgramConventions : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(ProgramConventions, AnswerOnTheRightStreamWithTheRightStatus) {
  ASSERT_FALSE(ProgramPath().empty()) << "ROOTSCAN_PROGRAM is not set";
  const ConventionCase& run = GetParam();
  const ProcessResult result = RunProcess(ProgramPath(), run.args, {"LANG=C.UTF-8"});
  EXPECT_EQ(result.status, run.status);
  EXPECT_TRUE(result.out.starts_with(WithName(run.outStart))) << result.out;
  if (run.outStart.empty()) {
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(result.err, WithName(run.err));
}

const std::string kTryHelp = "Try 'NAME --help' for more information.\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramConventions,
    ::testing::Values(
        ConventionCase{"help", {"--help"}, 0, "Usage: NAME [--", ""},
        ConventionCase{"version", {"--version"}, 0, "rootscan " ROOTSCAN_VERSION "\n", ""},
        ConventionCase{"help_wins_over_version", {"--version", "--help"}, 0, "Usage: NAME [--", ""},
        ConventionCase{"unknown_option",
                       {"--frobnicate"},
                       64,
                       "",
                       "NAME: unknown option '--frobnicate'\n" + kTryHelp},
        ConventionCase{"unknown_option_before_help",
                       {"--frobnicate", "--help"},
                       64,
                       "",
                       "NAME: unknown option '--frobnicate'\n" + kTryHelp}),
    [](const ::testing::TestParamInfo<ConventionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
