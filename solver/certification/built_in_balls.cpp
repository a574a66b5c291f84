// The built-in f's ball oracle: see built_in_balls.h.
#include "solver/certification/built_in_balls.h"

#include <algorithm>
#include <cmath>

#include "equation/balls/ball.h"
#include "equation/equation.h"
#include "solver/certification/root_certification.h"

namespace rootscan {

namespace certification {

namespace {

// T(x) at a point x != 0.
void TermAt(arb_t out, Extended x) {
  Ball cube;
  SetExact(out, x);
  arb_pow_ui(cube, out, 3, kBallPrecision);
  arb_exp(out, out, kBallPrecision);
  arb_div(out, out, cube, kBallPrecision);
}

// A lower bound of T over [a, b], which does not hold 0.
void TermLowerBound(arb_t out, Extended a, Extended b) {
  if (b < 0) {
    // T falls here, so T >= T(b). Far out, e^x <= 1 and |x|^3 >= |b|^3 give
    // T >= -1 / |b|^3 without an exponential of a huge argument.
    if (b <= -1) {
      SetExact(out, b);
      arb_pow_ui(out, out, 3, kBallPrecision);
      arb_inv(out, out, kBallPrecision);
    } else {
      TermAt(out, b);
    }
    return;
  }
  TermAt(out, std::clamp(Extended{3}, a, b));  // the minimum of T for x > 0 is at 3
}

// sin^3 over the ball x.
void CubedSine(arb_t out, const arb_t x) {
  arb_sin(out, x, kBallPrecision);
  arb_pow_ui(out, out, 3, kBallPrecision);
}

}  // namespace

BuiltInBalls::BuiltInBalls(int& evaluations)
    : evaluations_(evaluations), taylor_(Equation::BuiltIn().Tree()) {}

RangeValue BuiltInBalls::Over(Extended a, Extended b, bool withDerivative) {
  RangeValue range;
  range.sign = SignOver(a, b);
  if (range.sign == 0 && withDerivative)
    range.derivative = DerivativeSignOver(a, b);
  return range;  // finite: the pieces keep off the pole
}

PointValue BuiltInBalls::At(Extended x) {
  ++evaluations_;
  Ball f, s, point;
  TermAt(f, x);
  SetExact(point, x);
  CubedSine(s, point);
  arb_sub(f, f, s, kBallPrecision);
  arb_sub_ui(f, f, 2, kBallPrecision);
  return {SignOf(f), arb_is_zero(f) != 0};
}

Extended BuiltInBalls::Rough(Extended x) {
  const Extended s = std::sin(x);
  return std::exp(x) / (x * x * x) - s * s * s - 2;
}

int BuiltInBalls::Multiplicity(Extended x) {
  ++evaluations_;
  return TaylorMultiplicity(taylor_, x);
}

bool BuiltInBalls::NoRootBeside(int multiplicity, Extended a, Extended b) {
  ++evaluations_;
  return TaylorTermKeepsSign(taylor_, multiplicity, a, b);
}

int BuiltInBalls::SignOver(Extended a, Extended b) {
  ++evaluations_;
  Ball x, s, f;
  SetInterval(x, a, b);
  CubedSine(s, x);
  arb_add_ui(s, s, 2, kBallPrecision);  // S + 2, in [1, 3]
  TermLowerBound(f, a, b);
  arb_sub(f, f, s, kBallPrecision);
  if (arb_is_positive(f))
    return 1;
  if (b < 0)
    return -1;  // T < 0 there, so f < -(S + 2) <= -1
  // For x > 0 the largest T is at an end.
  for (const Extended end : {a, b}) {
    TermAt(f, end);
    arb_sub(f, f, s, kBallPrecision);
    if (!arb_is_negative(f))
      return 0;
  }
  return -1;
}

int BuiltInBalls::DerivativeSignOver(Extended a, Extended b) {
  ++evaluations_;
  Ball x, term, power, sine, cosine;
  SetInterval(x, a, b);
  arb_exp(term, x, kBallPrecision);
  arb_sub_ui(power, x, 3, kBallPrecision);
  arb_mul(term, term, power, kBallPrecision);
  arb_pow_ui(power, x, 4, kBallPrecision);
  arb_div(term, term, power, kBallPrecision);
  arb_sin_cos(sine, cosine, x, kBallPrecision);
  arb_sqr(sine, sine, kBallPrecision);
  arb_mul(sine, sine, cosine, kBallPrecision);
  arb_mul_ui(sine, sine, 3, kBallPrecision);
  arb_sub(term, term, sine, kBallPrecision);
  return SignOf(term);
}

}  // namespace certification

bool PoleSignProven(Extended radius) {
  // For 0 < |x| <= d: |e^x / x^3| = e^x / |x|^3 >= e^-d / d^3, while sin^3 x + 2 lies in
  // [1, 3]. If e^-d / d^3 > 3, then f = e^x / x^3 - (sin^3 x + 2) takes the sign of
  // e^x / x^3, which is that of x: f > 0 on (0, d], f < 0 on [-d, 0), and the sign
  // change across 0 is the pole's jump, not a root.
  Ball bound, three;
  SetExact(bound, -radius);
  arb_exp(bound, bound, kBallPrecision);
  Ball cube;
  SetExact(cube, radius);
  arb_pow_ui(cube, cube, 3, kBallPrecision);
  arb_div(bound, bound, cube, kBallPrecision);
  arb_set_ui(three, 3);
  return arb_gt(bound, three) != 0;
}

}  // namespace rootscan
