// rootscan-cli --explain and --compare in the reader's language: under English every line
// reads without a Russian letter and carries the same numbers as the Russian run, line by
// line; under Russian the explanation stays what it was, word for word.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testkit/text_language.h"
#include "testkit/text_numbers.h"
#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

using Args = std::vector<std::string>;

const std::vector<std::string> kRussian = {"LANG=ru_RU.UTF-8"};
// LANGUAGE is set along with LANG because gettext puts it before the locale's own language when it
// looks for a translation.
const std::vector<std::string> kEnglish = {"LANG=en_US.UTF-8", "LANGUAGE=en"};

// Takes the arguments by value because it puts its own in front of them. The comma is forced for
// both languages so that numbers can be compared as text: "4.5" in one run and "4,5" in the other
// would count as different.
ProcessResult Cli(Args args, const std::vector<std::string>& environment) {
  args.insert(args.begin(), {"--separator", ",", "--explain", "--compare"});
  return RunProcess(ROOTSCAN_CLI_PATH, args, environment);
}

// A blank line is kept as an empty string and so counts in the comparison of line totals below. A
// newline at the very end adds no entry: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// What follows the report lines: the report ends at the first blank line, and a solve that
// failed before its first line writes none.
std::string AfterTheReport(const std::string& out) {
  // With no report lines the output starts with the separating blank line itself, so only that one
  // newline is dropped.
  if (out.starts_with("\n"))
    return out.substr(1);
  // The first newline ends the last report line and the second is the blank line, so both are
  // skipped: in "r\n\ns" the search gives 1 and the text from 3 on is "s". Without a blank line
  // there is no explanation and the result is empty.
  const std::size_t blank = out.find("\n\n");
  return blank == std::string::npos ? std::string() : out.substr(blank + 2);
}

// The name is shown by SCOPED_TRACE and is not part of a test's name, so it may hold spaces and
// signs.
struct Case {
  const char* name;
  Args args;
};

// Each verdict, each reason for a missed root, the certification's own notes and a message.
const Case kCases[] = {
    {"built-in f: a repeated root and a root missed in a line's bracket",
     {"4", "7", "0,5", "0,0001", "0,1"}},
    {"built-in f across its pole at 0", {"-1", "7", "0,3", "0,0001", "0,3"}},
    {"sin(x): lines whose secants leave the interval",
     {"--equation", "sin(x)=0", "-10", "10", "0,5", "0,0001", "1"}},
    {"a pole: 1/(x-1)", {"--equation", "1/(x-1)=0", "0", "2,05", "0,3", "0,0001", "0,3"}},
    {"tg(x): poles the proof pins", {"--equation", "tg(x)=0", "0", "7", "0,7", "0,0001", "1"}},
    {"a double root: (x-1)^2, no sign change",
     {"--equation", "(x-1)^2=0", "0", "3", "0,1", "0,0001", "0,5"}},
    {"a double root beside a simple one",
     {"--equation", "(x-1)^2*(x-3)=0", "0", "4", "0,3", "0,0000001", "1"}},
    {"a triple root the secants stop short of",
     {"--equation", "(x-1)^3=0", "0", "3", "0,3", "0,0000001", "0,5"}},
    {"Newton's method at a triple root",
     {"--method", "newton", "--equation", "(x-1)^3=0", "0", "3", "0,3", "0,0000001", "0,5"}},
    {"bisection at a triple root",
     {"--method", "bisection", "--equation", "(x-1)^3=0", "0", "3", "0,3", "0,0000001", "0,5"}},
    {"not converging: sin(1/x)",
     {"--equation", "sin(1/x)=0", "0,01", "1", "0,01", "0,0001", "0,1"}},
    {"no roots: x^2+1", {"--equation", "x^2+1=0", "-2", "2", "0,1", "0,0001", "1"}},
    {"the proof refutes the no-roots line: x^3-x on scan points",
     {"--equation", "x^3-x=0", "-2", "2", "0,5", "0,0001", "1"}},
    {"one simple root on a scan point", {"--equation", "x=0", "-1", "1", "0,5", "0,0001", "1"}},
    {"a fault in the refinement: ln(x)-1",
     {"--equation", "ln(x)-1=0", "0,1", "30", "3", "0,0001", "5"}},
    {"the combined method",
     {"--method", "combined", "--equation", "x^3-2x-5=0", "-10", "10", "1", "0,0001", "1"}},
    {"fixed-point iteration",
     {"--method", "iteration", "--equation", "e^x=3x", "0", "2", "0,3", "0,0001", "1"}},
    {"the secants from X and X'",
     {"--method", "secant_bracket", "--equation", "sin(x)=0", "-10", "10", "0,5", "0,0001", "1"}},
    {"false position",
     {"--method", "chords", "--equation", "atan(x)=0", "-20", "21", "3", "0,0001", "5"}},
    {"Brent's method across a pole",
     {"--method", "brent", "--equation", "1/(x-1)=0", "0", "2,05", "0,3", "0,0001", "0,3"}},
    {"a bad interval", {"7", "1", "0,1", "0,0001", "0,1"}},
};

// Compares the two runs with each other, so no expected text is kept for the cases above: a new
// one needs only a name and arguments, provided its Russian run writes some Cyrillic text.
TEST(CliExplainLanguage, EnglishHasNoRussianWordAndTheSameNumbersLineByLine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ProcessResult russian = Cli(c.args, kRussian);
    const ProcessResult english = Cli(c.args, kEnglish);
    // Comparing with the Russian status instead of a fixed one lets cases that end in a message,
    // such as the interval from 7 to 1, share this loop.
    EXPECT_EQ(english.status, russian.status);
    EXPECT_FALSE(testkit::HasCyrillic(english.out)) << english.out;
    EXPECT_FALSE(testkit::HasCyrillic(english.err)) << english.err;
    // The Russian run is Russian: the comparison below compares two languages.
    EXPECT_TRUE(testkit::HasCyrillic(russian.out + russian.err));
    const std::vector<std::string> ru = Lines(russian.out), en = Lines(english.out);
    // An ASSERT, because en[n] below is indexed up to the Russian count. It ends the whole test,
    // so the cases after a mismatch are not run.
    ASSERT_EQ(en.size(), ru.size()) << english.out;
    // NumbersIn sorts within one line, so a translation may reorder a sentence but may not move a
    // value to another line.
    for (std::size_t n = 0; n < ru.size(); ++n)
      EXPECT_EQ(testkit::NumbersIn(en[n]), testkit::NumbersIn(ru[n])) << ru[n] << "\n" << en[n];
    EXPECT_EQ(testkit::NumbersIn(english.err), testkit::NumbersIn(russian.err));
  }
}

// The explanation's Russian sentences, each kind once, as the program has always written
// them; the C locale writes the same.
TEST(CliExplainLanguage, RussianExplanationUnchanged) {
  // The first case scans in steps of 0,5; the bracket from 5 to 5,5 holds the root 5,1605593162,
  // but its secants end at the first root, so that one is missed. For x^3-x the steps land exactly
  // on -1, 0 and 1, so no sign change is seen. At the triple root Newton's step is a third of the
  // error and leaves two thirds of it: from 0,2 away, 0,2*(2/3)^35 = 1,37e-07 is left after a step
  // of 6,9e-08, already below the tolerance 1e-07.
  const struct {
    Args args;
    const char* explanation;  // after the report lines and the blank line
  } cases[] = {
      {{"4", "7", "0,5", "0,0001", "0,1"},
       "Строка 1: корень. Смена знака между 4,5000000 и 5,0000000; за 6 итераций секущие "
       "сошлись к доказанному корню 4,5952967165, расстояние 3,83e-08.\n"
       "Строка 2: другой корень. Смена знака между 5,0000000 и 5,5000000, но за 5 итераций "
       "секущие ушли к доказанному корню 4,5952967165 вне этого отрезка; этот корень уже дан в "
       "строке 1.\n"
       "Строка 3: корень. Смена знака между 6,0000000 и 6,5000000; за 4 итерации секущие "
       "сошлись к доказанному корню 6,1320009031, расстояние 1,21e-07.\n"
       "Пропущен корень 5,1605593162: он лежит на отрезке смены знака строки 2, но её секущие "
       "ушли к другому значению.\n"
       "Доказано корней на [4,0000000; 7,0000000]: 3.\n"},
      {{"--equation", "1/(x-1)=0", "0", "2,05", "0,3", "0,0001", "0,3"},
       "Строка 1: полюс. Между 0,9000000 и 1,2000000 лежит полюс x = 1,0000000000: знак f "
       "меняется скачком, а не в корне.\n"
       "На [0,999999999999999; 1,000000000000001] лежит полюс x = 1,0000000000: f там не "
       "ограничена.\n"
       "Доказано корней на [0,0000000; 2,0500000]: 0.\n"},
      {{"--method", "newton", "--equation", "(x-1)^3=0", "0", "3", "0,3", "0,0000001", "0,5"},
       "Строка 1: не корень. Шаг метода касательных стал меньше погрешности за 35 итераций, но "
       "до доказанного корня 1,0000000000 кратности 3 осталось 1,37e-07: у кратного корня "
       "метод касательных сходится лишь линейно, и шаг становится меньше погрешности, когда "
       "ошибка ещё намного больше её.\n"
       "Пропущен корень 1,0000000000 (кратность 3): он лежит на отрезке смены знака строки 1, "
       "но метод касательных остановился, не дойдя до него.\n"
       "Доказано корней на [0,0000000; 3,0000000]: 1.\n"},
      {{"--equation", "x^3-x=0", "-2", "2", "0,5", "0,0001", "1"},
       "Пропущен корень -1,0000000000: в точке поиска -1,0000000 f = 0, и знак f не меняется "
       "ни с одной из соседних точек; другой шаг поиска его найдёт.\n"
       "Пропущен корень 0,0000000000: в точке поиска 0,0000000 f = 0, и знак f не меняется ни "
       "с одной из соседних точек; другой шаг поиска его найдёт.\n"
       "Пропущен корень 1,0000000000: в точке поиска 1,0000000 f = 0, и знак f не меняется ни "
       "с одной из соседних точек; другой шаг поиска его найдёт.\n"
       "Доказано корней на [-2,0000000; 2,0000000]: 3.\n"
       "Строка отчёта «На заданном интервале простых корней нет» здесь неверна: доказаны "
       "простые корни -1,0000000000, 0,0000000000 и 1,0000000000. Каждый лежит точно в точке "
       "поиска, где f = 0, поэтому поиск не увидел смены знака.\n"},
      {{"--equation", "ln(x)-1=0", "0,1", "30", "3", "0,0001", "5"},
       "Уточнение 1: сбой. Смена знака между 0,1000000 и 3,1000000; после 2 итераций уточнение "
       "прервано ошибкой «Invalid floating point operation».\n"
       "Пропущен корень 2,7182818285: он лежит на отрезке смены знака уточнения 1, прерванного "
       "сбоем.\n"
       "Доказано корней на [0,1000000; 3,1000000]: 1.\n"},
  };
  for (const auto& c : cases) {
    Args args = c.args;
    // Only --explain is passed, unlike in Cli above: AfterTheReport returns everything up to the
    // end of the output, so a further section after the explanation would fail the comparison.
    args.insert(args.begin(), {"--separator", ",", "--explain"});
    // LANG=C names neither Russian nor UTF-8, yet it has to give the same bytes as the Russian
    // locale.
    for (const auto& environment : {kRussian, std::vector<std::string>{"LANG=C"}}) {
      const ProcessResult run = RunProcess(ROOTSCAN_CLI_PATH, args, environment);
      EXPECT_EQ(AfterTheReport(run.out), c.explanation) << environment.front();
    }
  }
}

}  // namespace
}  // namespace rootscan
