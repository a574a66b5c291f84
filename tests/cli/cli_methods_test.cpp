// rootscan-cli's refinement methods: --method, --compare and the "methods" of --json.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

std::string Decimal(const char* format, Extended x) {
  char text[64];
  std::snprintf(text, sizeof text, format, x);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

// The table reads as the JSON: each row's cells are the record's members, the order with
// the textbook's beside it, the rate for the linear methods. The wide brackets of the second
// input fail several methods' conditions, the fine ones of the first none but the program's
// secant's.
TEST(CliMethods, CompareAddsATablePerSignChangeAfterTheReport) {
  for (const Args& input :
       {kInputs[0], Args{"--separator", ",", "0,5", "7", "0,7", "0,00001", "0,1"}}) {
    SCOPED_TRACE(testing::PrintToString(input));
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
    int failed = 0;  // besides the program's secant, whose start B lies far off
    for (std::size_t n = 0; n < doc["roots"].size(); ++n) {
      const std::size_t first = n * perTable;
      EXPECT_EQ(rows[first].rfind("Смена знака " + std::to_string(n + 1) + ": [", 0), 0u);
      EXPECT_EQ(rows[first + 1],
                "method           iterations  evaluations  value                distance  verdict "
                "       conditions          order         rate");
      for (std::size_t m = 0; m < kAllMethods.size(); ++m) {
        const ExtendedJson& method = doc["roots"][n]["methods"][m];
        std::istringstream row(rows[first + 2 + m]);
        std::string id, iterations, evaluations, value, distance, verdict, conditions, order;
        row >> id >> iterations >> evaluations >> value >> distance >> verdict >> conditions >>
            order;
        SCOPED_TRACE(id);
        std::string textbook, rate;
        if (row >> textbook && textbook.front() != '(') {
          rate = textbook;
          textbook.clear();
        } else {
          row >> rate;
        }
        EXPECT_EQ(id, method["id"]);
        EXPECT_EQ(iterations, std::to_string(method["iterations"].get<int>()));
        EXPECT_EQ(evaluations.substr(0, evaluations.find('/')),
                  std::to_string(method["evaluations"].get<int>()));
        EXPECT_EQ(value, NumberToFixedText(method["value"].get<Extended>(), 15, 12, ','));
        EXPECT_EQ(verdict, method["verdict"]);
        const std::string key = method["conditions"].get<std::string>();
        EXPECT_EQ(conditions, key == "failed"
                                  ? key + ":" + method["failed_condition"].get<std::string>()
                                  : key);
        failed += key == "failed" && id != "secant";
        EXPECT_EQ(order, method["order"].is_null()
                             ? "-"
                             : Decimal("%.2Lf", method["order"].get<Extended>()));
        const ExtendedJson& book = method["textbook_order"];
        EXPECT_EQ(textbook, book.is_null()              ? ""
                            : book.get<Extended>() == 2 ? "(2)"
                            : book.get<Extended>() == 1 ? "(1)"
                                                        : "(1,618)");
        if (method["rate"].is_null()) {
          EXPECT_TRUE(rate.empty() || rate == "-");
        } else {
          EXPECT_EQ(rate, Decimal("%.2Lg", method["rate"].get<Extended>()));
        }
      }
    }
    EXPECT_EQ(failed > 0, input[2] == "0,5");
  }
}

// Each method's iteration table in the JSON: x_0 and every step, the true error and its
// bound, which is never below it; and the conditions with the bounds they rest on.
TEST(CliMethods, JsonStepsCarryErrorsBoundsAndConditions) {
  for (const Args& input :
       {kInputs[0], kInputs[2], Args{"--separator", ",", "0,5", "7", "0,7", "0,00001", "0,1"}}) {
    SCOPED_TRACE(testing::PrintToString(input));
    const ExtendedJson doc = ExtendedJson::parse(Cli(With(input, {"--json"})).out);
    int bounds = 0;
    for (const ExtendedJson& record : doc["roots"]) {
      for (const ExtendedJson& method : record["methods"]) {
        SCOPED_TRACE(method["id"].get<std::string>());
        const ExtendedJson& steps = method["steps"];
        ASSERT_EQ(steps.size(), method["iterations"].get<std::size_t>() + 1);
        for (std::size_t n = 0; n < steps.size(); ++n) {
          const ExtendedJson& step = steps[n];
          EXPECT_EQ(step["n"], n);
          EXPECT_EQ(step["dx"].is_null(), n == 0);
          EXPECT_EQ(step["error"].is_null(), method["distance"].is_null());
          if (!step["bound"].is_null()) {
            ++bounds;
            ASSERT_FALSE(step["error"].is_null());
            EXPECT_GE(step["bound"].get<Extended>(), step["error"].get<Extended>());
          }
        }
        if (method["stopped"] != "fault" && method["id"] != "combined" && steps.size() > 1) {
          EXPECT_EQ(steps.back()["x"], method["value"]);
        }
        const std::string conditions = method["conditions"].get<std::string>();
        EXPECT_TRUE(conditions == "proven" || conditions == "failed" || conditions == "undecided");
        EXPECT_EQ(method["failed_condition"].is_null(), conditions != "failed");
        const std::string id = method["id"].get<std::string>();
        const bool usesBounds = id != "bisection" && id != "brent";
        if (!usesBounds || conditions == "proven") {
          EXPECT_EQ(method["M1"].is_null(), !usesBounds);
          EXPECT_EQ(method["M2"].is_null(), !usesBounds);
        }
        if (!method["m1"].is_null()) {
          EXPECT_LE(method["m1"].get<Extended>(), method["M1"].get<Extended>());
        }
        EXPECT_EQ(method["q"].is_null(), id != "iteration" || method["m1"].is_null());
        EXPECT_EQ(method["a_priori_steps"].is_null(), id != "bisection");
        const bool linear = id == "bisection" || id == "chords" || id == "iteration";
        EXPECT_EQ(method["rate"].is_null(), !linear || method["order"].is_null());
      }
    }
    EXPECT_GT(bounds, 0);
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
