#include "window/chart/axis_scale.h"

#include <cmath>

namespace rootscan {

namespace {

// The smallest of 1, 2, 5 and 10 times a power of ten that is at least `raw` (> 0).
double RoundIncrement(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= raw)
      return factor * power;
  }
  return 10.0 * power;
}

}  // namespace

AxisScale AutomaticScale(double lowest, double highest, int maxIntervals) {
  AxisScale scale{lowest, highest, {}};
  if (!(highest > lowest)) {
    scale.minimum = lowest - 1.0;
    scale.maximum = lowest + 1.0;
  }
  // Divided before subtracting, so spans near the double range do not overflow.
  const double raw = scale.maximum / maxIntervals - scale.minimum / maxIntervals;
  if (!(raw > 0) || !std::isfinite(raw))
    return scale;
  const double increment = RoundIncrement(raw);
  // Each tick is formed from its own multiple, so rounding does not pile up along the axis;
  // the small allowance keeps a bound that is itself a multiple.
  const double first = std::ceil(scale.minimum / increment - 1e-9);
  for (int k = 0; k <= maxIntervals + 1; ++k) {
    const double tick = (first + k) * increment;
    if (tick > scale.maximum + increment * 1e-9)
      break;
    if (tick >= scale.minimum - increment * 1e-9)
      scale.ticks.push_back(tick);
  }
  return scale;
}

}  // namespace rootscan
