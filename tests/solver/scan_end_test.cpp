// The end of the scan and of the table: a point is handled while it lies at or below
// B + 1E-10, and the first point past that bound ends the loop. Near the end the scan
// jumps over runs of points; a jump must stop exactly where plain addition would, even
// when the bound lies a unit in the last place or two from a scan point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/jump_ahead.h"
#include "solver/solver.h"
#include "testkit/literal_reference.h"
#include "testkit/recording_view.h"

namespace rootscan {
namespace {

// The unit in the last place of x's binade.
Extended UnitOf(Extended x) {
  return std::ldexp(1.0L, std::ilogb(x) - 63);
}

struct EndCase {
  std::string name;
  Extended start, step;
  std::size_t lastIndex;  // the scan point the bound is placed next to
};

// Where the scan with jumps stops: its last point at or below `limit`, and the first one
// past it, formed by a real addition as the scan forms it. Every jump must land at or below
// the limit.
struct Stop {
  Extended last, past;
};

Stop ScanWithJumps(Extended start, Extended step, Extended limit) {
  JumpAhead jumps;
  Extended x = start;
  for (;;) {
    if (const std::uint64_t ahead = jumps.PointsAhead(limit); ahead > 0) {
      x = jumps.Jump(ahead);
      EXPECT_LE(x, limit) << "a jump went past the limit";
      if (x > limit)
        return {x, x};
      continue;
    }
    const Extended next = x + step;
    jumps.Added(x, next);
    if (next > limit)
      return {x, next};
    x = next;
  }
}

TEST(ScanEnd, JumpsStopWherePlainAdditionStopsWithTheBoundAUnitOrTwoFromAPoint) {
  const EndCase cases[] = {
      // The command line's "4.59 .. 4.5952959999 step 1e-6": B + 1E-10 lies one unit
      // below the 5296th point.
      {"search step 1e-6 from 4.59", 4.59L, 1e-6L, 5296},
      {"search step 1e-5 from -7 up", -7, 1e-5L, 30000},
      {"a step that ties in its binade", 4 + 0x1p-61L, 1000.5L * 0x1p-61L, 70000},
      {"thousandths across 1", 0.5L, 1e-3L, 900},
  };
  for (const EndCase& c : cases) {
    std::vector<Extended> points{c.start};
    while (points.size() <= c.lastIndex + 1)
      points.push_back(points.back() + c.step);
    const Extended point = points[c.lastIndex];
    const Extended unit = UnitOf(point);
    for (const int units : {-2, -1, 0, 1, 2}) {
      SCOPED_TRACE(c.name + ", bound " + std::to_string(units) + " units from the point");
      const Extended limit = point + units * unit;
      const std::size_t last = units < 0 ? c.lastIndex - 1 : c.lastIndex;
      const Stop stop = ScanWithJumps(c.start, c.step, limit);
      EXPECT_EQ(stop.last, points[last]);
      EXPECT_EQ(stop.past, points[last + 1]);
    }
  }
}

struct SolveEndCase {
  std::string name;
  std::array<std::string, 5> fields;
  std::string line;  // the one report line
  bool lastTablePointPastB;
};

// Solved with the decimal point, as on the command line.
void SolveBuiltIn(SolveView& view, char separator) {
  Solve(view, separator, Equation::BuiltIn());
}

RecordingView SolveWith(void (*solve)(SolveView&, char), const std::array<std::string, 5>& fields) {
  RecordingView view(fields);
  solve(view, '.');
  return view;
}

TEST(ScanEnd, APointJustPastTheBoundIsNotScannedAndOneWithinTheMarginIs) {
  // The first root of f is 4.5952967165... (reported with seven digits), between the scan points
  // near 4.595296 and 4.595297 of a scan from 4.59 with the step 1e-6.
  const SolveEndCase cases[] = {
      // B + 1E-10 lies a unit below the scan point near 4.595296: the scan ends before it,
      // and the sign change after it is never seen.
      {"bound a unit short of a scan point",
       {"4.59", "4.59529599990000070262815010657", "1e-6", "1e-9", "1"},
       "На заданном интервале простых корней нет",
       false},
      // B lies 5E-11 below that point: the margin admits it, and the sign change between it
      // and the next point, past B, is found like any other.
      {"scan point within the margin past B",
       {"4.59", "4.59529599995", "1e-6", "1e-9", "1"},
       "1-й корень= 4.5952970",
       false},
      // Three scan points, each reached by a real addition rather than by a jump.
      {"last of three scan points within the margin past B",
       {"4.595294", "4.59529599995", "1e-6", "1e-9", "1"},
       "1-й корень= 4.5952970",
       false},
      // The same with the table step of the search: the table's last point lies past B.
      {"table point within the margin past B",
       {"4.59", "4.59529599995", "1e-6", "1e-9", "1e-6"},
       "1-й корень= 4.5952970",
       true},
  };
  for (const SolveEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordingView fast = SolveWith(SolveBuiltIn, c.fields);
    const RecordingView literal = SolveWith(reference::LiteralSolve, c.fields);
    EXPECT_EQ(fast.report, std::vector<std::string>{c.line});
    EXPECT_EQ(literal.report, std::vector<std::string>{c.line});
    ASSERT_FALSE(fast.points.empty());
    EXPECT_EQ(fast.points.size(), literal.points.size());
    const double b = static_cast<double>(TextToNumber(c.fields[1], '.'));
    EXPECT_EQ(fast.points.back().x > b, c.lastTablePointPastB);
  }
}

}  // namespace
}  // namespace rootscan
