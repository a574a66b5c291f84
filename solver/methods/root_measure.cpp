/*
 * Narrows a certified enclosure once, in the constructor, and keeps the result as three extended
 * numbers from which SetRoot rebuilds the ball around ξ for the later queries. Error only
 * subtracts that ball; the other queries also run the evaluator, on the ball, on a point or on the
 * stretch between them. What cannot be evaluated or proven comes back as the value that claims
 * nothing: infinity for an upper bound, 0 for a lower one, an empty optional for Bound.
 */
#include "solver/methods/root_measure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "solver/methods/equation_balls.h"

namespace rootscan {

namespace {

// Far below the 64-bit significand: two extended numbers and more carry the root.
constexpr slong kNarrowPrecision = 256;
// Bisection alone divides the width by 2^200 in this many steps, which reaches the 2^-150 target
// from a starting width of up to 2^50.
constexpr int kNarrowSteps = 200;

// [low, high] as a ball.
void SetInterval(arb_t out, const arf_t low, const arf_t high) {
  arb_set_interval_arf(out, low, high, kNarrowPrecision);
}

// Whether high - low is within 2^-150 max(1, |low|): so narrow that even an error of half a
// unit of the root's last place, near 1e-19 |xi|, is known to all its 64 bits.
bool NarrowEnough(const arf_t low, const arf_t high) {
  arf_t width, scale;
  arf_init(width);
  arf_init(scale);
  // Rounded up, so that rounding cannot make the interval pass as narrower than it is.
  arf_sub(width, high, low, kNarrowPrecision, ARF_RND_UP);
  arf_abs(scale, low);
  if (arf_cmp_si(scale, 1) < 0)
    arf_one(scale);
  arf_mul_2exp_si(scale, scale, -150);
  const bool enough = arf_cmp(width, scale) <= 0;
  arf_clear(width);
  arf_clear(scale);
  return enough;
}

}  // namespace

RootMeasure::RootMeasure(const Equation& equation, const Enclosure& certified)
    : evaluator_(std::make_unique<balls::TaylorEvaluator>(equation)) {
  balls::TaylorEvaluator& f = *evaluator_;
  arf_t low, high, middle;
  arf_init(low);
  arf_init(high);
  arf_init(middle);
  Ball point, value, interval, step, newton;
  BallVector slope(2);
  SetExact(point, certified.low);
  arf_set(low, arb_midref(static_cast<arb_srcptr>(point)));
  SetExact(point, certified.high);
  arf_set(high, arb_midref(static_cast<arb_srcptr>(point)));

  // A failed evaluation counts as sign 0, which fails the test for opposite signs below just as an
  // undecided sign does.
  const auto signAt = [&](const arf_t x) {
    arb_set_arf(point, x);
    return f.Evaluate(point, 1, value, kNarrowPrecision) ? SignOf(value) : 0;
  };
  const int leftSign = signAt(low);
  bool proven = leftSign != 0 && signAt(high) == -leftSign;
  for (int i = 0; proven && i < kNarrowSteps && !NarrowEnough(low, high); ++i) {
    // Sum and halving are both exact, so the midpoint lies strictly between two different ends; a
    // rounded one could fall on an end and stop the progress.
    arf_add(middle, low, high, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(middle, middle, -1);
    arb_set_arf(point, middle);
    if (!f.Evaluate(point, 1, value, kNarrowPrecision)) {
      proven = false;
      break;
    }
    SetInterval(interval, low, high);
    bool shrunk = false;
    // The slope is taken over all of [low, high], not at the midpoint, or the quotient would not
    // be sure to enclose the root. A slope ball that holds zero cannot be divided by.
    if (f.Evaluate(interval, 2, slope, kNarrowPrecision) && !arb_contains_zero(slope + 1)) {
      arb_div(step, value, slope + 1, kNarrowPrecision);
      arb_sub(newton, point, step, kNarrowPrecision);
      arf_t newLow, newHigh, width, newWidth;
      arf_init(newLow);
      arf_init(newHigh);
      arf_init(width);
      arf_init(newWidth);
      arb_get_lbound_arf(newLow, newton, kNarrowPrecision);
      arb_get_ubound_arf(newHigh, newton, kNarrowPrecision);
      if (arf_cmp(newLow, low) < 0)
        arf_set(newLow, low);
      if (arf_cmp(newHigh, high) > 0)
        arf_set(newHigh, high);
      arf_sub(width, high, low, kNarrowPrecision, ARF_RND_UP);
      arf_sub(newWidth, newHigh, newLow, kNarrowPrecision, ARF_RND_UP);
      // Half the old width is the mark to beat: from width 1, a Newton interval of 0.3 is taken,
      // one of 0.6 is left to the bisection.
      arf_mul_2exp_si(width, width, -1);
      // Less than half as wide: the Newton step gained more than a bisection would.
      if (arf_cmp(newLow, newHigh) <= 0 && arf_cmp(newWidth, width) < 0) {
        arf_swap(low, newLow);
        arf_swap(high, newHigh);
        shrunk = true;
      }
      arf_clear(newLow);
      arf_clear(newHigh);
      arf_clear(width);
      arf_clear(newWidth);
    }
    if (shrunk)
      continue;
    // `value` still holds f(middle). Its sign matters only after the Newton step has failed, so a
    // midpoint too close to the root for a proven sign can still be narrowed by Newton.
    const int sign = SignOf(value);
    if (sign == 0) {
      proven = false;
      break;
    }
    // Keeps the half with the sign change: with leftSign -1 and f(middle) > 0, `high` moves to the
    // middle. This relies on the enclosure holding exactly one simple root.
    arf_swap(sign == leftSign ? low : high, middle);
  }
  // The width is tested again because the loop may also have ended by running out of steps.
  if (proven && NarrowEnough(low, high)) {
    SetInterval(interval, low, high);
    root_.value = Midpoint(interval);
    SetExact(point, root_.value);
    arb_sub(step, interval, point, kNarrowPrecision);  // ξ - value, exactly up to rounding
    // The correction is what `value` misses of ξ; whatever the correction itself still misses, its
    // rounding included, goes into the radius.
    root_.correction = Midpoint(step);
    SetExact(point, root_.correction);
    arb_sub(step, step, point, kNarrowPrecision);
    root_.radius = AbsUpper(step);
    narrowed_ = true;
  } else {
    const Extended half = (certified.high - certified.low) / 2;
    root_ = {certified.low + half, 0,
             std::nextafter(half, std::numeric_limits<Extended>::infinity())};
  }
  arf_clear(low);
  arf_clear(high);
  arf_clear(middle);
}

// Defined here, where TaylorEvaluator is a complete type, as the unique_ptr to it requires. A
// moved-from measure has no evaluator left.
RootMeasure::~RootMeasure() = default;
RootMeasure::RootMeasure(RootMeasure&&) noexcept = default;
RootMeasure& RootMeasure::operator=(RootMeasure&&) noexcept = default;

namespace {

// The ball that holds ξ.
void SetRoot(arb_t out, const PreciseRoot& root) {
  Ball part;
  SetExact(out, root.value);
  SetExact(part, root.correction);
  // Twice the precision leaves room for the small correction beneath `value`; what is still
  // rounded off widens the ball.
  arb_add(out, out, part, kBallPrecision * 2);
  SetExact(part, root.radius);
  arb_add_error(out, part);
}

}  // namespace

Extended RootMeasure::Error(Extended x) const {
  if (!std::isfinite(x))
    return std::numeric_limits<Extended>::infinity();
  Ball xi, distance;
  SetRoot(xi, root_);
  SetExact(distance, x);
  // After a narrowing, x equal to the root's `value` gives |correction|, not 0.
  arb_sub(distance, distance, xi, kBallPrecision * 2);
  arb_abs(distance, distance);
  return Midpoint(distance);
}

std::optional<Extended> RootMeasure::Bound(Extended x) const {
  if (!std::isfinite(x))
    return std::nullopt;
  Ball xi, point, stretch, value;
  BallVector slope(2);
  SetRoot(xi, root_);
  SetExact(point, x);
  // The ball covers x, ξ and everything between, so it contains the point c of the mean value
  // theorem on which the bound rests.
  arb_union(stretch, xi, point, kBallPrecision);
  std::optional<Extended> bound;
  if (evaluator_->Evaluate(stretch, 2, slope) && evaluator_->Evaluate(point, 1, value)) {
    arf_t least, most, quotient;
    arf_init(least);
    arf_init(most);
    arf_init(quotient);
    arb_get_abs_lbound_arf(least, slope + 1, kBallPrecision);
    // A lower bound of zero means f' may vanish on the stretch, and no bound is given. Otherwise
    // |f(x)| <= 2e-10 with |f'| >= 4 gives 5e-11.
    if (arf_sgn(least) > 0) {
      arb_get_abs_ubound_arf(most, value, kBallPrecision);
      arf_div(quotient, most, least, kBallPrecision, ARF_RND_UP);
      Ball q;
      arb_set_arf(q, quotient);
      bound = UpperEnd(q);
    }
    arf_clear(least);
    arf_clear(most);
    arf_clear(quotient);
  }
  return bound;
}

// `x` is taken as exact, so the result measures only the error in `fx`; with fx = 0 it is a bound
// on |f(x)| itself.
Extended RootMeasure::RoundingOfF(Extended x, Extended fx) const {
  Ball point, value, computed;
  SetExact(point, x);
  if (!evaluator_->Evaluate(point, 1, value))
    return std::numeric_limits<Extended>::infinity();
  SetExact(computed, fx);
  arb_sub(value, value, computed, kBallPrecision);
  return AbsUpper(value);
}

Extended RootMeasure::TaylorTermAtRoot(int k) const {
  if (k < 1 || k > TreeTaylor::kHighestOrder)
    return 0;
  Ball xi;
  // Coefficients 0 to k take k + 1 places: k = 2 asks for three and reads the last, f''/2.
  BallVector terms(static_cast<std::size_t>(k) + 1);
  SetRoot(xi, root_);
  return evaluator_->Evaluate(xi, k + 1, terms) ? AbsLower(terms + k) : 0;
}

// Reads the same coefficient as TaylorTermAtRoot(1); 0 stands both for a failed evaluation and for
// a slope not proven to differ from zero.
Extended RootMeasure::SlopeAtRoot() const {
  Ball xi;
  BallVector slope(2);
  SetRoot(xi, root_);
  return evaluator_->Evaluate(xi, 2, slope) ? AbsLower(slope + 1) : 0;
}

}  // namespace rootscan
