// Automatic axis scaling: the axis spans exactly the smallest to the largest value, and
// its ticks stand at the multiples of a round increment (1, 2 or 5 times a power of ten)
// that fall inside that span.
#pragma once

#include <vector>

namespace rootscan {

struct AxisScale {
  double minimum;
  double maximum;
  std::vector<double> ticks;  // ascending, all within [minimum, maximum]
};

// `maxIntervals` (at least 1) bounds how many increments the span may hold. A single value
// gets a span of one unit on either side, so the axis still has a length.
AxisScale AutomaticScale(double lowest, double highest, int maxIntervals);

}  // namespace rootscan
