/*
 * Tables of extended-precision values are turned into text and compared character by character
 * with the expected layout. The first table holds precision and decimals at seven, the next two
 * vary them per row, and the last number tests cover the separator and the extremes of the range.
 * Integer conversion is checked separately at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "solver/solver.h"

namespace rootscan {
namespace {

// Parses at run time straight to extended precision, so no value is first rounded to double. The
// text needs a point, whatever separator the output uses, and malformed text would give 0
// unnoticed, as the end pointer is dropped.
Extended Nearest(const char* decimal) {
  return std::strtold(decimal, nullptr);
}
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

struct Row {
  Extended value;
  std::string shown;
};

TEST(NumberToFixedText, ShowsRootsWithSevenDigitsAndSevenDecimals) {
  const Row rows[] = {
      {Nearest("4.12345678"), "4,1234570"},
      {Nearest("-4.12345678"), "-4,1234570"},
      {Nearest("12.3456789"), "12,3456800"},
      {Nearest("0.123456789"), "0,1234568"},
      {Nearest("0.0123456789"), "0,0123457"},
      {Nearest("1234567.89"), "1234568,0000000"},
      {Nearest("9999999.4"), "9999999,0000000"},
      {Nearest("9999999.99"), "1E7"},
      {Nearest("12345678.9"), "1,234568E7"},
      {Nearest("-12345678.9"), "-1,234568E7"},
      {Nearest("0.99999996"), "1,0000000"},
      {Nearest("0.00000005"), "0,0000001"},
      {Nearest("0.00000004"), "0,0000000"},
      {Nearest("-0.00000004"), "0,0000000"},
      {0.0L, "0,0000000"},
      {-0.0L, "0,0000000"},
      {std::numeric_limits<Extended>::denorm_min(), "0,0000000"},
      {-std::numeric_limits<Extended>::denorm_min(), "0,0000000"},
      {kInfinity, "INF"},
      {-kInfinity, "-INF"},
      {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
      {1e4000L, "1E4000"},
      {Nearest("4.5952970"), "4,5952970"},
  };
  for (const Row& row : rows) {
    const std::string shown = NumberToFixedText(row.value, 7, 7, ',');
    EXPECT_EQ(shown, row.shown) << static_cast<double>(row.value);
    // Sign, seven integer digits, separator and seven decimals make 16, reached by no row longer
    // than this.
    EXPECT_LE(shown.size(), 16u);
  }
}

struct Layout {
  Extended value;
  // Significant digits kept, and also the most integer digits the fixed form may hold.
  int precision;
  int decimals;
  std::string shown;
};

// Halves move away from zero, not to even, so 2.5 gives 3 and -2.5 gives -3. In 999.96 the carry
// adds an integer digit.
TEST(NumberToFixedText, RoundsHalfAwayFromZeroOnEighteenDigits) {
  const Layout rows[] = {
      {2.5L, 7, 0, "3"},
      {-2.5L, 7, 0, "-3"},
      {3.5L, 7, 0, "4"},
      {0.5L, 7, 0, "1"},
      {0.4L, 7, 0, "0"},
      {-0.4L, 7, 0, "0"},
      // 0.005 is stored a little above 0.005: judged on its 18 digits it is exactly half.
      {Nearest("0.005"), 7, 2, "0,01"},
      {Nearest("0.004"), 7, 2, "0,00"},
      {999.96L, 7, 1, "1000,0"},
  };
  for (const Layout& row : rows) {
    EXPECT_EQ(NumberToFixedText(row.value, row.precision, row.decimals, ','), row.shown)
        << static_cast<double>(row.value) << " P" << row.precision << " D" << row.decimals;
  }
}

// 123 has three integer digits, so precision 2 forces 1,2E2 while precision 3 leaves it plain.
TEST(NumberToFixedText, LaysOutByPrecisionAndDecimals) {
  const Layout rows[] = {
      {123456789012345678.0L, 18, 2, "123456789012345678,00"},
      {1e18L, 18, 0, "1E18"},
      {123, 2, 2, "1,2E2"},
      {123, 1, 2, "1,2E2"},  // precision below 2 counts as 2
      {123, 3, 0, "123"},
      {120, 3, 3, "120,000"},                   // integer places past the digits are zeros
      {1.25L, 50, 20, "1,250000000000000000"},  // precision and decimals capped at 18
      {0.000123L, 7, 9, "0,000123000"},
      {-0.000123L, 2, 5, "-0,00012"},
      {1e-20L, 18, 18, "0,000000000000000000"},
      {4.5L, 7, -3, "5"},  // decimals below 0 count as 0
  };
  for (const Layout& row : rows) {
    EXPECT_EQ(NumberToFixedText(row.value, row.precision, row.decimals, ','), row.shown)
        << static_cast<double>(row.value) << " P" << row.precision << " D" << row.decimals;
  }
}

// The separator must reach both the fixed and the scientific form.
TEST(NumberToFixedText, WritesTheGivenSeparator) {
  EXPECT_EQ(NumberToFixedText(Nearest("4.12345678"), 7, 7, '.'), "4.1234570");
  EXPECT_EQ(NumberToFixedText(Nearest("12345678.9"), 7, 7, '.'), "1.234568E7");
}

TEST(NumberToFixedText, ExtremesStayWithinTheLongestForm) {
  const Extended extremes[] = {
      std::numeric_limits<Extended>::max(), -std::numeric_limits<Extended>::max(),
      std::numeric_limits<Extended>::min(), -std::numeric_limits<Extended>::min()};
  for (const Extended value : extremes) {
    for (int precision = 2; precision <= 18; ++precision) {
      for (int decimals = 0; decimals <= 18; ++decimals) {
        // "-", 18 digits, separator and 18 decimals; the scientific form is shorter.
        EXPECT_LE(NumberToFixedText(value, precision, decimals, ',').size(), 38u);
      }
    }
  }
  // The largest value has 4933 integer digits, beyond any precision, so it is always scientific;
  // the smallest normal one rounds to zero even at 18 decimals.
  EXPECT_EQ(NumberToFixedText(std::numeric_limits<Extended>::max(), 2, 0, ','), "1,2E4932");
  EXPECT_EQ(NumberToFixedText(std::numeric_limits<Extended>::min(), 18, 18, ','),
            "0,000000000000000000");
}

// The minimum matters because its magnitude, 2147483648, does not fit in 32 signed bits, so plain
// negation would overflow.
TEST(IntegerToText, WritesPlainDecimalDigits) {
  const std::pair<std::int32_t, std::string> rows[] = {
      {1, "1"},
      {0, "0"},
      {-12, "-12"},
      {1000000, "1000000"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
  };
  for (const auto& [value, text] : rows)
    EXPECT_EQ(IntegerToText(value), text);
}

}  // namespace
}  // namespace rootscan
