// Two multiples of 2^k that lie next to each other in [low, high] would make one of them a
// multiple of 2^(k+1): so the largest 2^k that has a multiple there has exactly one, and
// every other number of the interval needs more significant bits. It is found from the top:
// 2^k starts at the power of two of high's magnitude (no larger one can have a non-zero
// multiple in range) and halves until ceil(low / 2^k) 2^k <= high.
#include "solver/certification/simplest_number.h"

#include <cmath>

namespace rootscan {

std::optional<Extended> SimplestNumber(Extended low, Extended high) {
  if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high))
    return std::nullopt;
  if (low <= 0 && 0 <= high)
    return Extended{0};
  if (high < 0) {
    const std::optional<Extended> mirrored = SimplestNumber(-high, -low);
    return mirrored ? std::optional<Extended>(-*mirrored) : std::nullopt;
  }
  // 0 < low <= high: the largest candidate is the power of two at or below high.
  for (int k = std::ilogb(high);; --k) {
    const Extended unit = std::ldexp(Extended{1}, k);
    // Scaling by a power of two is exact while the unit stays normal; ceil is exact too.
    const Extended multiple = std::ceil(low / unit) * unit;
    // At the latest when the unit is low's own last bit, low itself is that multiple.
    if (multiple <= high)
      return multiple;
  }
}

}  // namespace rootscan
