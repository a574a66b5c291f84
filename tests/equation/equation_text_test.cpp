// The notation: a table of texts with the value they give at a point, computed here in
// plain extended arithmetic by the order of operations the notation promises, and a table
// of wrong texts with their message and position.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "equation/equation.h"

namespace rootscan {
namespace {

// Feeds texts to Equation::Parse and checks what comes back: exact values at a point, refusals
// with message and position, equal trees for pasted and plain spellings, and the faults that Value
// raises. The tables share one pattern, in which a row struct feeds a TEST_P body through
// INSTANTIATE_TEST_SUITE_P, and the rows do not depend on each other. Plain tests after them cover
// the size limits, the decimal separator, recognition of the built-in equation and the displayed
// text. Parsing mostly uses the comma as separator, so that many rows write 1,5 where the C++ side
// has 1.5L.
struct Reading {
  std::string text;
  Extended x;
  // Repeats the operations of the text in the order the parser should give them. Another grouping
  // may be equal on paper and still round differently.
  std::function<Extended(Extended)> expected;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// Reading. Without it a failing row would be printed as raw bytes.
void PrintTo(const Reading& r, std::ostream* os) {
  *os << r.text;
}

class Notation : public ::testing::TestWithParam<Reading> {};

TEST_P(Notation, GivesTheValueOfItsOperationsInOrder) {
  const Reading& r = GetParam();
  const Equation equation = Equation::Parse(r.text, ',');
  const Extended value = equation.Value(r.x);
  const Extended expected = r.expected(r.x);
  // There is no tolerance: the parsed tree must round at the same steps as the lambda. A product
  // taken in another order can already fail here by one unit in the last place.
  EXPECT_EQ(value, expected) << r.text;
}

// The L suffix matters: a plain literal would be rounded to double first, and the rows that use e
// or pi would miss the exact comparison.
constexpr Extended kE = 2.718281828459045235360287471352662498L;
constexpr Extended kPi = 3.141592653589793238462643383279502884L;

// The rows pin down the ambiguous readings. Powers group from the right, so 2^3^2 is 2^9 = 512 and
// not 8^2 = 64. Implied multiplication binds no tighter than division: 1/2x at 0.7 is 0.5 * 0.7 =
// 0.35, not 1/1.4. An e after a number is an exponent only when digits follow, with or without a
// sign: 2e3 is 2000, 2e-3 is 0.002, but 2e-x is 2·e - x. Small natural powers are repeated
// products, while x^0,5 and x^-2 go through pow.
INSTANTIATE_TEST_SUITE_P(
    Texts, Notation,
    ::testing::Values(
        Reading{"x^3-2x-5=0", 2.5L, [](Extended x) { return ((x * x) * x - 2 * x) - 5; }},
        Reading{"e^x=3x", 0.5L, [](Extended x) { return std::exp(x) - 3 * x; }},
        Reading{"tg(x)=x", 1.25L, [](Extended x) { return std::tan(x) - x; }},
        Reading{"tan(x) = x", 1.25L, [](Extended x) { return std::tan(x) - x; }},
        Reading{"-x^2", 3, [](Extended x) { return -(x * x); }},
        Reading{"2^3^2", 0, [](Extended) { return std::pow(2.0L, 9.0L); }},
        Reading{"2e3", 0, [](Extended) { return 2000.0L; }},
        Reading{"2e", 0, [](Extended) { return 2 * kE; }},
        Reading{"2ex", 1.5L, [](Extended x) { return (2 * kE) * x; }},
        Reading{"2e-3", 0, [](Extended) { return 2e-3L; }},
        Reading{"2e-x", 0.25L, [](Extended x) { return 2 * kE - x; }},
        Reading{"1,5E-3x", 4, [](Extended x) { return 1.5e-3L * x; }},
        Reading{"1.5x", 4, [](Extended x) { return 1.5L * x; }},
        Reading{"3sin(x)", 0.7L, [](Extended x) { return 3 * std::sin(x); }},
        Reading{"2(x+1)", 0.7L, [](Extended x) { return 2 * (x + 1); }},
        Reading{"x(x-1)", 0.7L, [](Extended x) { return x * (x - 1); }},
        Reading{"1/2x", 0.7L, [](Extended x) { return (1.0L / 2) * x; }},
        Reading{"sin^3(x)", 0.7L,
                [](Extended x) { return (std::sin(x) * std::sin(x)) * std::sin(x); }},
        Reading{"x^4", 1.1L, [](Extended x) { return ((x * x) * x) * x; }},
        Reading{"x^0,5", 2, [](Extended x) { return std::pow(x, 0.5L); }},
        Reading{"x^-2", 3, [](Extended x) { return std::pow(x, -2.0L); }},
        Reading{"pi x - π", 2, [](Extended x) { return kPi * x - kPi; }},
        Reading{"exp(x)-e^x", 1.3L, [](Extended x) { return std::exp(x) - std::exp(x); }},
        Reading{"ctg(x)+cot(x)", 0.4L,
                [](Extended x) { return 1 / std::tan(x) + 1 / std::tan(x); }},
        Reading{
            "arcsin(x)+asin(x)-arccos(x)*acos(x)", 0.3L,
            [](Extended x) { return std::asin(x) + std::asin(x) - std::acos(x) * std::acos(x); }},
        Reading{
            "arctg(x)-atan(x)+sh(x)*sinh(x)", 0.3L,
            [](Extended x) { return std::atan(x) - std::atan(x) + std::sinh(x) * std::sinh(x); }},
        Reading{"arcctg(x)-arccot(x)", 0.3L, [](Extended) { return Extended{0}; }},
        Reading{
            "ch(x)/cosh(x)-th(x)+tanh(x)", 0.3L,
            [](Extended x) { return std::cosh(x) / std::cosh(x) - std::tanh(x) + std::tanh(x); }},
        Reading{"ln(x)+lg(x)+sqrt(x)+abs(-x)", 0.3L,
                [](Extended x) { return ((std::log(x) + std::log10(x)) + std::sqrt(x)) + x; }},
        Reading{"  x  +  1  =  2  x ", 5, [](Extended x) { return (x + 1) - 2 * x; }},
        Reading{"+x", 5, [](Extended x) { return x; }},
        Reading{"x*-2", 5, [](Extended x) { return x * -2; }},
        Reading{"((((x))))", 5, [](Extended x) { return x; }},
        Reading{"exp^2(x)", 1.3L, [](Extended x) { return std::exp(x) * std::exp(x); }},
        Reading{"exp^3(x)-2", 0.4L,
                [](Extended x) { return (std::exp(x) * std::exp(x)) * std::exp(x) - 2; }},
        Reading{"exp^1(x)", 1.3L, [](Extended x) { return std::exp(x); }},
        Reading{"2exp^2(-x)", 0.9L, [](Extended x) { return 2 * (std::exp(-x) * std::exp(-x)); }}),
    [](const auto& info) { return "text_" + std::to_string(info.index); });

struct Wrong {
  std::string text;
  std::string message;
  // Counted from 0 and in characters, while the message shows it counted from 1. In πy the unknown
  // y has position 1 and is reported as 2, although π takes two bytes.
  std::size_t position;
};

void PrintTo(const Wrong& w, std::ostream* os) {
  *os << w.text;
}

class WrongText : public ::testing::TestWithParam<Wrong> {};

TEST_P(WrongText, NamesItsReasonAndPosition) {
  const Wrong& w = GetParam();
  try {
    Equation::Parse(w.text, ',');
    // Reached only if Parse accepts the text. ADD_FAILURE records the failure and goes on, so it
    // does not end up in the handler below.
    ADD_FAILURE() << "no error for " << w.text;
  } catch (const EquationTextError& e) {
    EXPECT_EQ(e.message(), w.message);
    EXPECT_EQ(e.Position(), w.position);
  }
}

// The position is where the reader got stuck, or where the offending piece begins. For sin(x the
// missing parenthesis is noticed at the end, index 5, shown as 6; for 1,2,3x the whole number is
// quoted from index 0. One sign after an operator is allowed, as x*-2 shows above, so x+--2 fails
// at its second minus, index 3. The limits point at the first character too many: index 1000 of
// 1001 letters, index 100 of 101 opening parentheses.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrongText,
    ::testing::Values(
        Wrong{"", "Уравнение не задано (позиция 1)", 0},
        Wrong{"   ", "Уравнение не задано (позиция 1)", 0},
        Wrong{"x+foo(x)", "Неизвестное имя «foo» (позиция 3)", 2},
        Wrong{"πy", "Неизвестное имя «y» (позиция 2)", 1},
        Wrong{"2xq", "Неизвестное имя «q» (позиция 3)", 2},
        Wrong{"sin(x", "Не хватает закрывающей скобки (позиция 6)", 5},
        Wrong{"(x+1))", "Лишняя закрывающая скобка (позиция 6)", 5},
        Wrong{")x", "Лишняя закрывающая скобка (позиция 1)", 0},
        Wrong{"x*/2", "Два знака операций подряд (позиция 3)", 2},
        Wrong{"x+--2", "Два знака операций подряд (позиция 4)", 3},
        Wrong{"x+", "Пропущено число или выражение (позиция 3)", 2},
        Wrong{"()", "Пропущено число или выражение (позиция 2)", 1},
        Wrong{"x 2", "Пропущен знак операции (позиция 3)", 2},
        Wrong{"1,2,3x", "Неправильно записано число «1,2,3» (позиция 1)", 0},
        Wrong{"1,x", "Неправильно записано число «1,» (позиция 1)", 0},
        Wrong{"1E99999", "Число «1E99999» вне диапазона (позиция 1)", 0},
        Wrong{"x=1=2", "Второй знак «=» (позиция 4)", 3},
        Wrong{"x==1", "Второй знак «=» (позиция 3)", 2},
        Wrong{"sin^x(x)", "Степень функции должна быть натуральным числом от 1 до 64 (позиция 5)",
              4},
        Wrong{"sin^1,5(x)", "Степень функции должна быть натуральным числом от 1 до 64 (позиция 5)",
              4},
        Wrong{"sin^0(x)", "Степень функции должна быть натуральным числом от 1 до 64 (позиция 5)",
              4},
        Wrong{"sin x", "После имени функции нужна скобка «(» (позиция 5)", 4},
        Wrong{"x#1", "Недопустимый символ «#» (позиция 2)", 1},
        Wrong{"x+ж", "Недопустимый символ «ж» (позиция 3)", 2},
        Wrong{"exp^0(x)", "Степень функции должна быть натуральным числом от 1 до 64 (позиция 5)",
              4},
        Wrong{"exp^x(x)", "Степень функции должна быть натуральным числом от 1 до 64 (позиция 5)",
              4},
        Wrong{"exp^2 x", "После имени функции нужна скобка «(» (позиция 7)", 6},
        Wrong{"x\u207b\u00b9", "Недопустимый символ «\u207b» (позиция 2)", 1},  // x⁻¹
        Wrong{"x+²", "Два знака операций подряд (позиция 3)", 2},
        Wrong{"²x", "Пропущено число или выражение (позиция 1)", 0},
        Wrong{"√x", "После имени функции нужна скобка «(» (позиция 2)", 1},
        Wrong{"sin⁰(x)", "Степень функции должна быть натуральным числом от 1 до 64 (позиция 4)",
              3},
        Wrong{"x²\u2212y", "Неизвестное имя «y» (позиция 4)", 3},
        Wrong{"x+\u2212\u22122", "Два знака операций подряд (позиция 4)", 3},
        Wrong{"x××2", "Два знака операций подряд (позиция 3)", 2},
        Wrong{std::string(1001, 'x'), "Уравнение длиннее 1000 символов (позиция 1001)", 1000},
        Wrong{std::string(101, '(') + "x" + std::string(101, ')'),
              "Скобки вложены глубже 100 раз (позиция 101)", 100}),
    [](const auto& info) { return "wrong_" + std::to_string(info.index); });

// A text pasted from a task sheet reads as the same text typed with the plain signs: the
// same tree, the same value, while Text() keeps what was pasted.
struct Pasted {
  std::string pasted;
  std::string plain;
};

void PrintTo(const Pasted& p, std::ostream* os) {
  *os << p.pasted;
}

class PastedText : public ::testing::TestWithParam<Pasted> {};

TEST_P(PastedText, ReadsAsThePlainSigns) {
  const Pasted& p = GetParam();
  const Equation pasted = Equation::Parse(p.pasted, ',');
  const Equation plain = Equation::Parse(p.plain, ',');
  // Equal values alone would not be enough, since different trees can agree at a few points; the
  // tree comparison comes first and the values confirm it.
  EXPECT_TRUE(pasted == plain) << p.pasted << " against " << p.plain;
  // The points are positive because some rows take √(x) or divide by x³, which would fault at zero
  // or below.
  for (const Extended x : {0.35L, 1.7L, 2.25L})
    EXPECT_EQ(pasted.Value(x), plain.Value(x)) << p.pasted << " at " << static_cast<double>(x);
  // Replacing the pasted signs must not leak into the stored text.
  EXPECT_EQ(pasted.Text(), p.pasted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedText,
    ::testing::Values(Pasted{"x²\u22122", "x^2-2"},                // − minus sign
                      Pasted{"x\u20101", "x-1"},                   // ‐ hyphen
                      Pasted{"x\u20111", "x-1"},                   // ‑ non-breaking hyphen
                      Pasted{"x\u20121", "x-1"},                   // ‒ figure dash
                      Pasted{"x \u2013 1", "x-1"},                 // – en dash
                      Pasted{"x \u2014 1", "x-1"},                 // — em dash
                      Pasted{"\u2212x³", "-x^3"},                  // a leading sign
                      Pasted{"2×x\u22c5x·x\u2219x", "2*x*x*x*x"},  // × ⋅ · ∙
                      Pasted{"x³ \u2212 2x \u2212 5 = 0", "x^3-2x-5=0"},
                      Pasted{"x⁰+x¹+x²+x³+x⁴+x⁵+x⁶+x⁷+x⁸+x⁹",
                             "x^0+x^1+x^2+x^3+x^4+x^5+x^6+x^7+x^8+x^9"},
                      Pasted{"x¹⁰\u2212x⁶⁴+x⁶⁵", "x^10-x^64+x^65"},  // beyond 64: pow
                      Pasted{"sin²(x)+cos³(x)", "sin^2(x)+cos^3(x)"},
                      Pasted{"e^x/x³\u2212sin³(x)\u22122=0", "e^x/x^3-sin^3(x)-2=0"},
                      Pasted{"(x+1)²", "(x+1)^2"}, Pasted{"2x²", "2x^2"},
                      Pasted{"\u2212x²", "-x^2"},  // the sign binds looser than the power
                      Pasted{"e²", "e^2"}, Pasted{"√(x)\u2212√(2x+1)", "sqrt(x)-sqrt(2x+1)"},
                      Pasted{"3√(x)", "3sqrt(x)"}, Pasted{"√²(x)", "sqrt^2(x)"},
                      Pasted{"x\u00a0+\u2009x\u202f=\u00a01", "x+x=1"},  // pasted blanks
                      Pasted{"exp²(x)", "exp^2(x)"}, Pasted{"exp^2(x)", "(e^x)^2"},
                      // The minus of an exponent: 1,5·10^-3, not 1,5e - 3.
                      Pasted{"1,5E\u22123x", "1,5E-3x"}, Pasted{"x\u22122e\u20134", "x-2e-4"},
                      Pasted{"x\u00d71e\u20142", "x*1e-2"}),
    [](const auto& info) { return "pasted_" + std::to_string(info.index); });

TEST(Notation, TakesTheLongestTextAndTheDeepestNestingAllowed) {
  std::string longest = "x";
  // The length goes 1, 3, 5 and so on up to 999 characters, which hold 500 x's; at x = 1 the sum
  // is therefore 500.
  while (longest.size() < 999)
    longest += "+x";
  EXPECT_EQ(Equation::Parse(longest, ',').Value(1), 500);
  // One level less than the 101 parentheses refused in the WrongText table.
  const std::string deepest = std::string(100, '(') + "x" + std::string(100, ')');
  EXPECT_EQ(Equation::Parse(deepest, ',').Value(3), 3);
}

// The limit counts characters, not the bytes of their UTF-8: a thousand of x, ×, π, − and
// ² (most of them two bytes long) are taken and read as the plain signs; one more is
// refused.
TEST(Notation, CountsTheLimitInCharactersOfAnyScript) {
  std::string pasted = "x×π";
  // Each round adds two characters but five bytes, three for the minus and two for π.
  for (int n = 0; n < 498; ++n)
    pasted += "\u2212π";
  pasted += "²";  // 3 + 2 * 498 + 1 = 1000 characters
  // The text is 5 + 498 * 5 + 2 = 2497 bytes long, so a limit that counted bytes would refuse it.
  // The assertion keeps the test from passing on a text too short to tell the two apart.
  ASSERT_GT(pasted.size(), 2000u);
  const Equation taken = Equation::Parse(pasted, ',');
  EXPECT_EQ(taken.Text(), pasted);
  // x·π − π − ... − π·π, one rounding per operation from the left.
  const Extended x = 1.75L;
  Extended expected = x * kPi;
  // There are 498 subtractions, but the last π carries the ², so 497 plain ones come first.
  // Subtracting 497 * kPi in one step would round differently and break the exact comparison.
  for (int n = 0; n < 497; ++n)
    expected -= kPi;
  expected -= kPi * kPi;
  EXPECT_EQ(taken.Value(x), expected);
  try {
    // The added minus also leaves an operand missing at the end, yet the length is what must be
    // reported.
    Equation::Parse(pasted + "\u2212", ',');
    ADD_FAILURE() << "1001 characters taken";
  } catch (const EquationTextError& e) {
    EXPECT_EQ(e.message(), "Уравнение длиннее 1000 символов (позиция 1001)");
    EXPECT_EQ(e.Position(), 1000u);
  }
}

TEST(Notation, ReadsTheSeparatorItIsGivenAndThePoint) {
  // At x = 0 only the constant is left, and 1.25 is exact in binary, so the comparison tests the
  // reading of the number alone.
  EXPECT_EQ(Equation::Parse("x-1,25", ',').Value(0), -1.25L);
  EXPECT_EQ(Equation::Parse("x-1.25", ',').Value(0), -1.25L);
  EXPECT_EQ(Equation::Parse("x-1.25", '.').Value(0), -1.25L);
  // The point is accepted under either setting, the comma only when it is the given separator.
  EXPECT_THROW(Equation::Parse("x-1,25", '.'), EquationTextError);
}

TEST(Notation, KnowsTheBuiltInEquationHoweverItIsTyped) {
  EXPECT_TRUE(Equation::BuiltIn().IsBuiltIn());
  EXPECT_EQ(Equation::BuiltIn().Text(), "e^x/x^3-sin^3(x)-2=0");
  // Blanks and redundant parentheses leave no trace in the tree. A right side of zero, even
  // written 0,0, must not become a subtraction, because the text ending in -2-0 below counts as
  // another equation.
  for (const char* text : {"e^x/x^3-sin^3(x)-2", " e ^ x / x ^ 3 - sin ^ 3 ( x ) - 2 = 0",
                           "(e^x)/(x^3)-(sin^3(x))-2=0,0"}) {
    const Equation typed = Equation::Parse(text, ',');
    EXPECT_TRUE(typed.IsBuiltIn()) << text;
    EXPECT_TRUE(typed == Equation::BuiltIn()) << text;
  }
  // Recognition goes by structure, not by value: the last two texts equal the built-in f
  // mathematically and are still not taken for it.
  for (const char* text : {"e^x/x^3-sin^3(x)-3", "e^x/x^3-sin^3(x)-2-0", "exp(x)/x^3-sin(x)^3-2"})
    EXPECT_FALSE(Equation::Parse(text, ',').IsBuiltIn()) << text;
}

// Only the built-in f is known to have a pole before anything is certified; a typed one
// with a pole (1/x) leaves it to the certification to find.
TEST(Notation, KnowsThePolesOfTheBuiltInEquationOnly) {
  EXPECT_EQ(Equation::BuiltIn().KnownPoles(), std::vector<Extended>{0});
  // A typed text gets the pole as soon as it is recognised as the built-in equation; it need not
  // come from BuiltIn().
  EXPECT_EQ(Equation::Parse(" e ^ x / x ^ 3 - sin ^ 3 ( x ) - 2", ',').KnownPoles(),
            std::vector<Extended>{0});
  for (const char* text : {"1/x", "e^x/x^3-sin^3(x)-3", "x^3-2x-5"})
    EXPECT_TRUE(Equation::Parse(text, ',').KnownPoles().empty()) << text;
}

TEST(Notation, ShowsTheTextWithItsRightSide) {
  // The right side is added only where the text has none; e^x=3x already has one and stays as
  // typed.
  EXPECT_EQ(Equation::Parse("x^3-2x-5", ',').DisplayText(), "x^3-2x-5=0");
  EXPECT_EQ(Equation::Parse("e^x=3x", ',').DisplayText(), "e^x=3x");
  EXPECT_EQ(Equation::Parse("e^x=3x", ',').Text(), "e^x=3x");
}

struct Fault {
  std::string text;
  Extended x;
  // Unlike the message of a refused text, this one carries no position: the text is valid and the
  // fault belongs to the point x.
  std::string message;
};

class Faults : public ::testing::TestWithParam<Fault> {};

TEST_P(Faults, AreThoseOfTheArithmeticUnit) {
  const Fault& f = GetParam();
  // Parsing stays outside the try block, so a fault caught below can only come from Value.
  const Equation equation = Equation::Parse(f.text, ',');
  try {
    // Value has to throw here; returning an infinity or a NaN would count as a failure.
    equation.Value(f.x);
    ADD_FAILURE() << "no fault for " << f.text;
  } catch (const EMathError& e) {
    EXPECT_EQ(e.message(), f.message) << f.text;
  }
}

const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

// The kind of fault depends on the operands, not just on the operation. At 0, 1/x is a division by
// zero but x/x is 0/0 and invalid; ln gives the first at 0 and the second at -1. The overflow rows
// lie well past the extended range, which ends near 1.2e4932: x^64 at 1e100 would be 1e6400, x^2,5
// at 1e3000 would be 1e7500, and e^12000 is about 1e5211.
INSTANTIATE_TEST_SUITE_P(
    Texts, Faults,
    ::testing::Values(Fault{"1/x", 0, kZeroDivide}, Fault{"ln(x)", 0, kZeroDivide},
                      Fault{"lg(x)", 0, kZeroDivide}, Fault{"ctg(x)", 0, kZeroDivide},
                      Fault{"x^-1,5", 0, kZeroDivide}, Fault{"x/x", 0, kInvalid},
                      Fault{"ln(x)", -1, kInvalid}, Fault{"sqrt(x)", -1, kInvalid},
                      Fault{"arcsin(x)", 1.5L, kInvalid}, Fault{"arccos(x)", -1.5L, kInvalid},
                      Fault{"x^0,5", -2, kInvalid}, Fault{"e^x", 12000, kOverflow},
                      Fault{"sh(x)", 12000, kOverflow}, Fault{"x^64", 1e100L, kOverflow},
                      Fault{"x^2,5", 1e3000L, kOverflow}),
    [](const auto& info) { return "fault_" + std::to_string(info.index); });

}  // namespace
}  // namespace rootscan
