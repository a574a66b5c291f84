// Balls made from extended numbers and read back into them, exactly or rounded outwards.
#include "equation/balls/ball.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rootscan {

namespace {

void SetArf(arf_t out, Extended x) {
  if (x == 0) {
    arf_zero(out);
    return;
  }
  int exponent = 0;
  const Extended fraction = std::frexp(x, &exponent);  // |fraction| in [1/2, 1)
  // 64 significant bits: the fraction times 2^64 is an integer below 2^64.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
  arf_set_ui(out, significand);
  arf_mul_2exp_si(out, out, exponent - 64);
  if (fraction < 0)
    arf_neg(out, out);
}

// `value` as an extended number, rounded in direction `rounding` (ARF_RND_CEIL, _FLOOR or
// _NEAR); beyond the range it becomes an infinity, or zero when rounded towards it.
Extended ToExtended(const arf_t value, arf_rnd_t rounding) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  if (arf_is_nan(value))
    return std::numeric_limits<Extended>::quiet_NaN();
  if (arf_is_pos_inf(value))
    return kInfinity;
  if (arf_is_neg_inf(value))
    return -kInfinity;
  if (arf_is_zero(value))
    return 0;
  arf_t rounded;
  arf_init(rounded);
  arf_set_round(rounded, value, 64, rounding);
  fmpz_t mantissa, exponent;
  fmpz_init(mantissa);
  fmpz_init(exponent);
  arf_get_fmpz_2exp(mantissa, exponent, rounded);
  const bool negative = fmpz_sgn(mantissa) < 0;
  fmpz_abs(mantissa, mantissa);
  Extended result;
  if (fmpz_cmp_si(exponent, 20000) > 0) {
    result = kInfinity;
  } else if (fmpz_cmp_si(exponent, -20000) < 0) {
    result = 0;
  } else {
    result = std::ldexp(static_cast<Extended>(fmpz_get_ui(mantissa)),
                        static_cast<int>(fmpz_get_si(exponent)));
  }
  if (negative)
    result = -result;
  fmpz_clear(mantissa);
  fmpz_clear(exponent);
  arf_clear(rounded);
  // Far out or among the subnormals ldexp rounds to nearest: step outwards where a bound
  // must stay a bound.
  if (rounding == ARF_RND_CEIL || rounding == ARF_RND_FLOOR) {
    arf_t back;
    arf_init(back);
    if (std::isfinite(result)) {
      SetArf(back, result);
      const int order = arf_cmp(back, value);
      if (rounding == ARF_RND_CEIL && order < 0)
        result = std::nextafter(result, kInfinity);
      if (rounding == ARF_RND_FLOOR && order > 0)
        result = std::nextafter(result, -kInfinity);
    }
    arf_clear(back);
  }
  return result;
}

Extended Bound(void (*bound)(arf_t, const arb_t, slong), const arb_t x, arf_rnd_t rounding) {
  arf_t end;
  arf_init(end);
  bound(end, x, 64);
  const Extended result = ToExtended(end, rounding);
  arf_clear(end);
  return result;
}

}  // namespace

void SetExact(arb_t out, Extended x) {
  SetArf(arb_midref(out), x);
  mag_zero(arb_radref(out));
}

void SetInterval(arb_t out, Extended a, Extended b) {
  Ball low, high;
  SetExact(low, a);
  SetExact(high, b);
  arb_union(out, low, high, kBallPrecision);
}

Extended UpperEnd(const arb_t x) {
  if (!arb_is_finite(x))
    return std::numeric_limits<Extended>::infinity();
  return Bound(arb_get_ubound_arf, x, ARF_RND_CEIL);
}

Extended LowerEnd(const arb_t x) {
  if (!arb_is_finite(x))
    return -std::numeric_limits<Extended>::infinity();
  return Bound(arb_get_lbound_arf, x, ARF_RND_FLOOR);
}

Extended Midpoint(const arb_t x) {
  return ToExtended(arb_midref(x), ARF_RND_NEAR);
}

Extended AbsUpper(const arb_t x) {
  if (!arb_is_finite(x))
    return std::numeric_limits<Extended>::infinity();
  return Bound(arb_get_abs_ubound_arf, x, ARF_RND_CEIL);
}

Extended AbsLower(const arb_t x) {
  if (!arb_is_finite(x))
    return 0;
  return Bound(arb_get_abs_lbound_arf, x, ARF_RND_FLOOR);
}

void ArccotBall(arb_t out, const arb_t a, slong precision) {
  Ball one;
  arb_one(one);
  arb_atan2(out, one, a, precision);
}

int SignOf(const arb_t x) {
  if (arb_is_positive(x))
    return 1;
  if (arb_is_negative(x))
    return -1;
  return 0;  // not proven, or not finite
}

}  // namespace rootscan
