#include "solver/bracket_text.h"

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

}  // namespace
}  // namespace rootscan
