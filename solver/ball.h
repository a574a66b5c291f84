// Balls of Arb (midpoint and radius, every operation's rounding error added to the radius),
// as the certification uses them: 128 bits of midpoint, balls made exactly from extended
// numbers, and the sign that a ball proves. Only the ball-arithmetic sources include this.
#pragma once

#include <arb.h>

#include <cmath>
#include <cstdint>

#include "equation/extended.h"

namespace rootscan {

// Twice the extended significand: a point's value keeps its sign through a long tree.
inline constexpr slong kBallPrecision = 128;

class Ball {
 public:
  Ball() { arb_init(ball_); }
  ~Ball() { arb_clear(ball_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  operator arb_ptr() { return ball_; }
  operator arb_srcptr() const { return ball_; }

 private:
  arb_t ball_;
};

// The ball that is exactly x (radius 0).
inline void SetExact(arb_t out, Extended x) {
  if (x == 0) {
    arb_zero(out);
    return;
  }
  int exponent = 0;
  const Extended fraction = std::frexp(x, &exponent);  // |fraction| in [1/2, 1)
  // 64 significant bits: the fraction times 2^64 is an integer below 2^64.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
  arb_set_ui(out, significand);
  arb_mul_2exp_si(out, out, exponent - 64);
  if (fraction < 0)
    arb_neg(out, out);
}

// arcctg a in (0, pi): the argument of a + i, continuous through a = 0.
inline void ArccotBall(arb_t out, const arb_t a, slong precision) {
  Ball one;
  arb_one(one);
  arb_atan2(out, one, a, precision);
}

// A ball that holds every number of [a, b].
inline void SetInterval(arb_t out, Extended a, Extended b) {
  Ball low, high;
  SetExact(low, a);
  SetExact(high, b);
  arb_union(out, low, high, kBallPrecision);
}

// +1 or -1 when the ball proves that sign; 0 when it holds 0 or is not finite.
inline int SignOf(const arb_t value) {
  if (arb_is_positive(value))
    return 1;
  if (arb_is_negative(value))
    return -1;
  return 0;
}

}  // namespace rootscan
