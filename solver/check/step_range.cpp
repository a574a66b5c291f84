#include "solver/check/step_range.h"

#include <algorithm>
#include <cmath>

namespace rootscan {

namespace {

// About 2^-50 of the value: a step in extended arithmetic is good to far fewer bits than
// its 64, after f's own rounding, but a written number never has this many digits.
constexpr Extended kRelativeSlack = 1e-15L;

}  // namespace

std::optional<Span> StepRange(const StepFormula& step, const std::vector<Span>& spreads) {
  std::optional<Span> range;
  const auto take = [&](const std::vector<Extended>& point) {
    Extended value = 0;
    try {
      value = step(point);
    } catch (const Exception&) {
      return;
    }
    if (!std::isfinite(value))
      return;
    if (!range)
      range = Span{value, value};
    range->low = std::min(range->low, value);
    range->high = std::max(range->high, value);
  };
  std::vector<Extended> point(spreads.size());
  for (std::size_t i = 0; i < spreads.size(); ++i)
    point[i] = spreads[i].Middle();
  take(point);
  for (unsigned corner = 0; corner < (1u << spreads.size()); ++corner) {
    for (std::size_t i = 0; i < spreads.size(); ++i)
      point[i] = (corner >> i) & 1u ? spreads[i].high : spreads[i].low;
    take(point);
  }
  if (range) {
    const Extended slack =
        kRelativeSlack * std::max(std::fabs(range->low), std::fabs(range->high)) + 1e-300L;
    range->low -= slack;
    range->high += slack;
  }
  return range;
}

Span DistanceRange(const Span& p, const Span& q) {
  const Extended low = p.low - q.high;
  const Extended high = p.high - q.low;
  if (low <= 0 && high >= 0)
    return {0, std::max(-low, high)};
  return {std::min(std::fabs(low), std::fabs(high)), std::max(std::fabs(low), std::fabs(high))};
}

}  // namespace rootscan
