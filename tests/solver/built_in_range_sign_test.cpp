// The sign proof for whole ranges: never a sign that the extended evaluation contradicts
// at any point of the range, and a proof wherever the scan needs one to be fast.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "equation/built_in/built_in_sign.h"
#include "equation/built_in/built_in_value.h"

namespace rootscan {
namespace {

// Roots of f, from an independent evaluation to 30 digits.
constexpr Extended kRoots[] = {1.01912193641018818919L, 4.59529671652750974716L,
                               5.16055931622806720844L, 6.13200090306299059991L};

// Whether f's extended value at x has `sign`, without fault, and is safe to multiply by
// any other value of a proven range: neither zero nor beyond the range when squared.
::testing::AssertionResult ExtendedValueAgrees(Extended x, int sign) {
  Extended y = 0;
  try {
    y = EquationValue(x);
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << e.what();
  }
  if ((y > 0 ? 1 : -1) != sign || y == 0)
    return ::testing::AssertionFailure() << "value " << y;
  const Extended square = y * y;
  if (std::isinf(square) || square == 0)
    return ::testing::AssertionFailure() << "square of " << y;
  return ::testing::AssertionSuccess();
}

// Checks the range's ends and some points between them; returns the proven sign.
int CheckRange(Extended lo, Extended hi, std::mt19937_64& random) {
  const int sign = CertainEquationSignOver(lo, hi);
  if (sign == 0)
    return 0;
  std::uniform_real_distribution<double> share(0, 1);
  for (int i = 0; i < 10; ++i) {
    Extended x = i == 0 ? lo : (i == 1 ? hi : lo + (hi - lo) * share(random));
    x = std::clamp(x, lo, hi);
    EXPECT_TRUE(ExtendedValueAgrees(x, sign))
        << "x = " << x << " in [" << lo << ", " << hi << "], sign " << sign;
  }
  return sign;
}

TEST(CertainEquationSignOver, NeverContradictsTheExtendedValue) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(0, 1);
  int proven = 0;
  for (int n = 0; n < 100000 && !HasFailure(); ++n) {
    Extended centre = 0;
    switch (n % 6) {
      case 0:  // the range of the double bounds, both signs
        centre = -800 + 1600 * unit(random);
        break;
      case 1:  // next to a root, at every scale down to the extended unit
        centre = kRoots[n % 4] +
                 std::ldexp(unit(random) - 0.5, -2 - static_cast<int>(60 * unit(random)));
        break;
      case 2:  // next to the pole
        centre = std::ldexp(unit(random) - 0.5L, -static_cast<int>(3000 * unit(random)));
        break;
      case 3:  // far out, where products overflow (from 5704) and e^x does (from 11356)
        centre = n % 12 == 3 ? 5690 + 20 * unit(random) : 600 + 11000 * unit(random);
        break;
      case 4:  // far out on the negative side, where x^3 overflows
        centre = -std::ldexp(1 + unit(random), static_cast<int>(5600 * unit(random)));
        break;
      default:  // around 3, 0.5 and 700, where the proof changes its means
        centre = std::array{3.0L, 0.5L, 700.0L}[n % 3] + (unit(random) - 0.5L) * 0.1L;
        break;
    }
    const Extended width =
        std::fabs(centre) * std::ldexp(unit(random), -static_cast<int>(70 * unit(random)));
    proven += CheckRange(centre - width / 2, centre + width / 2, random) != 0;
  }
  // Most ranges away from a root are proven, or the scan would gain nothing.
  EXPECT_GT(proven, 50000);
}

// How many ranges a bisection needs to prove f's sign over [lo, hi]; 0 when a piece
// reaches the width `finest` unproven, or when two pieces disagree.
int RangesToCover(Extended lo, Extended hi, int sign, Extended finest) {
  const int proven = CertainEquationSignOver(lo, hi);
  if (proven == sign)
    return 1;
  if (proven != 0 || hi - lo < finest)
    return 0;
  const Extended middle = lo + (hi - lo) / 2;
  const int left = RangesToCover(lo, middle, sign, finest);
  const int right = RangesToCover(middle, hi, sign, finest);
  return left == 0 || right == 0 ? 0 : left + right;
}

struct CoverCase {
  std::string name;
  Extended lo, hi;
  int sign;
  int mostRanges;
};

TEST(CertainEquationSignOver, CoversTheGapsBetweenRootsWithFewRanges) {
  constexpr Extended kUnitOf4 = 0x1p-61L;
  const CoverCase cases[] = {
      {"tiny positive abscissae", 0x1p-2700L, 0x1p-1000L, 1, 1},
      {"between the pole and the first root", 1e-300L, kRoots[0] - 1e-9L, 1, 2},
      {"first and second root", kRoots[0] + 1e-9L, kRoots[1] - 1e-9L, -1, 10},
      {"second and third root", kRoots[1] + 1e-9L, kRoots[2] - 1e-9L, 1, 100},
      {"third and fourth root", kRoots[2] + 1e-9L, kRoots[3] - 1e-9L, -1, 150},
      {"after the last root", kRoots[3] + 1e-9L, 700, 1, 80},
      {"across 700", 650, 750, 1, 2},
      {"far right, products still in range", 700, 5700, 1, 1},
      {"the negative side", -0x1p5461L, -0x1p-2700L, -1, 1},
      {"one point", 4, 4, -1, 1},
      // The bound's margins leave a few units of 10^-14 around a root unproven.
      {"close to a root", kRoots[1] + 1e-13L, kRoots[1] + 1e-12L, 1, 20},
      {"close to a root, other side", kRoots[2] + 1e-13L, kRoots[2] + 1e-12L, -1, 20},
      {"one unit of the last place wide", 4 + kUnitOf4, 4 + 2 * kUnitOf4, -1, 1},
  };
  for (const CoverCase& c : cases) {
    const int ranges = RangesToCover(c.lo, c.hi, c.sign, 1e-15L * (c.hi - c.lo));
    EXPECT_GE(ranges, 1) << c.name;
    EXPECT_LE(ranges, c.mostRanges) << c.name;
  }
}

struct RangeCase {
  std::string name;
  Extended lo, hi;
  int sign;
};

TEST(CertainEquationSignOver, LeavesRootsPolesAndFaultsToThePointByPointScan) {
  const RangeCase cases[] = {
      {"each root", kRoots[0] - 1e-3L, kRoots[0] + 1e-3L, 0},
      {"second root, within one unit", kRoots[1] - 0x1p-61L, kRoots[1] + 0x1p-61L, 0},
      {"third root", 5, 6, 0},
      {"fourth root", 6.1, 6.2, 0},
      {"the pole", -1, 1, 0},
      {"the pole at an end", 0, 1, 0},
      {"the pole at the other end", -1, 0, 0},
      {"near the pole, where a product overflows", 0x1p-2800L, 0x1p-2750L, 0},
      {"negative, near the pole", -0x1p-2750L, -0x1p-2800L, 0},
      {"products overflow", 5700, 5710, 0},
      {"e^x overflows", 11356, 11400, 0},
      {"x^3 overflows", -0x1p5462L, -1, 0},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(CertainEquationSignOver(c.lo, c.hi), c.sign) << c.name;
  }
}

}  // namespace
}  // namespace rootscan
