#include "solver/certification/simplest_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace rootscan {
namespace {

// The number of significant bits of a finite x != 0.
int SignificantBits(Extended x) {
  int exponent = 0;
  Extended fraction = std::fabs(std::frexp(x, &exponent));
  int bits = 0;
  while (fraction != 0) {
    fraction = fraction * 2;
    fraction -= std::floor(fraction);
    ++bits;
  }
  return bits;
}

TEST(SimplestNumber, TheNumberWithFewestBitsOfTheInterval) {
  const struct {
    std::string name;
    Extended low, high, simplest;
  } cases[] = {
      {"1 around 1", 0.99999L, 1.00001L, 1},
      {"1,25 around 1,25", 1.2499L, 1.2501L, 1.25L},
      {"4 in [3, 5]", 3, 5, 4},
      {"6 in [5, 7]", 5, 7, 6},
      {"0 when the interval holds it", -3, 2, 0},
      {"0 at an end", 0, 5, 0},
      {"mirrored below 0", -1.2501L, -1.2499L, -1.25L},
      {"a single point", 0.1L, 0.1L, 0.1L},
      {"a power of two far out", 1000, 1500, 1024},
      {"far below 1", 0.3L, 0.35L, 0.3125L},
      {"one of two neighbours", 1, std::nextafter(Extended{1}, Extended{2}), 1},
  };
  for (const auto& c : cases) {
    const auto simplest = SimplestNumber(c.low, c.high);
    ASSERT_TRUE(simplest) << c.name;
    EXPECT_EQ(*simplest, c.simplest) << c.name;
  }
  EXPECT_FALSE(SimplestNumber(2, 1));
  EXPECT_FALSE(SimplestNumber(1, std::numeric_limits<Extended>::infinity()));
  EXPECT_FALSE(SimplestNumber(std::numeric_limits<Extended>::quiet_NaN(), 1));
}

// Against a search over the interval's numbers, power of two by power of two: every
// multiple of 2^k in it, from k = 10 down until there are more than 64 of them (a number
// with a finer last bit then has more bits than one of those), must have at least as many
// significant bits as the answer, which lies in the interval.
TEST(SimplestNumber, NoNumberOfTheIntervalHasFewerBits) {
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> start(-100, 100);
  std::uniform_int_distribution<int> widthExponent(-40, 3);
  for (int n = 0; n < 500; ++n) {
    const Extended low = start(random);
    const Extended high = low + std::ldexp(Extended{1.5L}, widthExponent(random));
    const auto simplest = SimplestNumber(low, high);
    ASSERT_TRUE(simplest);
    ASSERT_LE(low, *simplest);
    ASSERT_LE(*simplest, high);
    const int bits = *simplest == 0 ? 0 : SignificantBits(*simplest);
    for (int k = 10; k >= -80; --k) {
      const Extended unit = std::ldexp(Extended{1}, k);
      const Extended first = std::ceil(low / unit) * unit;
      if ((high - first) / unit > 64)
        break;
      for (Extended m = first; m <= high; m += unit)
        ASSERT_GE(m == 0 ? 0 : SignificantBits(m), bits) << static_cast<double>(m);
    }
  }
}

}  // namespace
}  // namespace rootscan
