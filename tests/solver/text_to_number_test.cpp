#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "solver/solver.h"

namespace rootscan {
namespace {

Extended Nearest(const char* decimal) {
  return std::strtold(decimal, nullptr);
}

struct Accepted {
  std::string text;
  char separator;
  Extended value;
};

TEST(TextToNumber, AcceptsTheNumberSyntax) {
  const Accepted cases[] = {
      {"4", ',', 4},
      {" 12 ", ',', 12},
      {"+3", ',', 3},
      {"-0,5", ',', -0.5L},
      {"00012", ',', 12},
      {"5,", ',', 5},
      {",5", ',', 0.5L},
      {",", ',', 0},
      {"+,", ',', 0},
      {"1,5E2", ',', 150},
      {"1e-2", ',', Nearest("0.01")},
      {"1E+2", ',', 100},
      {"5E", ',', 5},
      {"5E+", ',', 5},
      {"5E-", ',', 5},
      {",E5", ',', 0},
      {"0,01", ',', Nearest("0.01")},
      {"0,0001", ',', Nearest("0.0001")},
      {"0,1", ',', Nearest("0.1")},
      {"0.01", '.', Nearest("0.01")},
      {"-7.25e1", '.', -72.5L},
      {"12;5", ';', 12.5L},
      {"1E4932", ',', Nearest("1e4932")},
      {"18446744073709551615", ',', 18446744073709551615.0L},  // 2^64 - 1, gathered exactly
      // 10^600 is 10^24 * 10^64 * 10^512, each product rounded: one unit below the nearest.
      {"1E0600", ',', std::nextafter(Nearest("1e600"), Extended{0})},
      // A fraction too small for the table is zero, however long.
      {"0," + std::string(6000, '0') + "1", ',', 0},
      {"1E-4999", ',', 0},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(TextToNumber(c.text, c.separator), c.value) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
  for (const std::string text : {"-0", "-,", "-0,000", "-0E5"}) {
    const Extended value = TextToNumber(text, ',');
    EXPECT_EQ(value, 0) << text;
    EXPECT_TRUE(std::signbit(value)) << text;
  }
  EXPECT_FALSE(std::signbit(TextToNumber("0", ',')));
}

TEST(TextToNumber, UnderflowGivesSubnormalNumbers) {
  const Extended tiny = TextToNumber("1E-4940", ',');
  EXPECT_GT(tiny, 0);
  EXPECT_LT(tiny, std::numeric_limits<Extended>::min());
}

TEST(TextToNumber, RejectsEverythingElseQuotingTheWholeText) {
  const std::pair<std::string, char> rejected[] = {
      {"", ','},
      {"   ", ','},
      {"+", ','},
      {"-", ','},
      {"E5", ','},
      {"1.5", ','},
      {"1,2,3", ','},
      {"1 000", ','},
      {"- 5", ','},
      {"+-5", ','},
      {"1E5000", ','},
      // The exponent stops being read at 500, whatever its sign or the mantissa.
      {"1E-5000", ','},
      {"0E5000", ','},
      {"1E4999", ','},
      {"2E4932", ','},
      {"1E4999", ','},
      {"\t5", ','},
      {"5\t", ','},
      {"0,01", '.'},
      {"1,5", '.'},
      {"5x", ','},
      {"1E2E3", ','},
      {"1E++2", ','},
      {"--1", ','},
      {"1-", ','},
      {"5" + std::string(5000, '0'), ','},  // the gathered digits leave the range
      {"1E05000", ','},  // the exponent stops being read at 500: the last 0 is left over
  };
  for (const auto& [text, separator] : rejected) {
    try {
      TextToNumber(text, separator);
      ADD_FAILURE() << '"' << text << "\" accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
    }
  }
}

TEST(TextToNumber, RejectsAnEmbeddedNul) {
  // A field may hold any byte once pasted; a NUL is a character like any other here.
  try {
    TextToNumber(std::string("5\0", 2), ',');
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.message(), std::string("'5\0' is not a valid floating point value", 40));
  }
  EXPECT_THROW(TextToNumber(std::string("\0", 1), ','), EConvertError);
}

TEST(TextToNumber, RoundsOnceWhereTheDigitsAndPowerAreSmall) {
  // Gathered digits below 2^64 and a power within +-27 use one exact factor, so the result
  // is the nearest extended number: the C library's correctly rounded strtold agrees.
  std::mt19937_64 random(20261215);
  for (int n = 0; n < 20000; ++n) {
    const int digitCount = 1 + static_cast<int>(random() % 19);
    std::string digits;
    for (int d = 0; d < digitCount; ++d)
      digits += static_cast<char>('0' + random() % 10);
    const int pointAt = static_cast<int>(random() % (digitCount + 1));
    const int exponent = static_cast<int>(random() % 55) - 27 + (digitCount - pointAt);
    const std::string mantissa = digits.substr(0, pointAt) + "," + digits.substr(pointAt);
    const std::string text = mantissa + "E" + std::to_string(exponent);
    std::string cText = text;
    cText[pointAt] = '.';
    ASSERT_EQ(TextToNumber(text, ','), std::strtold(cText.c_str(), nullptr)) << text;
  }
}

}  // namespace
}  // namespace rootscan
