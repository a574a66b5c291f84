// rootscan-cli --check as a teacher runs it: a student's table in a file, the lines or the
// JSON document on standard output, input messages and errors on standard error, and the
// exit status that tells them apart.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/extended_json.h"
#include "tests/cli/run_process.h"
#include "tests/cli/table_file.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

// Each test here keeps the default environment. Under it the messages come out in Russian and the
// decimal separator is a point unless --separator says otherwise, so the expected texts below
// depend on this default.
ProcessResult Cli(const Args& args, const Args& environment = {"LANG=C.UTF-8"}) {
  return RunProcess(ROOTSCAN_CLI_PATH, args, environment);
}

const std::string kCubic = "x^3-2x-5=0";

// Newton's method on x^3 - 2x - 5 from 2,1: x_1 = 2,1 - 0,061/11,23 = 2,0945681...; the
// student wrote x_2 as 2,0946 (right to its digits, 2,0945515 rounds so), and went on a row
// after |x_2 - x_1| < 0,0001 held. Then f' of the wrong sign, x_1 = 2,1 + 0,0054319, and a
// slip: Newton's step from 2,105432 is 2,0946175.
const std::string kLateTable = "n\tx\n0\t2,1\n1\t2,094568\n2\t2,0946\n3\t2,094551\n";
// The last two rows differ by 2,105432 - 2,0955 = 0,009932, which is not below 0,0001, and 2,0955
// lies about 0,00095 from the root, so this table also stops early and ends on no root.
const std::string kWrongTable = "n\tx\n0\t2,1\n1\t2,105432\n2\t2,0955\n";

// The whole output is compared, so a line added, dropped or moved fails the test. The rows change
// by 0,005432 and then by 0,000032; the second change is the first one below 0,0001, which makes
// row 2 the place to stop and row 3 one too many.
TEST(CliCheck, WritesOneLinePerRowThenTheStoppingAndTheAnswer) {
  const TableFile table(kLateTable);
  const ProcessResult run = Cli({"--check", table.Path(), "--method", "newton", "--equation",
                                 kCubic, "--separator", ",", "--", "0,0001"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "0: начальное приближение\n"
            "1: верно\n"
            "2: верно\n"
            "3: верно\n"
            "Остановка: поздно — условие остановки выполнено уже в строке 2 (точность 0,0001)\n"
            "Ответ: 2,094551 — корень: в пределах точности от него доказанный корень "
            "2,0945514815\n");
}

// A wrong table still gives status 0: the mistakes are the result of the check, not a failure to
// run it. The value expected in a row is worked out from the row before as the student wrote it,
// so row 2 is judged by the step from 2,105432, which is 2,0946175. It is printed with as many
// decimals as the student's number has, six in row 1 and four in row 2, hence 2,0946.
TEST(CliCheck, NamesAWrongFormulaAndASlipWithTheExpectedValue) {
  const TableFile table(kWrongTable);
  const ProcessResult run = Cli({"--check", table.Path(), "--method", "newton", "--equation",
                                 kCubic, "--separator", ",", "0,0001"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "0: начальное приближение\n"
            "1: ошибка метода: ожидалось 2,094568 — производная взята с обратным знаком: "
            "xₙ₊₁ = xₙ + f(xₙ)/f′(xₙ)\n"
            "2: ошибка: ожидалось 2,0946 — арифметическая ошибка\n"
            "Остановка: рано — в последней строке условие остановки не выполнено (9,93e-03 не "
            "меньше точности 0,0001)\n"
            "Ответ: 2,0955 — не корень: в пределах точности от него нет доказанного корня\n")
      << run.out;
}

// No --separator is passed, so the locale's point is used both to read the table and to write the
// answer. This table also has no header and uses spaces instead of tabs.
TEST(CliCheck, WritesNumbersWithTheLocalesSeparator) {
  const TableFile table("0 2.1\n1 2.094568\n2 2.094551\n");
  const ProcessResult run =
      Cli({"--check", table.Path(), "--method", "newton", "--equation", kCubic, "0.0001"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Ответ: 2.094551 — корень: в пределах точности от него доказанный "
                         "корень 2.0945514815\n"),
            std::string::npos)
      << run.out;
}

TEST(CliCheck, JsonHasTheRowsAndTheEndAndNothingElse) {
  const TableFile table(kWrongTable);
  const ProcessResult run = Cli({"--check", table.Path(), "--method", "newton", "--equation",
                                 kCubic, "--separator", ",", "--json", "--", "0,0001"});
  ASSERT_EQ(run.status, 0) << run.err;
  const ExtendedJson doc = ExtendedJson::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc.items())
    keys.push_back(key);
  // Vectors compare element by element, so this fixes the order of the members as well as their
  // names; a member added to the document has to be added here.
  EXPECT_EQ(keys, (std::vector<std::string>{"rows", "first_error", "stopping", "stopped_at",
                                            "answer", "root"}));
  ASSERT_EQ(doc["rows"].size(), 3u);
  for (const auto& row : doc["rows"]) {
    std::vector<std::string> rowKeys;
    for (const auto& [key, value] : row.items())
      rowKeys.push_back(key);
    EXPECT_EQ(rowKeys, (std::vector<std::string>{"n", "given", "expected", "status", "reason"}));
  }
  const auto& rows = doc["rows"];
  EXPECT_EQ(rows[0]["n"], 0);
  EXPECT_TRUE(rows[0]["expected"].is_null());
  // The given value stays the text the student typed, comma included, while the expected one is a
  // number: 2,1 - 0,061/11,23 = 2,0945681211.
  EXPECT_EQ(rows[1]["given"], "2,105432");
  EXPECT_EQ(rows[1]["status"], "method");
  EXPECT_NEAR(static_cast<double>(rows[1]["expected"].get<long double>()), 2.0945681211, 1e-9);
  EXPECT_EQ(rows[2]["status"], "off");
  EXPECT_EQ(rows[2]["reason"], "арифметическая ошибка");
  EXPECT_EQ(doc["first_error"], 1);
  EXPECT_EQ(doc["stopping"], "early");
  EXPECT_TRUE(doc["stopped_at"].is_null());
  EXPECT_EQ(doc["answer"], "not_root");
  EXPECT_TRUE(doc["root"].is_null());

  const TableFile ok(kLateTable);
  const ExtendedJson late =
      ExtendedJson::parse(Cli({"--check", ok.Path(), "--method", "newton", "--equation", kCubic,
                               "--separator", ",", "--json", "0,0001"})
                              .out);
  EXPECT_TRUE(late["first_error"].is_null());
  EXPECT_TRUE(late["rows"][1]["reason"].is_null());
  EXPECT_EQ(late["stopping"], "late");
  EXPECT_EQ(late["stopped_at"], 2);
  EXPECT_EQ(late["answer"], "root");
  // The proved root is given as an enclosure from low to high. The two checks ask that it meet the
  // range 2,0945514815 to 2,0945514816, where the root lies, without fixing its exact ends.
  EXPECT_LE(late["root"]["low"].get<long double>(), 2.0945514816L);
  EXPECT_GE(late["root"]["high"].get<long double>(), 2.0945514815L);
  EXPECT_EQ(late["root"]["multiplicity"], 1);
}

// Right rows do not make a right answer. From 3, Newton's step gives 3 - 16/25 = 2,36, so row 1 is
// correct, yet 2,36 is about 0,27 away from the root, far more than the tolerance.
TEST(CliCheck, AnAnswerAwayFromEveryRootIsNoRoot) {
  const TableFile table("n x\n0 3\n1 2,360000\n");
  const ProcessResult run = Cli({"--check", table.Path(), "--method", "newton", "--equation",
                                 kCubic, "--separator", ",", "--json", "0,0001"});
  ASSERT_EQ(run.status, 0) << run.err;
  const ExtendedJson doc = ExtendedJson::parse(run.out);
  EXPECT_EQ(doc["rows"][1]["status"], "ok");
  EXPECT_EQ(doc["answer"], "not_root");
  EXPECT_TRUE(doc["root"].is_null());
}

// One call that must be refused. The cases use three statuses: 1 for a table, tolerance or method
// that the check does not take, 2 for a file that cannot be read, and 64 for a misused command
// line.
struct Refusal {
  std::string name;
  std::string table;  // empty: no such file
  Args more;
  int status;
  std::string err;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes when a test fails.
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.name;
}

class CliCheckRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(CliCheckRefuses, WithItsStatusAndWritesNothingElse) {
  const Refusal& r = GetParam();
  const TableFile table(r.table);
  const std::string path = r.table.empty() ? "/nonexistent/table.txt" : table.Path();
  Args args = {"--check", path, "--separator", ","};
  args.insert(args.end(), r.more.begin(), r.more.end());
  const ProcessResult run = Cli(args);
  EXPECT_EQ(run.status, r.status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, r.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliCheckRefuses,
    ::testing::Values(
        Refusal{"a_line_that_is_no_row",
                "n x\n0 2,1\n1 2,09\nитого 2,09\n",
                {"--method", "newton", "0,001"},
                1,
                "Строка 4: «итого» — не номер строки таблицы (целое число)\n"},
        Refusal{"a_tolerance_that_is_no_number",
                "0 2,1\n",
                {"--method", "newton", "abc"},
                1,
                "Погрешность «abc» — не положительное число\n"},
        Refusal{"a_tolerance_of_zero",
                "0 2,1\n",
                {"--method", "newton", "0"},
                1,
                "Погрешность «0» — не положительное число\n"},
        Refusal{"brent",
                "0 2,1\n1 2,09\n",
                {"--method", "brent", "0,001"},
                1,
                "Таблица: метод Брента не проверяется по строкам: его шаги (секущая, обратная "
                "квадратичная интерполяция, деление пополам) не видны из таблицы\n"},
        Refusal{"no_such_file",
                "",
                {"--method", "newton", "0,001"},
                2,
                "rootscan-cli: cannot read /nonexistent/table.txt: No such file or directory\n"},
        Refusal{"no_method",
                "0 2,1\n",
                {"0,001"},
                64,
                "rootscan-cli: --check needs --method ID\n"
                "Try 'rootscan-cli --help' for more information.\n"},
        Refusal{"five_fields",
                "0 2,1\n",
                {"--method", "newton", "1", "2", "3", "4", "5"},
                64,
                "rootscan-cli: --check expects 1 field text (TOLERANCE), got 5\n"
                "Try 'rootscan-cli --help' for more information.\n"}),
    [](const auto& info) { return info.param.name; });

// A bad equation gives status 2, not the 1 of a bad tolerance. Only the presence of a message is
// checked, not its wording.
TEST(CliCheck, AnEquationThatIsNoneIsAnError) {
  const TableFile table("0 2,1\n");
  const ProcessResult run = Cli({"--check", table.Path(), "--method", "newton", "--equation",
                                 "x^^2", "--separator", ",", "0,001"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err, "");
}

}  // namespace
}  // namespace rootscan
