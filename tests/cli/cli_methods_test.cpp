// rootscan-cli's refinement methods: --method, --compare and the "methods" of --json.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/extended_json.h"
#include "solver/methods/method_id.h"
#include "solver/solver.h"
#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

ProcessResult Cli(const Args& args) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, {"LANG=C.UTF-8"});
}

Args With(Args args, const Args& options) {
  args.insert(args.begin(), options.begin(), options.end());
  return args;
}

// Inputs that reach every kind of output: roots, repeated roots, none, a message, a bad
// number, a fault, the cap, the pole, a dot separator.
const std::vector<Args> kInputs = {
    {"--separator", ",", "4", "7", "0,01", "0,0001", "0,1"},
    {"--separator", ",", "4", "7", "0,5", "0,0001", "0,1"},
    {"--separator", ",", "0,1", "20", "0,1", "0,0001", "0,1"},
    {"--separator", ",", "-1", "2", "0,01", "0,0001", "0,1"},
    {"--separator", ",", "-1", "20", "2", "1E-10", "0,1"},
    {"--separator", ",", "-20", "8", "0,01", "0,1", "0,1"},
    {"--separator", ",", "7", "8", "0,01", "0,0001", "0,1"},
    {"--separator", ",", "7", "4", "0,01", "0,0001", "0,1"},
    {"--separator", ",", "4", "7", "0,01", "abc", "0,1"},
    {"--separator", ",", "-0,5", "0,5", "0,5", "0,0001", "0,1"},
    {"--separator", ".", "4", "7", "0.01", "0.0001", "0.1"},
};

TEST(CliMethods, MethodSecantChangesNoByteOfAnyOutput) {
  for (const Args& input : kInputs) {
    for (const Args& output : std::vector<Args>{{}, {"--explain"}, {"--json"}}) {
      const Args args = With(input, output);
      SCOPED_TRACE(testing::PrintToString(args));
      const ProcessResult plain = Cli(args);
      const ProcessResult secant = Cli(With(args, {"--method", "secant"}));
      EXPECT_EQ(secant.status, plain.status);
      EXPECT_EQ(secant.out, plain.out);
      EXPECT_EQ(secant.err, plain.err);
    }
  }
}

std::string Root(Extended value, char separator) {
  return NumberToFixedText(value, 7, 7, separator);
}

// The report lines of --method ID give the values that the comparison shows for ID, and
// the records trace that method.
TEST(CliMethods, MethodGivesTheReportLinesOfThatMethod) {
  const Args input = kInputs[2];  // ten sign changes, secants that go elsewhere
  const ExtendedJson compared = ExtendedJson::parse(Cli(With(input, {"--json"})).out);
  for (const MethodId method : kAllMethods) {
    SCOPED_TRACE(MethodKey(method));
    const ProcessResult run = Cli(With(input, {"--json", "--method", MethodKey(method)}));
    ASSERT_EQ(run.status, 0) << run.err;
    const ExtendedJson doc = ExtendedJson::parse(run.out);
    ASSERT_EQ(doc["roots"].size(), compared["roots"].size());
    ASSERT_EQ(doc["lines"].size(), compared["lines"].size());
    for (std::size_t n = 0; n < doc["roots"].size(); ++n) {
      const ExtendedJson& record = doc["roots"][n];
      const ExtendedJson& expected = compared["roots"][n]["methods"][static_cast<int>(method)];
      ASSERT_EQ(expected["id"], MethodKey(method));
      EXPECT_EQ(record["value"], expected["value"]);
      EXPECT_EQ(record["iterations"], expected["iterations"]);
      EXPECT_EQ(record["trace"], expected["trace"]);
      const std::string line = doc["lines"][n].get<std::string>();
      EXPECT_EQ(line,
                std::to_string(n + 1) + "-й корень= " + Root(record["value"].get<Extended>(), ','));
    }
    // The plain output is the same report.
    const ProcessResult plain = Cli(With(input, {"--method", MethodKey(method)}));
    std::string lines;
    for (const auto& line : doc["lines"])
      lines += line.get<std::string>() + "\n";
    EXPECT_EQ(plain.out, lines);
  }
}

TEST(CliMethods, MethodsFaultAsTheSecantDoes) {
  // The bisection's first midpoint of [-0,5; 0,5] is the pole.
  const ProcessResult run =
      Cli({"--separator", ",", "--method", "bisection", "-0,5", "0,5", "1", "0,0001", "0,1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Floating point division by zero.\n");
}

TEST(CliMethods, JsonRecordsCarryEveryMethodWithItsTraceEndingAtItsValue) {
  for (const Args& input : kInputs) {
    SCOPED_TRACE(testing::PrintToString(input));
    const ExtendedJson doc = ExtendedJson::parse(Cli(With(input, {"--json"})).out);
    for (const ExtendedJson& record : doc["roots"]) {
      const ExtendedJson& methods = record["methods"];
      ASSERT_EQ(methods.size(), kAllMethods.size());
      for (std::size_t m = 0; m < methods.size(); ++m) {
        const ExtendedJson& method = methods[m];
        EXPECT_EQ(method["id"], MethodKey(kAllMethods[m]));
        EXPECT_EQ(method["trace"].size(), method["evaluations"].get<std::size_t>());
        EXPECT_TRUE(method["order"].is_null() || method["order"].is_number_float());
        if (m == 0) {  // the program's own secant: the record itself
          EXPECT_EQ(method["value"], record["value"]);
          EXPECT_EQ(method["trace"], record["trace"]);
          EXPECT_EQ(method["verdict"], record["verdict"]);
          EXPECT_EQ(method["distance"], record["distance"]);
        }
        if (method["stopped"] == "fault")
          continue;
        EXPECT_EQ(method["trace"].back()[0], method["value"]) << method["id"];
        EXPECT_TRUE(method["verdict"].is_string());
      }
    }
  }
}

TEST(CliMethods, CompareAddsATablePerSignChangeAfterTheReport) {
  const Args input = kInputs[0];
  const ProcessResult plain = Cli(input);
  const ProcessResult compare = Cli(With(input, {"--compare"}));
  ASSERT_EQ(compare.status, 0);
  ASSERT_EQ(compare.out.substr(0, plain.out.size() + 1), plain.out + "\n");
  const ExtendedJson doc = ExtendedJson::parse(Cli(With(input, {"--json"})).out);

  std::vector<std::string> rows;
  std::istringstream table(compare.out.substr(plain.out.size() + 1));
  for (std::string row; std::getline(table, row);)
    rows.push_back(row);
  const std::size_t perTable = 2 + kAllMethods.size() + 1;  // heading, header, rows, blank
  ASSERT_EQ(rows.size() + 1, doc["roots"].size() * perTable);
  for (std::size_t n = 0; n < doc["roots"].size(); ++n) {
    const std::size_t first = n * perTable;
    EXPECT_EQ(rows[first].rfind("Смена знака " + std::to_string(n + 1) + ": [", 0), 0u);
    EXPECT_EQ(rows[first + 1].rfind("method ", 0), 0u);
    for (std::size_t m = 0; m < kAllMethods.size(); ++m) {
      const ExtendedJson& method = doc["roots"][n]["methods"][m];
      std::istringstream row(rows[first + 2 + m]);
      std::string id, iterations, evaluations, value, distance, verdict, order;
      row >> id >> iterations >> evaluations >> value >> distance >> verdict >> order;
      EXPECT_EQ(id, method["id"]);
      EXPECT_EQ(iterations, std::to_string(method["iterations"].get<int>()));
      EXPECT_EQ(evaluations.substr(0, evaluations.find('/')),
                std::to_string(method["evaluations"].get<int>()));
      EXPECT_EQ(value, NumberToFixedText(method["value"].get<Extended>(), 15, 12, ','));
      EXPECT_EQ(verdict, method["verdict"]);
      EXPECT_EQ(order == "-", method["order"].is_null()) << id;
    }
  }
}

TEST(CliMethods, UnknownMethodIsAUsageMistake) {
  const ProcessResult run = Cli({"--method", "regula", "4", "7", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("unknown method 'regula'"), std::string::npos);
  EXPECT_EQ(Cli({"--method=newton", "--separator=,", "4", "7", "0,01", "0,0001", "0,1"}).status, 0);
}

}  // namespace
}  // namespace rootscan
