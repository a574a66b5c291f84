// What the command line reports at the ends of what was scanned: the last scan point at
// B + 1E-10, the part certified when a fault ended the solve, and the scan point next to
// the pole, which is not 0 and must not be written as 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

ProcessResult Cli(const Args& args) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, {"LANG=C.UTF-8"});
}

struct EndCase {
  const char* name;
  Args args;
  std::string out;
};

// The first root, 4.5952967..., lies between the scan points near 4.595296 and 4.595297.
TEST(CliIntervalEnd, AScanPointCountsUpToBPlusTheMarginAndNotBeyond) {
  const EndCase cases[] = {
      // B + 1E-10 lies a unit in the last place below the point near 4.595296.
      {"bound a unit short of a scan point",
       {"--separator", ".", "4.59", "4.59529599990000070262815010657", "1e-6", "1e-9", "1"},
       "На заданном интервале простых корней нет\n"},
      // The point near 4.595296 lies 5E-11 past B: within the margin.
      {"scan point within the margin",
       {"--separator", ".", "4.59", "4.59529599995", "1e-6", "1e-9", "1"},
       "1-й корень= 4.5952970\n"},
      {"last of three scan points within the margin",
       {"--separator", ".", "4.595294", "4.59529599995", "1e-6", "1e-9", "1"},
       "1-й корень= 4.5952970\n"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = Cli(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// The line after the explanations, by itself.
std::string LastLine(const std::string& out) {
  const std::size_t end = out.size() - (out.ends_with('\n') ? 1 : 0);
  const std::size_t start = out.rfind('\n', end - 1);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

TEST(CliExplain, TheClosingLineNamesThePartThatWasCertified) {
  const EndCase cases[] = {
      // The scan point after -0,25 is 0, where f divides by zero: the scan covered
      // [-1; -0,25] only.
      {"fault at a scan point",
       {"--explain", "--separator", ".", "-1", "1", "0.25", "1e-4", "5"},
       "Доказано корней на [-1.0000000; -0.2500000]: 0."},
      // The refinement from 4,5 and 4,5 faults: the scan had reached 4,5.
      {"fault in a refinement",
       {"--explain", "--separator", ",", "4", "4,5", "0,5", "0,0001", "0,1"},
       "Доказано корней на [4,0000000; 4,5000000]: 0."},
      {"no fault: the whole interval",
       {"--explain", "--separator", ",", "4", "7", "0,01", "0,0001", "0,1"},
       "Доказано корней на [4,0000000; 7,0000000]: 3."},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = Cli(c.args);
    EXPECT_EQ(LastLine(run.out), c.out) << run.out;
  }
}

TEST(CliExplain, TheScanPointNextToThePoleIsNotWrittenAsZero) {
  const EndCase cases[] = {
      // -1 + 10 · 0,1 in extended arithmetic is 6,78E-20, not 0.
      {"tenths from -1",
       {"--explain", "--separator", ",", "-1", "1", "0,1", "0,0001", "0,1"},
       "Строка 1: полюс. Между -0,1000000 и 6,776264E-20 лежит полюс x = 0: знак f меняется "
       "скачком, а не в корне.\n"},
      {"tenths from -0,3",
       {"--explain", "--separator", ",", "-0,3", "0,3", "0,1", "0,0001", "1"},
       "Строка 1: полюс. Между -1,355253E-20 и 0,1000000 лежит полюс x = 0: знак f меняется "
       "скачком, а не в корне.\n"},
      // A thousandth from -1: the point next to 0 is a few 1E-17 away, within 18 decimals.
      {"thousandths from -1",
       {"--explain", "--separator", ",", "-1", "1", "0,001", "0,0001", "0,1"},
       "Строка 1: полюс. Между -0,0010000 и 0,00000000000000001 лежит полюс x = 0: знак f "
       "меняется скачком, а не в корне.\n"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = Cli(c.args);
    const std::size_t at = run.out.find("Строка 1: полюс.");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string line = run.out.substr(at, run.out.find('\n', at) + 1 - at);
    EXPECT_EQ(line, c.out);
    EXPECT_EQ(line.find(" 0,0000000 "), std::string::npos) << line;
    EXPECT_EQ(line.find(" -0,0000000 "), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace rootscan
