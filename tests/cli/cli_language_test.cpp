// rootscan-cli in the reader's language: each run below is made under an English
// environment, under Russian and under C. The English one holds no Cyrillic letter, ends
// with the same status and writes the same numbers (roots, positions, row and line
// numbers) in the same order; the Russian and C ones write today's Russian text.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "testkit/text_language.h"
#include "testkit/text_numbers.h"
#include "tests/cli/run_process.h"
#include "tests/cli/table_file.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

const Args kEnglish = {"LANG=en_US.UTF-8", "LANGUAGE=en"};
const Args kRussian = {"LANG=ru_RU.UTF-8"};
const Args kPlainC = {"LC_ALL=C"};

struct LanguageCase {
  const char* name;
  const char* table;  // the --check file, when the run reads one; TABLE in args is its path
  Args args;
  const char* russian;  // a piece of today's Russian output
  const char* english;  // the same piece in English
};

class CliInEnglish : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(CliInEnglish, SaysTheSameThingWithoutCyrillicAndRussianStaysAsItWas) {
  const LanguageCase& c = GetParam();
  const TableFile table(c.table);
  Args args = c.args;
  for (std::string& arg : args) {
    if (arg == "TABLE")
      arg = table.Path();
  }
  const ProcessResult english = RunProcess(ROOTSCAN_CLI_PATH, args, kEnglish);
  const ProcessResult russian = RunProcess(ROOTSCAN_CLI_PATH, args, kRussian);
  const ProcessResult plain = RunProcess(ROOTSCAN_CLI_PATH, args, kPlainC);
  const std::string englishText = english.out + english.err;
  const std::string russianText = russian.out + russian.err;

  EXPECT_FALSE(testkit::HasCyrillic(englishText)) << englishText;
  EXPECT_NE(englishText.find(c.english), std::string::npos) << englishText;
  EXPECT_EQ(english.status, russian.status);
  EXPECT_EQ(testkit::NumbersInOrder(english.out), testkit::NumbersInOrder(russian.out))
      << englishText << "\n"
      << russianText;
  EXPECT_EQ(testkit::NumbersInOrder(english.err), testkit::NumbersInOrder(russian.err))
      << englishText << "\n"
      << russianText;

  EXPECT_NE(russianText.find(c.russian), std::string::npos) << russianText;
  EXPECT_EQ(plain.out, russian.out);
  EXPECT_EQ(plain.err, russian.err);
  EXPECT_EQ(plain.status, russian.status);
}

const std::string kCubic = "x^3-2x-5=0";
// Newton's method on x^3 - 2x - 5 from 2,1: f' of the wrong sign in row 1, a slip in row 2,
// and no stop at the end.
const char* const kWrongNewton = "n\tx\n0\t2,1\n1\t2,105432\n2\t2,0955\n";
// The same, right to its digits, and going on a row after the stopping test held.
const char* const kLateNewton = "n\tx\n0\t2,1\n1\t2,094568\n2\t2,0946\n3\t2,094551\n";
// Bisection on x^3 - 2x - 5 over [2; 3]: row 1 keeps the half without the sign change.
const char* const kWrongHalf = "n a b x\n0 2 3 2,5\n1 2,5 3 2,75\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, CliInEnglish,
    ::testing::Values(
        LanguageCase{"report",
                     "",
                     {"--separator", ",", "4", "7", "0,01", "0,0001", "0,1"},
                     "1-й корень= 4,5952970",
                     "Root 1 = 4,5952970"},
        LanguageCase{"input_message",
                     "",
                     {"--separator", ",", "7", "4", "0,01", "0,0001", "0,1"},
                     "Ошибка ввода данных!\nИнтервал задан неправильно!",
                     "Input error!\nThe interval is not valid!"},
        LanguageCase{"field_error",
                     "",
                     {"--separator", ",", "4", "", "0,01", "0,0001", "0,1"},
                     "Все поля должны быть заполнены!",
                     "All fields must be filled in!"},
        LanguageCase{"unknown_name",
                     "",
                     {"--equation", "x^3-2x-5=foo", "4", "7", "0,01", "0,0001", "0,1"},
                     "Неизвестное имя «foo» (позиция 10)",
                     "Unknown name “foo” (position 10)"},
        LanguageCase{"missing_parenthesis",
                     "",
                     {"--equation", "sin(x+1=0", "4", "7", "0,01", "0,0001", "0,1"},
                     "Не хватает закрывающей скобки (позиция 8)",
                     "A closing parenthesis is missing (position 8)"},
        LanguageCase{"two_operators",
                     "",
                     {"--equation", "x*/2", "4", "7", "0,01", "0,0001", "0,1"},
                     "Два знака операций подряд (позиция 3)",
                     "(position 3)"},
        LanguageCase{"check_with_mistakes",
                     kWrongNewton,
                     {"--check", "TABLE", "--method", "newton", "--equation", kCubic, "--separator",
                      ",", "0,0001"},
                     "1: ошибка метода: ожидалось 2,094568 — производная взята с обратным знаком",
                     "1: method error: expected 2,094568 — the derivative is taken with the "
                     "opposite sign"},
        LanguageCase{"check_stopped_late",
                     kLateNewton,
                     {"--check", "TABLE", "--method", "newton", "--equation", kCubic, "--separator",
                      ",", "0,0001"},
                     "Остановка: поздно — условие остановки выполнено уже в строке 2",
                     "Stopping: too late — the stopping test already holds at row 2"},
        LanguageCase{"check_wrong_half",
                     kWrongHalf,
                     {"--check", "TABLE", "--method", "bisection", "--equation", kCubic,
                      "--separator", ",", "0,1"},
                     "оставлена половина отрезка, на которой f не меняет знак",
                     "the half of the bracket kept is the one where f does not change sign"},
        LanguageCase{"check_line_no_row",
                     "n x\n0 2,1\n1 abc\n",
                     {"--check", "TABLE", "--method", "newton", "--equation", kCubic, "--separator",
                      ",", "0,0001"},
                     "Строка 3: «abc» — не число",
                     "Line 3: “abc” is not a number"},
        LanguageCase{"check_tolerance",
                     "n x\n0 2,1\n",
                     {"--check", "TABLE", "--method", "newton", "--separator", ",", "-1"},
                     "Погрешность «-1» — не положительное число",
                     "Tolerance “-1” is not a positive number"},
        LanguageCase{"check_brent",
                     "n x\n0 2,1\n",
                     {"--check", "TABLE", "--method", "brent", "--separator", ",", "0,001"},
                     "Таблица: метод Брента не проверяется по строкам",
                     "Table: Brent's method cannot be checked by rows"},
        LanguageCase{"check_json_reasons",
                     kWrongNewton,
                     {"--check", "TABLE", "--method", "newton", "--equation", kCubic, "--separator",
                      ",", "--json", "0,0001"},
                     "\"reason\":\"производная взята с обратным знаком",
                     "\"reason\":\"the derivative is taken with the opposite sign"},
        LanguageCase{"json_message",
                     "",
                     {"--json", "--separator", ",", "4", "", "0,01", "0,0001", "0,1"},
                     "\"message\":\"Ошибка ввода данных!\\nВсе поля должны быть заполнены!\"",
                     "\"message\":\"Input error!\\nAll fields must be filled in!\""},
        LanguageCase{"help", "", {"--help"}, "Rows: \"верно\"", "Rows: \"correct\""}),
    [](const auto& info) { return std::string(info.param.name); });

// --language wins over the environment both ways, the C locale's included; a word that is
// no language code is a usage mistake named in one line.
TEST(CliLanguageOption, WinsOverTheEnvironment) {
  const Args fields = {"--separator", ",", "4", "7", "0,01", "0,0001", "0,1"};
  const std::string english = "Root 1 = 4,5952970\nRoot 2 = 5,1605590\nRoot 3 = 6,1320010\n";
  const std::string russian =
      "1-й корень= 4,5952970\n2-й корень= 5,1605590\n3-й корень= 6,1320010\n";
  struct Case {
    Args environment;
    const char* language;
    const std::string& out;
  };
  const Case cases[] = {
      {kPlainC, "en", english},  {kRussian, "en", english},
      {kEnglish, "ru", russian}, {{"LANG=en_US.UTF-8"}, "ru", russian},
      {kEnglish, "de", russian},
  };
  for (const Case& c : cases) {
    Args args = {"--language", c.language};
    args.insert(args.end(), fields.begin(), fields.end());
    const ProcessResult run = RunProcess(ROOTSCAN_CLI_PATH, args, c.environment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.language << " under " << c.environment.front();
  }
  // An input message follows the choice too, under C.
  const ProcessResult message =
      RunProcess(ROOTSCAN_CLI_PATH,
                 {"--language=en", "--separator", ",", "4", "", "0,01", "0,0001", "0,1"}, kPlainC);
  EXPECT_EQ(message.status, 1);
  EXPECT_EQ(message.err, "Input error!\nAll fields must be filled in!\n");
  for (const char* wrong : {"english", "EN", "", "../en"}) {
    const ProcessResult run = RunProcess(
        ROOTSCAN_CLI_PATH, {"--language", wrong, "4", "7", "0.01", "0.0001", "0.1"}, kPlainC);
    EXPECT_EQ(run.status, 64) << wrong;
    EXPECT_NE(run.err.find("--language takes a language code"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace rootscan
