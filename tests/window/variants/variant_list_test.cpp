// A teacher's list of variants as it is typed or copied from a spreadsheet: the separators,
// the header, the optional method, and every line that is no variant, told with its number.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "testkit/text_language.h"
#include "window/variants/variant_list.h"

namespace rootscan {
namespace {

const Variant& VariantOf(const VariantLine& line) {
  if (const auto* problem = std::get_if<std::string>(&line.content))
    ADD_FAILURE() << "line " << line.number << ": " << *problem;
  static const Variant kNone;
  const auto* variant = std::get_if<Variant>(&line.content);
  return variant != nullptr ? *variant : kNone;
}

std::string ProblemOf(const VariantLine& line) {
  const auto* problem = std::get_if<std::string>(&line.content);
  return problem != nullptr ? *problem : "(a variant)";
}

struct ReadCase {
  std::string name;
  std::string text;
  int number;  // of the one line read
  std::string variant;
  std::string equation;  // as the window prints it
  std::array<std::string, 5> fields;
  MethodId method;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class VariantRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(VariantRead, GivesTheVariantOfItsLine) {
  const ReadCase& c = GetParam();
  const std::vector<VariantLine> lines = ReadVariantList(c.text, ',');
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].number, c.number);
  const Variant& variant = VariantOf(lines[0]);
  EXPECT_EQ(variant.name, c.variant);
  EXPECT_EQ(variant.equation.DisplayText(), c.equation);
  EXPECT_EQ(variant.fields, c.fields);
  EXPECT_EQ(MethodKey(variant.method), std::string(MethodKey(c.method)));
}

const std::array<std::string, 5> kFields = {"0", "2", "0,1", "1E-9", "0,05"};

INSTANTIATE_TEST_SUITE_P(
    Lists, VariantRead,
    ::testing::Values(
        ReadCase{"semicolons_with_blanks", "v1; e^x=3x ; 0;2; 0,1 ;1E-9;0,05; newton", 1, "v1",
                 "e^x=3x", kFields, MethodId::kNewton},
        ReadCase{"tabs_as_a_spreadsheet_copies_them", "v1\te^x=3x\t0\t2\t0,1\t1E-9\t0,05\tchords",
                 1, "v1", "e^x=3x", kFields, MethodId::kChords},
        // A tab beside a semicolon is a blank, not a field of its own.
        ReadCase{"semicolons_and_tabs", "v1;\te^x=3x;\t0;\t2;\t0,1;\t1E-9;\t0,05", 1, "v1",
                 "e^x=3x", kFields, MethodId::kSecant},
        ReadCase{"method_left_out", "v1;e^x=3x;0;2;0,1;1E-9;0,05", 1, "v1", "e^x=3x", kFields,
                 MethodId::kSecant},
        ReadCase{"method_empty", "v1;e^x=3x;0;2;0,1;1E-9;0,05;", 1, "v1", "e^x=3x", kFields,
                 MethodId::kSecant},
        ReadCase{"method_by_its_name_in_the_window", "v1;e^x=3x;0;2;0,1;1E-9;0,05;касательных", 1,
                 "v1", "e^x=3x", kFields, MethodId::kNewton},
        ReadCase{"method_by_a_name_with_a_prime", "v1;e^x=3x;0;2;0,1;1E-9;0,05;секущих (от X и X′)",
                 1, "v1", "e^x=3x", kFields, MethodId::kSecantBracket},
        ReadCase{"spreadsheet_row_with_empty_cells_at_its_end",
                 "v1\te^x=3x\t0\t2\t0,1\t1E-9\t0,05\t\t\t", 1, "v1", "e^x=3x", kFields,
                 MethodId::kSecant},
        ReadCase{"empty_equation_is_the_built_in_one", "v1;;0;2;0,1;1E-9;0,05", 1, "v1",
                 "e^x/x^3-sin^3(x)-2=0", kFields, MethodId::kSecant},
        ReadCase{"header_passed_over",
                 "имя;уравнение;A;B;шаг поиска;погрешность;шаг таблицы;метод\n"
                 "v1;e^x=3x;0;2;0,1;1E-9;0,05",
                 2, "v1", "e^x=3x", kFields, MethodId::kSecant},
        ReadCase{"english_header_in_tabs",
                 "name\tequation\tA\tB\tstep\ttolerance\ttable step\n"
                 "v1\te^x=3x\t0\t2\t0,1\t1E-9\t0,05",
                 2, "v1", "e^x=3x", kFields, MethodId::kSecant},
        // Lines are counted as an editor counts them: blank ones too, and CR LF is one end.
        ReadCase{"blank_lines_counted_crlf_and_a_byte_order_mark",
                 "\xEF\xBB\xBF\r\n  \r\nv1;e^x=3x;0;2;0,1;1E-9;0,05\r\n\r\n", 3, "v1", "e^x=3x",
                 kFields, MethodId::kSecant}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(VariantList, BuiltInTextIsTheBuiltInEquation) {
  const auto lines = ReadVariantList("v1;e^x/x^3-sin^3(x)-2=0;4;7;0,01;0,0001;0,1", ',');
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(VariantOf(lines[0]).equation.IsBuiltIn());
  EXPECT_TRUE(VariantOf(ReadVariantList("v1;;4;7;0,01;0,0001;0,1", ',')[0]).equation.IsBuiltIn());
}

// The numbers are read with the separator the window's fields read them with: under a
// locale with a decimal point, "0,1" is no number.
TEST(VariantList, NumbersReadWithTheWindowsSeparator) {
  EXPECT_TRUE(
      std::holds_alternative<Variant>(ReadVariantList("v1;x;0;2;0.1;1E-9;0.05", '.')[0].content));
  EXPECT_EQ(ProblemOf(ReadVariantList("v1;x;0;2;0,1;1E-9;0,05", '.')[0]),
            "шаг поиска: '0,1' is not a valid floating point value.");
}

struct ProblemCase {
  std::string name;
  std::string line;  // the list's third line, after a header and a good variant
  std::string problem;
  std::string english;  // the same under an English desktop
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
  *os << c.name;
}

class VariantProblem : public ::testing::TestWithParam<ProblemCase> {};

// The equation's own message, in the reader's language, after "equation: ".
const char kEquationProblem[] = "(the equation's message)";

// The line is told with its number and its reason; the lines around it stay variants.
TEST_P(VariantProblem, IsToldWithItsLineNumber) {
  const ProblemCase& c = GetParam();
  const std::string text =
      "имя;уравнение;A;B;шаг;погрешность;шаг таблицы\n"
      "v1;x^2-2;0;2;0,1;0,001;0,1\n" +
      c.line + "\nv3;x^2-3;0;2;0,1;0,001;0,1\n";
  const std::vector<VariantLine> lines = ReadVariantList(text, ',');
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(VariantOf(lines[0]).name, "v1");
  EXPECT_EQ(lines[1].number, 3);
  EXPECT_EQ(ProblemOf(lines[1]), c.problem);
  EXPECT_EQ(lines[2].number, 4);
  EXPECT_EQ(VariantOf(lines[2]).name, "v3");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VariantProblem,
    ::testing::Values(
        ProblemCase{"too_few_fields", "v2;x;0;2",
                    "полей 4, а нужно 7 или 8: имя; уравнение; A; B; шаг поиска; погрешность; "
                    "шаг таблицы; метод (его можно не давать)",
                    "4 fields, but 7 or 8 are needed: name; equation; A; B; search step; "
                    "tolerance; table step; method (may be left out)"},
        ProblemCase{"too_many_fields", "v2;x;0;2;0,1;0,001;0,1;newton;9",
                    "полей 9, а нужно 7 или 8: имя; уравнение; A; B; шаг поиска; погрешность; "
                    "шаг таблицы; метод (его можно не давать)",
                    "9 fields, but 7 or 8 are needed: name; equation; A; B; search step; "
                    "tolerance; table step; method (may be left out)"},
        ProblemCase{"bad_number", "v2;x;0;2;0,1;0.001;0,1",
                    "погрешность: '0.001' is not a valid floating point value.",
                    "tolerance: '0.001' is not a valid floating point value."},
        ProblemCase{"empty_number", "v2;x;0;;0,1;0,001;0,1",
                    "конец интервала: '' is not a valid floating point value.",
                    "end of the interval: '' is not a valid floating point value."},
        ProblemCase{"bad_equation", "v2;x^2-foo;0;2;0,1;0,001;0,1",
                    "уравнение: Неизвестное имя «foo» (позиция 5)", kEquationProblem},
        ProblemCase{"unknown_method", "v2;x;0;2;0,1;0,001;0,1;regula",
                    "неизвестный метод «regula»: нужен secant, secant_bracket, bisection, chords, "
                    "newton, combined, iteration или brent или его название в окне",
                    "unknown method “regula”: secant, secant_bracket, bisection, chords, newton, "
                    "combined, iteration or brent is needed, or its name in the window"},
        ProblemCase{"name_given_twice", "v1;x;0;2;0,1;0,001;0,1", "имя «v1» уже дано в строке 2",
                    "the name “v1” is already given in line 2"},
        ProblemCase{"name_with_a_path", "../x;x;0;2;0,1;0,001;0,1",
                    "имя «../x» не годится для файла: в нём есть «/»",
                    "the name “../x” cannot name a file: it holds “/”"},
        ProblemCase{"name_empty", " ;x;0;2;0,1;0,001;0,1", "нет имени варианта",
                    "the variant has no name"},
        ProblemCase{"name_of_the_answer_key", "answers;x;0;2;0,1;0,001;0,1",
                    "имя «answers» занято: так называются файлы ответов",
                    "the name “answers” is taken: the answer key's files are named so"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

// Under an English desktop each line is told in English, with the same numbers and names; the
// equation's own message follows its reason, as the equation tells it.
TEST_P(VariantProblem, IsToldInTheReadersLanguage) {
  const ProblemCase& c = GetParam();
  testkit::TextLanguage english("en_US.UTF-8");
  const std::string text =
      "name;equation;A;B;step;tolerance;table step\n"
      "v1;x^2-2;0;2;0,1;0,001;0,1\n" +
      c.line + "\n";
  const std::vector<VariantLine> lines = ReadVariantList(text, ',');
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].number, 3);
  if (c.english == kEquationProblem) {
    std::string reason;
    try {
      Equation::Parse("x^2-foo", ',');
    } catch (const std::exception& error) {
      reason = ErrorBoxText(error);
    }
    EXPECT_EQ(ProblemOf(lines[1]), "equation: " + reason);
  } else {
    EXPECT_EQ(ProblemOf(lines[1]), c.english);
    EXPECT_FALSE(testkit::HasCyrillic(ProblemOf(lines[1])));
  }
}

// No name that could put a file outside the folder, or over the answer key, is taken.
TEST(VariantList, NameThatIsNoPlainFileNameIsRefused) {
  for (const std::string& name :
       std::vector<std::string>{"", "../x", "a/b", "/etc/x", "a\\b", "..", "...", "a..b", ".",
                                "answers", std::string("a\x01") + "b", std::string(252, 'x')}) {
    EXPECT_TRUE(VariantNameProblem(name).has_value()) << name;
  }
  for (const std::string& name :
       std::vector<std::string>{"v1", "Иванов И. И.", ".x", "вариант 3 (а)", "a,\"b\"",
                                std::string(251, 'x'), std::string("answers2")})
    EXPECT_EQ(VariantNameProblem(name), std::nullopt) << name;
}

// A first line with a number in it is a variant, even a bad one: a typo there is told, not
// passed over as a header.
TEST(VariantList, FirstLineWithANumberIsAVariant) {
  const auto lines = ReadVariantList("v1;x;0;2;шаг;0,001;0,1\nv2;x;0;2;0,1;0,001;0,1", ',');
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_EQ(ProblemOf(lines[0]), "шаг поиска: 'шаг' is not a valid floating point value.");
  // Only the first line can be a header.
  const auto later = ReadVariantList("v1;x;0;2;0,1;0,001;0,1\nимя;ур;A;B;шаг;погр;табл", ',');
  ASSERT_EQ(later.size(), 2u);
  EXPECT_NE(ProblemOf(later[1]), "(a variant)");
}

TEST(VariantList, EmptyListHasNoLines) {
  EXPECT_TRUE(ReadVariantList("", ',').empty());
  EXPECT_TRUE(ReadVariantList("\n \n", ',').empty());
  EXPECT_TRUE(ReadVariantList("имя;уравнение;A;B;шаг;погрешность;шаг таблицы\n", ',').empty());
}

}  // namespace
}  // namespace rootscan
