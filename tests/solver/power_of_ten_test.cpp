#include "solver/power_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace rootscan {
namespace {

int PowerOfEntry(int index) {
  if (index < 32)
    return index;
  if (index < 47)
    return 32 * (index - 31);
  return 512 * (index - 46);
}

TEST(PowerOfTenTable, EachEntryIsTheNearestExtendedNumber) {
  // glibc's strtold rounds correctly, so it is the reference for every entry.
  for (int index = 0; index < kPowerOfTenTableSize; ++index) {
    const std::string text = "1e" + std::to_string(PowerOfEntry(index));
    EXPECT_EQ(PowerOfTenTableEntry(index), std::strtold(text.c_str(), nullptr)) << text;
  }
}

TEST(ScaleByPowerOfTen, MultipliesStepByStepAndSoMayMissTheNearestValue) {
  // 10^600 = 10^24 * 10^64 * 10^512, each product rounded: one unit in the last place below
  // the extended number nearest to 10^600.
  const Extended nearest = std::strtold("1e600", nullptr);
  EXPECT_EQ(ScaleByPowerOfTen(1, 600), std::nextafter(nearest, Extended{0}));
  // Within 10^27 a single exact factor is used, so the product is rounded once.
  EXPECT_EQ(ScaleByPowerOfTen(123, 27), std::strtold("123e27", nullptr));
  EXPECT_EQ(ScaleByPowerOfTen(123, -27), std::strtold("123e-27", nullptr));
}

TEST(ScaleByPowerOfTen, HandlesTheEndsOfTheRange) {
  EXPECT_EQ(ScaleByPowerOfTen(7, 0), 7);
  EXPECT_EQ(ScaleByPowerOfTen(1, -5120), 0);
  EXPECT_EQ(ScaleByPowerOfTen(1, -100000), 0);
  EXPECT_GT(ScaleByPowerOfTen(1, -4950), 0);  // a subnormal number, not zero
  EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(1, 4932)));
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(2, 4932)));
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1, 6000)));
  EXPECT_EQ(ScaleByPowerOfTen(0, 6000), 0);
}

}  // namespace
}  // namespace rootscan
