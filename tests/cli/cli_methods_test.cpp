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

// Passes LANG=C.UTF-8 with each run; the Russian report lines and table headings expected below
// hold for that setting.
ProcessResult Cli(const Args& args) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, {"LANG=C.UTF-8"});
}

// Puts a whole list in front, in its own order, so an option and its value can be two arguments,
// as in {"--method", "secant"}. The argument list is a copy, and the shared inputs stay unchanged.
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

// Naming the default method must make no difference. The 11 inputs in 3 output forms give 33 pairs
// of runs, compared in status, output and error text. Success is not asserted, because several
// inputs are meant to end in a message or a fault.
TEST(CliMethods, MethodSecantChangesNoByteOfAnyOutput) {
  for (const Args& input : kInputs) {
    // The empty list stands for the plain report.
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

// Writes a value as a report line shows it. With 7 and 7 the root near 4,5952967 appears as
// 4,5952970: seven significant digits, padded to seven decimals.
std::string Root(Extended value, char separator) {
  return NumberToFixedText(value, 7, 7, separator);
}

// The report lines of --method ID give the values that the comparison shows for ID, and
// the records trace that method.
TEST(CliMethods, MethodGivesTheReportLinesOfThatMethod) {
  const Args input = kInputs[2];  // ten sign changes, secants that go elsewhere
  // This run names no method, yet each of its records lists the results of every method; they
  // serve as the reference for the runs below.
  const ExtendedJson compared = ExtendedJson::parse(Cli(With(input, {"--json"})).out);
  for (const MethodId method : kAllMethods) {
    SCOPED_TRACE(MethodKey(method));
    const ProcessResult run = Cli(With(input, {"--json", "--method", MethodKey(method)}));
    ASSERT_EQ(run.status, 0) << run.err;
    const ExtendedJson doc = ExtendedJson::parse(run.out);
    // The sign changes come from the scan and do not depend on the method, so both documents must
    // have equally many records before they are compared by position.
    ASSERT_EQ(doc["roots"].size(), compared["roots"].size());
    ASSERT_EQ(doc["lines"].size(), compared["lines"].size());
    for (std::size_t n = 0; n < doc["roots"].size(); ++n) {
      const ExtendedJson& record = doc["roots"][n];
      // The array is indexed by the enumerator's numeric value. The id check that follows stops
      // the test if the order of the JSON and of the enumeration ever part.
      const ExtendedJson& expected = compared["roots"][n]["methods"][static_cast<int>(method)];
      ASSERT_EQ(expected["id"], MethodKey(method));
      EXPECT_EQ(record["value"], expected["value"]);
      EXPECT_EQ(record["iterations"], expected["iterations"]);
      EXPECT_EQ(record["trace"], expected["trace"]);
      // Status 0 was asserted above, so no refinement faulted, and the record and the line at the
      // same position belong together.
      const std::string line = doc["lines"][n].get<std::string>();
      EXPECT_EQ(line,
                std::to_string(n + 1) + "-й корень= " + Root(record["value"].get<Extended>(), ','));
    }
    // The plain output is the same report.
    const ProcessResult plain = Cli(With(input, {"--method", MethodKey(method)}));
    // The JSON lines carry no line ends; with one added to each they must equal the plain report
    // under the same --method.
    std::string lines;
    for (const auto& line : doc["lines"])
      lines += line.get<std::string>() + "\n";
    EXPECT_EQ(plain.out, lines);
  }
}

// A step of 1 leaves just the scan points -0,5 and 0,5, whose midpoint is 0. The fault comes in
// the first refinement, so no report line precedes it and standard output is empty.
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
    // Inputs that end in a message before the scan, such as the reversed interval, have no
    // records, and the loop then checks nothing.
    for (const ExtendedJson& record : doc["roots"]) {
      const ExtendedJson& methods = record["methods"];
      ASSERT_EQ(methods.size(), kAllMethods.size());
      for (std::size_t m = 0; m < methods.size(); ++m) {
        const ExtendedJson& method = methods[m];
        EXPECT_EQ(method["id"], MethodKey(kAllMethods[m]));
        // The trace holds one entry per evaluation of f. This is asked of faulted methods too, as
        // it stands before the skip below.
        EXPECT_EQ(method["trace"].size(), method["evaluations"].get<std::size_t>());
        EXPECT_TRUE(method["order"].is_null() || method["order"].is_number_float());
        if (m == 0) {  // the program's own secant: the record itself
          EXPECT_EQ(method["value"], record["value"]);
          EXPECT_EQ(method["trace"], record["trace"]);
          EXPECT_EQ(method["verdict"], record["verdict"]);
          EXPECT_EQ(method["distance"], record["distance"]);
        }
        // A method that a fault ended need not have a last point equal to its value, nor a
        // verdict, so the two checks below are left out for it.
        if (method["stopped"] == "fault")
          continue;
        EXPECT_EQ(method["trace"].back()[0], method["value"]) << method["id"];
        EXPECT_TRUE(method["verdict"].is_string());
      }
    }
  }
}

// The format must carry the L modifier, as in "%.2Lf", because x is passed through variable
// arguments as an Extended. The point is replaced afterwards: 1 becomes "1.00" and then "1,00".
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
    // The comparison is an addition: the plain report comes first unchanged, then a blank line,
    // then the tables.
    ASSERT_EQ(compare.out.substr(0, plain.out.size() + 1), plain.out + "\n");
    const ExtendedJson doc = ExtendedJson::parse(Cli(With(input, {"--json"})).out);

    std::vector<std::string> rows;
    std::istringstream table(compare.out.substr(plain.out.size() + 1));
    for (std::string row; std::getline(table, row);)
      rows.push_back(row);
    const std::size_t perTable = 2 + kAllMethods.size() + 1;  // heading, header, rows, blank
    // A blank row separates the tables but none follows the last, so there is one row fewer than
    // the number of tables times perTable.
    ASSERT_EQ(rows.size() + 1, doc["roots"].size() * perTable);
    int failed = 0;  // besides the program's secant, whose start B lies far off
    for (std::size_t n = 0; n < doc["roots"].size(); ++n) {
      const std::size_t first = n * perTable;
      // rfind with position 0 is a prefix test; the rest of the heading, with the bracket's ends,
      // is left open.
      EXPECT_EQ(rows[first].rfind("Смена знака " + std::to_string(n + 1) + ": [", 0), 0u);
      EXPECT_EQ(rows[first + 1],
                "method           iterations  evaluations  value                distance  verdict "
                "       conditions          order         rate");
      for (std::size_t m = 0; m < kAllMethods.size(); ++m) {
        const ExtendedJson& method = doc["roots"][n]["methods"][m];
        std::istringstream row(rows[first + 2 + m]);
        std::string id, iterations, evaluations, value, distance, verdict, conditions, order;
        // Splitting at white space works because no cell contains a space. These eight cells are
        // present in every row; what follows them varies.
        row >> id >> iterations >> evaluations >> value >> distance >> verdict >> conditions >>
            order;
        SCOPED_TRACE(id);
        std::string textbook, rate;
        // The textbook order may be absent, and its parenthesis tells it from the rate. In "1,00
        // (1) 0,5 (1/2)" the word after the order is "(1)" and the rate "0,5" is read next; in "-
        // -" the word is already the rate cell and is moved there.
        if (row >> textbook && textbook.front() != '(') {
          rate = textbook;
          textbook.clear();
        } else {
          row >> rate;
        }
        EXPECT_EQ(id, method["id"]);
        EXPECT_EQ(iterations, std::to_string(method["iterations"].get<int>()));
        // The evaluations cell may go on after a slash; the part before it is compared. Without a
        // slash find returns npos and the whole cell is taken.
        EXPECT_EQ(evaluations.substr(0, evaluations.find('/')),
                  std::to_string(method["evaluations"].get<int>()));
        EXPECT_EQ(value, NumberToFixedText(method["value"].get<Extended>(), 15, 12, ','));
        EXPECT_EQ(verdict, method["verdict"]);
        // A failed condition is named in the same cell after a colon, as in "failed:continuity";
        // the other keys stand alone.
        const std::string key = method["conditions"].get<std::string>();
        EXPECT_EQ(conditions, key == "failed"
                                  ? key + ":" + method["failed_condition"].get<std::string>()
                                  : key);
        // Counts failed conditions over all tables of this input for the check after the loops.
        failed += key == "failed" && id != "secant";
        EXPECT_EQ(order, method["order"].is_null()
                             ? "-"
                             : Decimal("%.2Lf", method["order"].get<Extended>()));
        const ExtendedJson& book = method["textbook_order"];
        // The comparisons with 2 and 1 are exact; any other order in the document is expected to
        // print as 1,618.
        EXPECT_EQ(textbook, book.is_null()              ? ""
                            : book.get<Extended>() == 2 ? "(2)"
                            : book.get<Extended>() == 1 ? "(1)"
                                                        : "(1,618)");
        // With no rate the cell may be a dash or be left out altogether.
        if (method["rate"].is_null()) {
          EXPECT_TRUE(rate.empty() || rate == "-");
        } else {
          // Two significant digits without trailing zeros, so a rate of one half reads "0,5" and
          // not "0,50".
          EXPECT_EQ(rate, Decimal("%.2Lg", method["rate"].get<Extended>()));
        }
      }
    }
    // Position 2 is the field A, behind the separator option and its value. A is 4 in the first
    // input and 0,5 in the second, so this asks for failures in the second and for none in the
    // first.
    EXPECT_EQ(failed > 0, input[2] == "0,5");
  }
}

// Each method's iteration table in the JSON: the secants' other starting point X (n = -1),
// x_0 and every step, the true error and its bound, which is never below it; and the
// conditions with the bounds they rest on.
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
        const bool twoStarts = method["id"] == "secant" || method["id"] == "secant_bracket";
        const int first = twoStarts ? -1 : 0;
        // Rows run from n = first up to n = iterations. With 6 iterations a secant method has 8
        // rows, -1 to 6, and a method with one start has 7, 0 to 6.
        ASSERT_EQ(steps.size(), method["iterations"].get<std::size_t>() + 1 - first);
        if (twoStarts) {
          EXPECT_EQ(steps[0]["x"], record["bracket"][0]);
        }
        for (std::size_t k = 0; k < steps.size(); ++k) {
          const ExtendedJson& step = steps[k];
          // The row number is cast before the addition; in unsigned arithmetic -1 would wrap round
          // to a huge number.
          const int n = static_cast<int>(k) + first;
          EXPECT_EQ(step["n"], n);
          // The starting points were not reached by a step, so dx begins with n = 1.
          EXPECT_EQ(step["dx"].is_null(), n <= 0);
          // Every row has an error exactly when the method has a distance, that is, when there is
          // a root to measure from.
          EXPECT_EQ(step["error"].is_null(), method["distance"].is_null());
          if (!step["bound"].is_null()) {
            ++bounds;
            ASSERT_FALSE(step["error"].is_null());
            EXPECT_GE(step["bound"].get<Extended>(), step["error"].get<Extended>());
          }
        }
        // The last row gives the result, except for the combined method, which is exempt, and for
        // a refinement that a fault ended.
        if (method["stopped"] != "fault" && method["id"] != "combined" && steps.size() > 1) {
          EXPECT_EQ(steps.back()["x"], method["value"]);
        }
        const std::string conditions = method["conditions"].get<std::string>();
        EXPECT_TRUE(conditions == "proven" || conditions == "failed" || conditions == "undecided");
        EXPECT_EQ(method["failed_condition"].is_null(), conditions != "failed");
        const std::string id = method["id"].get<std::string>();
        const bool usesBounds = id != "bisection" && id != "brent";
        // M1 and M2 must be null for bisection and Brent's method. For the others they must be
        // present once the conditions are proven; with a failed or undecided verdict either state
        // is accepted, hence the guard.
        if (!usesBounds || conditions == "proven") {
          EXPECT_EQ(method["M1"].is_null(), !usesBounds);
          EXPECT_EQ(method["M2"].is_null(), !usesBounds);
        }
        // Where a lower bound is given there must also be an upper one: get would throw on a null
        // M1.
        if (!method["m1"].is_null()) {
          EXPECT_LE(method["m1"].get<Extended>(), method["M1"].get<Extended>());
        }
        // q belongs to the iteration method and needs m1: null for the other methods, and null
        // there as well when m1 is.
        EXPECT_EQ(method["q"].is_null(), id != "iteration" || method["m1"].is_null());
        EXPECT_EQ(method["a_priori_steps"].is_null(), id != "bisection");
        const bool linear = id == "bisection" || id == "chords" || id == "iteration";
        // A rate is given exactly when the method is one of these three and its order could be
        // measured.
        EXPECT_EQ(method["rate"].is_null(), !linear || method["order"].is_null());
      }
    }
    // Guards against a run in which each bound is null and the comparison with the error was not
    // made once.
    EXPECT_GT(bounds, 0);
  }
}

// A wrong option ends with status 64, apart from status 1 for refused input values, and leaves
// standard output empty.
TEST(CliMethods, UnknownMethodIsAUsageMistake) {
  const ProcessResult run = Cli({"--method", "regula", "4", "7", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("unknown method 'regula'"), std::string::npos);
  // Both options are also accepted with their value joined by an equals sign.
  EXPECT_EQ(Cli({"--method=newton", "--separator=,", "4", "7", "0,01", "0,0001", "0,1"}).status, 0);
}

// The secants' tables open with both starting points, X and then B (or X'), so that x_1 can
// be recomputed from the table as a student would.
TEST(CliMethods, SecantTablesStartFromBothStartingPoints) {
  const ExtendedJson doc = ExtendedJson::parse(Cli(With(kInputs[1], {"--json"})).out);
  int checked = 0;
  for (const ExtendedJson& record : doc["roots"]) {
    for (const ExtendedJson& method : record["methods"]) {
      const std::string id = method["id"].get<std::string>();
      if (id != "secant" && id != "secant_bracket")
        continue;
      SCOPED_TRACE(id);
      const ExtendedJson& steps = method["steps"];
      // Row 2 holds x_1, which is recomputed below, so the two starts alone would not be enough.
      ASSERT_GE(steps.size(), 3u);
      EXPECT_EQ(steps[0]["n"], -1);
      EXPECT_EQ(steps[0]["x"], record["bracket"][0]);
      EXPECT_EQ(steps[1]["n"], 0);
      // The trace's first two evaluations are the two starting points.
      EXPECT_EQ(steps[0]["x"], method["trace"][0][0]);
      EXPECT_EQ(steps[0]["fx"], method["trace"][0][1]);
      EXPECT_EQ(steps[1]["x"], method["trace"][1][0]);
      const Extended before = steps[0]["x"].get<Extended>(),
                     fBefore = steps[0]["fx"].get<Extended>();
      const Extended x0 = steps[1]["x"].get<Extended>(), f0 = steps[1]["fx"].get<Extended>();
      // The secant step: where the line through the two starting points crosses zero. With the
      // points (4; 1) and (7; -2) it would be 7 - (-2)·3/(-3) = 5.
      const Extended x1 = x0 - f0 * (x0 - before) / (f0 - fBefore);
      // The table's x_1 may differ from this one by rounding, so the tolerance is relative, 1e-12
      // of x_1, but not smaller than 1e-12.
      EXPECT_NEAR(static_cast<double>(steps[2]["x"].get<Extended>()), static_cast<double>(x1),
                  1e-12 * std::max(1.0, std::fabs(static_cast<double>(x1))));
      ++checked;
    }
  }
  // Two secant methods per record: shows that the filter above skipped neither of them.
  EXPECT_EQ(checked, 2 * static_cast<int>(doc["roots"].size()));
}

// Splits the --compare output into words and keeps the lines whose first word is a method key.
// Report lines, headings, the header row and blank lines drop out. The rows of all tables follow
// one another, so a caller finds a table by counting kAllMethods.size() rows. The status check is
// an EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<std::vector<std::string>> CompareRows(const Args& args) {
  const ProcessResult run = Cli(With(args, {"--compare"}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string word;
    while (words >> word)
      row.push_back(word);
    if (!row.empty() && MethodFromKey(row[0]))
      rows.push_back(row);
  }
  return rows;
}

// Across the pole of 1/(x-1) f is not continuous: no method's conditions hold, and the
// table and the JSON say which one fails.
TEST(CliMethods, ConditionsFailAcrossAPole) {
  const Args input = {"--separator", ",",   "--equation", "1/(x-1)", "0",
                      "2",           "0,1", "0,0001",     "0,1"};
  const auto rows = CompareRows(input);
  // One table's worth of rows: the pole is the one sign change on [0; 2]. An empty list would let
  // the loop below pass without a check.
  ASSERT_EQ(rows.size(), kAllMethods.size());
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    // The word must match as a whole, so a condition that failed under another name does not pass.
    EXPECT_NE(std::find(row.begin(), row.end(), "failed:continuity"), row.end());
  }
  const ExtendedJson doc = ExtendedJson::parse(Cli(With(input, {"--json"})).out);
  ASSERT_EQ(doc["roots"].size(), 1u);
  for (const ExtendedJson& method : doc["roots"][0]["methods"]) {
    EXPECT_EQ(method["conditions"], "failed");
    EXPECT_EQ(method["failed_condition"], "continuity");
  }
  // The built-in f's own pole at 0, between -0,1 and 0,2, the first sign change; the next
  // one, at its root near 1,02, is no pole.
  const auto builtIn = CompareRows({"--separator", ",", "-1", "1,5", "0,3", "0,0001", "0,1"});
  ASSERT_EQ(builtIn.size(), 2 * kAllMethods.size());
  for (std::size_t k = 0; k < builtIn.size(); ++k) {
    SCOPED_TRACE(builtIn[k][0]);
    // The first table's rows belong to the sign change across 0 and the second table's to the root
    // near 1,02, between the scan points 0,8 and 1,1.
    const bool pole = k < kAllMethods.size();
    EXPECT_EQ(
        std::find(builtIn[k].begin(), builtIn[k].end(), "failed:continuity") != builtIn[k].end(),
        pole);
  }
}

// The "order" and "rate" cells of a method's row.
std::pair<std::string, std::string> OrderAndRate(const std::vector<std::string>& row) {
  // ... verdict conditions order (textbook) [rate [(textbook)]]
  for (std::size_t k = 0; k < row.size(); ++k) {
    // The conditions cell is found by its prefix, so "failed:continuity" matches too; the cells
    // wanted start right after it.
    if (row[k].rfind("proven", 0) == 0 || row[k].rfind("failed", 0) == 0 ||
        row[k].rfind("undecided", 0) == 0) {
      std::string order, rate;
      for (std::size_t j = k + 1; j < row.size(); ++j) {
        // The first word after the conditions goes to the order, and so does the second if it
        // opens with a parenthesis; the rest is the rate. "proven 1,00 (1) 0,5 (1/2)" splits into
        // "1,00 (1)" and "0,5 (1/2)", and "proven - -" into "-" and "-".
        const bool inOrder = j <= k + 2 && (j == k + 1 || row[j].front() == '(');
        (inOrder ? order : rate) += (((inOrder ? order : rate).empty()) ? "" : " ") + row[j];
      }
      return {order, rate};
    }
  }
  // Reached when the row has no conditions cell; the empty pair then fails the caller's
  // comparison.
  return {};
}

// Orders a teacher shows: at the triple root of (x-1)^3 every method but Brent's converges
// linearly, Newton's with the classic rate 2/3; and bisection has its order at a coarse
// tolerance, from few halvings.
TEST(CliMethods, OrdersAtATripleRootAndOfFewHalvings) {
  // Expected cells as printed. The secants' 0,75 at the triple root is the solution of t^3 + t^2 =
  // 1, about 0,755, by which each error shrinks. For cos(x)=x a bracket 0,1 wide falls below
  // 0,0001 after ten halvings, 0,1/1024 = 9,8e-5. The finer tolerance 0,000001 gives the measured
  // figures 0,98 and 0,52 beside the textbook's 1 and 1/2.
  const struct {
    Args input;
    std::string method, order, rate;
  } cases[] = {
      {{"--equation", "(x-1)^3", "0", "2", "0,3", "0,0000001", "0,1"},
       "newton",
       "1,00 (1)",
       "0,67 (2/3)"},
      {{"--equation", "(x-1)^3", "0", "2", "0,3", "0,0000001", "0,1"},
       "bisection",
       "1,00 (1)",
       "0,5 (1/2)"},
      {{"--equation", "(x-1)^3", "0", "2", "0,3", "1E-12", "0,1"}, "secant", "1,00 (1)", "0,75"},
      {{"--equation", "(x-1)^3", "0", "2", "0,3", "1E-12", "0,1"}, "combined", "1,00 (1)", "0,67"},
      {{"--equation", "cos(x)=x", "0", "1", "0,1", "0,0001", "0,1"},
       "bisection",
       "1,00 (1)",
       "0,5 (1/2)"},
      {{"--equation", "cos(x)=x", "0", "1", "0,1", "0,000001", "0,1"},
       "bisection",
       "0,98 (1)",
       "0,52 (1/2)"},
  };
  for (const auto& c : cases) {
    Args args = c.input;
    // The separator goes in front because the cases write their fields with a decimal comma.
    args.insert(args.begin(), {"--separator", ","});
    SCOPED_TRACE(c.method + " " + testing::PrintToString(args));
    bool found = false;
    for (const auto& row : CompareRows(args)) {
      if (row[0] != c.method)
        continue;
      found = true;
      EXPECT_EQ(OrderAndRate(row), std::pair(c.order, c.rate)) << testing::PrintToString(row);
    }
    // Without this a table lacking the method's row would pass, since the comparison above would
    // not run.
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace rootscan
