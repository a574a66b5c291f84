// The jump-ahead must land on exactly the points that plain sequential addition gives.
#include "solver/jump_ahead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace rootscan {
namespace {

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// x, x + step, (x + step) + step, ...: `count` points, each sum rounded as the scan rounds it.
std::vector<Extended> SequentialPoints(Extended start, Extended step, std::size_t count) {
  std::vector<Extended> points{start};
  while (points.size() < count)
    points.push_back(points.back() + step);
  return points;
}

bool SameBinade(Extended a, Extended b) {
  return (a < 0) == (b < 0) && a != 0 && b != 0 && std::ilogb(a) == std::ilogb(b);
}

// Walks the points as the scan does, adding for real where no jump is offered and otherwise
// jumping a number of points that `choose` picks from those offered, and checks every point
// reached against plain addition. Returns the number of real additions.
template <typename Choose>
std::size_t WalkAndCompare(const std::vector<Extended>& expected, Extended step, Extended limit,
                           Choose choose) {
  JumpAhead jumps;
  std::size_t i = 0, additions = 0;
  Extended x = expected[0];
  while (i + 1 < expected.size()) {
    const std::uint64_t ahead = jumps.PointsAhead(limit);
    if (ahead > 0) {
      // Every point offered is inside the binade and within the limit; the one after the
      // last offered is not, or the walk has too few points left to tell.
      const std::size_t last = i + ahead;
      if (last < expected.size()) {
        EXPECT_LE(expected[last], limit) << i;
        EXPECT_TRUE(SameBinade(expected[last], x)) << i;
      }
      if (last + 1 < expected.size() && expected[last + 1] <= limit) {
        const Extended after = expected[last + 1];
        EXPECT_TRUE(!SameBinade(after, x) || after == -std::ldexp(1.0L, std::ilogb(after)))
            << "a jump could have gone further at point " << i;
      }
      const std::uint64_t k = std::min<std::uint64_t>(choose(ahead), expected.size() - 1 - i);
      x = jumps.Jump(k);
      i += k;
    } else {
      const Extended next = x + step;
      jumps.Added(x, next);
      x = next;
      ++i;
      ++additions;
    }
    if (x != expected[i]) {
      ADD_FAILURE() << "point " << i << " differs by " << static_cast<double>(x - expected[i]);
      return additions;
    }
  }
  return additions;
}

std::size_t WalkAllTheWay(const std::vector<Extended>& expected, Extended step) {
  return WalkAndCompare(expected, step, kInfinity, [](std::uint64_t ahead) { return ahead; });
}

struct WalkCase {
  std::string name;
  Extended start;
  Extended step;
  std::size_t points;
  std::size_t mostAdditions;  // real additions a walk may need: a few per binade
};

// Units of the binades used below.
constexpr Extended kUnitOf4 = 0x1p-61L;  // [4, 8)
constexpr Extended kUnitOf1 = 0x1p-63L;  // [1, 2)

TEST(JumpAhead, LandsOnEveryPointOfPlainAddition) {
  const WalkCase cases[] = {
      // A step halfway between two multiples of the unit: the tie goes to the even
      // neighbour, so the stride depends on the start's last bit.
      {"tie from an even start", 4 + 2 * kUnitOf4, 1000.5L * kUnitOf4, 100000, 3},
      {"tie from an odd start, even floor", 4 + kUnitOf4, 1000.5L * kUnitOf4, 100000, 3},
      {"tie from an odd start, odd floor", 4 + kUnitOf4, 1001.5L * kUnitOf4, 100000, 3},
      // Exact in [2, 4), a tie in [4, 8), a quarter unit in [8, 16).
      {"tie in one binade of several", 3, 0x1p-40L + 0x1p-62L, 200000, 9},
      {"binade crossings going up", 0.9L, 0.001L, 5000, 12},
      {"binade crossings going down", -5, 0.001L, 3900, 12},
      // From -1 - u, the exact sum -1 + u/8 lies on the finer grid above -1 and rounds to -1.
      {"landing on a negative power of two", -1 - 1000 * kUnitOf1, 1.125L * kUnitOf1, 1500, 6},
      {"crossing zero through an exact 0", -1, 0.125L, 17, 17},
      {"crossing zero", -1, 0.1L, 21, 21},
      {"fine step across zero", -1e-3L, 1e-7L, 20001, 90},
      {"step larger than the binade", 3, 5, 100, 100},
      {"huge magnitudes", -1e300L, 1e284L, 30000, 12},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Extended> expected = SequentialPoints(c.start, c.step, c.points);
    EXPECT_LE(WalkAllTheWay(expected, c.step), c.mostAdditions);
  }
}

TEST(JumpAhead, StopsAtTheLimit) {
  const std::vector<Extended> expected = SequentialPoints(4, 1e-5L, 400001);  // 4 .. 8
  for (const Extended limit : {4.00002L, 4.5L, 5.999999L, 7.0L + 1e-10L, 7.99999L}) {
    SCOPED_TRACE(static_cast<double>(limit));
    std::vector<Extended> upToLimit;
    for (const Extended x : expected) {
      upToLimit.push_back(x);
      if (x > limit)
        break;
    }
    // The walk reaches the last point at or below the limit by jumps, then one addition
    // passes it; nothing is offered beyond it.
    WalkAndCompare(upToLimit, 1e-5L, limit, [](std::uint64_t ahead) { return ahead; });
  }
}

TEST(JumpAhead, OffersNothingBeforeTwoAdditionsInsideOneBinade) {
  JumpAhead jumps;
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 0u);
  jumps.Added(4, 4.25L);
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 0u);  // 4 might have been odd: one more addition
  jumps.Added(4.25L, 4.5L);
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 13u);  // 4.75 ... 7.75
  EXPECT_EQ(jumps.PointsAhead(7), 10u);          // 4.75 ... 7
  EXPECT_EQ(jumps.Jump(10), 7.0L);
  jumps.Added(7, 7.25L);
  jumps.Added(7.25L, 7.5L);
  jumps.Added(7.5L, 7.75L);
  jumps.Added(7.75L, 8);  // into the next binade: counting starts again
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 0u);
  jumps.Added(8, 8.25L);
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 0u);
  // An addition that did not start at the latest point breaks the chain.
  jumps.Added(9, 9.25L);
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 0u);
  // A step that does not move is no stride.
  jumps.Added(9.25L, 9.25L);
  jumps.Added(9.25L, 9.25L);
  EXPECT_EQ(jumps.PointsAhead(kInfinity), 0u);
}

TEST(JumpAhead, MatchesPlainAdditionFromRandomStartsAndSteps) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int n = 0; n < 3000; ++n) {
    const Extended magnitude = std::ldexp(1.0L + unit(random), exponent(random));
    const Extended start = n % 3 == 0 ? -magnitude : magnitude;
    Extended step = magnitude * std::pow(10.0L, -1 - 6 * unit(random));
    if (n % 4 == 1) {
      // A tie against the start's binade: halfway between two multiples of its unit.
      const Extended u = std::ldexp(1.0L, std::ilogb(start) - 63);
      step = (std::floor(step / u) + 0.5L) * u;
    }
    const std::size_t count = 2 + static_cast<std::size_t>(5000 * unit(random));
    const std::vector<Extended> expected = SequentialPoints(start, step, count);
    const Extended limit = n % 2 == 0 ? kInfinity : expected[count / 2];
    SCOPED_TRACE(n);
    WalkAndCompare(expected, step, limit, [&](std::uint64_t ahead) {
      return 1 + static_cast<std::uint64_t>(unit(random) * static_cast<double>(ahead));
    });
    if (HasFailure())
      return;
  }
}

// How many points a scan from `start` with `step` handles: up to the first past `bound`.
std::uint64_t CountPoints(Extended start, Extended step, Extended bound) {
  JumpAhead jumps;
  std::uint64_t count = 1;
  for (Extended x = start; !(x > bound); ++count) {
    if (const std::uint64_t ahead = jumps.PointsAhead(bound); ahead > 0) {
      x = jumps.Jump(ahead);
      count += ahead - 1;
    } else {
      const Extended next = x + step;
      jumps.Added(x, next);
      x = next;
    }
  }
  return count;
}

TEST(JumpAhead, CountsThePointsOfAScan) {
  const Extended bound = 7 + 1e-10L;
  // Counted by plain addition: the count is not (B - A) / H.
  for (const Extended step : {1e-3L, 3e-6L, 1e-7L}) {
    std::uint64_t plain = 1;
    for (Extended x = 4; !(x > bound); x += step)
      ++plain;
    EXPECT_EQ(CountPoints(4, step, bound), plain) << static_cast<double>(step);
  }
  // 4..7 with the step "1E-11": accumulated rounding adds 1,210 points to 3e11.
  EXPECT_EQ(CountPoints(4, TextToNumber("1E-11", ','), bound), 300000001210u);
}

}  // namespace
}  // namespace rootscan
