#include "solver/jump_ahead.h"

#include <cmath>

namespace rootscan {

namespace {

// Below this the unit of a binade may be subnormal; such points are taken one at a time.
constexpr Extended kSmallestJumped = 0x1p-16000L;

// The exponent e of the binade that x lies inside, or none (see the header).
bool InsideABinade(Extended x, int& exponent) {
  const Extended magnitude = std::fabs(x);
  if (!(magnitude >= kSmallestJumped) || std::isinf(x))
    return false;
  exponent = std::ilogb(x);
  return !(x < 0 && magnitude == std::ldexp(1.0L, exponent));
}

bool InsideOneBinade(Extended a, Extended b) {
  int ea = 0, eb = 0;
  return InsideABinade(a, ea) && InsideABinade(b, eb) && ea == eb && (a < 0) == (b < 0);
}

}  // namespace

void JumpAhead::Added(Extended from, Extended to) {
  const bool inside = InsideOneBinade(from, to);
  ready_ = inside && reachedInside_ && from == latest_ && to > from;
  if (ready_)
    stride_ = to - from;  // exact: both are multiples of the binade's unit
  reachedInside_ = inside;
  latest_ = to;
}

std::uint64_t JumpAhead::PointsAhead(Extended limit) const {
  if (!ready_ || !(limit > latest_))
    return 0;
  const int e = std::ilogb(latest_);
  // The first value past the binade, going up.
  const Extended edge = latest_ > 0 ? std::ldexp(1.0L, e + 1) : -std::ldexp(1.0L, e);
  const Extended unit = std::ldexp(1.0L, e - 63);
  // Points latest + k stride < room + latest; every difference here is a multiple of the
  // unit below 2^64 units, so exact.
  const Extended room = limit < edge ? (limit - latest_) + unit : edge - latest_;
  const auto roomUnits = static_cast<std::uint64_t>(std::ldexp(room, 63 - e));
  const auto strideUnits = static_cast<std::uint64_t>(std::ldexp(stride_, 63 - e));
  return (roomUnits - 1) / strideUnits;
}

Extended JumpAhead::PointAfter(std::uint64_t k) const {
  // k stride is below 2^64 units and the sum lies inside the binade: both exact.
  return latest_ + static_cast<Extended>(k) * stride_;
}

}  // namespace rootscan
