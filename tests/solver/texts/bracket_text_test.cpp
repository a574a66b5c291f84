#include "solver/texts/bracket_text.h"

#include <gtest/gtest.h>

namespace rootscan {
namespace {

struct BracketCase {
  Extended low, high;
  std::string left, right;
};

TEST(BracketTexts, AddDecimalsOnlyUntilTheEndsDiffer) {
  const BracketCase cases[] = {
      {4.5L, 5.0L, "4,5000000", "5,0000000"},
      // A search step of 1E-11: the report's seven decimals would show one number twice.
      {6.13200090306L, 6.13200090307L, "6,13200090306", "6,13200090307"},
      {-1e-9L, 1e-9L, "-0,000000001", "0,000000001"},
      // Ends too close for 18 digits stay equal rather than growing without end.
      {1.0L, 1.0L + 0x1p-63L, "1,000000000000000000", "1,000000000000000000"},
  };
  for (const BracketCase& c : cases) {
    const auto [left, right] = BracketTexts(c.low, c.high, ',');
    EXPECT_EQ(left, c.left) << static_cast<double>(c.low);
    EXPECT_EQ(right, c.right) << static_cast<double>(c.high);
  }
}

// The scan point next to the pole at 0 is not 0: its text must not read as zero, while an
// end that is exactly 0 stays "0,0000000".
TEST(BracketTexts, AnEndNextToZeroIsNotWrittenAsZero) {
  const BracketCase cases[] = {
      {-0.1L, 0x1p-52L, "-0,1000000", "0,0000000000000002"},
      {-0x1p-40L, 0.25L, "-0,000000000001", "0,2500000"},
      {-0.5L, 5.1e-19L, "-0,5000000", "0,000000000000000001"},
      // Beyond eighteen decimals: the scientific form, seven digits at most.
      {-0.5L, 4.9e-19L, "-0,5000000", "4,9E-19"},
      {-0.1L, 6.7762635780344027125e-20L, "-0,1000000", "6,776264E-20"},
      {-1e-30L, 0.3L, "-1E-30", "0,3000000"},
      // Rounded up to ten: the exponent moves one place.
      {-0.25L, 9.9999999e-21L, "-0,2500000", "1E-20"},
      {-0.25L, 1.234567e-4000L, "-0,2500000", "1,234567E-4000"},
      {0, 0.5L, "0,0000000", "0,5000000"},
      {-0.5L, 0, "-0,5000000", "0,0000000"},
  };
  for (const BracketCase& c : cases) {
    const auto [left, right] = BracketTexts(c.low, c.high, ',');
    EXPECT_EQ(left, c.left) << static_cast<double>(c.low);
    EXPECT_EQ(right, c.right) << static_cast<double>(c.high);
  }
}

}  // namespace
}  // namespace rootscan
