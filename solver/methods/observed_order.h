// The observed order of convergence p and rate C, from a run's true errors e_n = |x_n - xi|,
// read off the asymptotic steps as a teacher would: e_(n+1) ~ C e_n^p. The errors used are
// those above the rounding floor, from x_0 up to the first one that reaches it; fewer than
// three, or errors that do not fall, give none.
//
// One-point methods (x_(n+1) depends on x_n alone: bisection, chords, Newton, the combined
// method's tangents, simple iteration) satisfy ln e_(n+1) = ln C + p ln e_n step by step, so
// p is the slope of the line through the points (ln e_n, ln e_(n+1)) of the last steps, back
// to where ln e_n has fallen by kOrderSpanDecades or to x_0. The line is fitted by orthogonal
// least squares, since both coordinates are errors: bisection's irregular errors then give a
// slope near 1 instead of one flattened by their scatter. Errors that rise again anywhere
// among those steps scatter by about a decade, so they must fall by the whole span for a fit,
// or give none; for a method that converges linearly (bisection, whose midpoints scatter so,
// and every method at a multiple root) a fall of kLinearSpanDecades is enough: over 14
// halvings the fitted slope of bisection's errors stays within about 0.1 of 1. A fit takes
// ln C out of the estimate, and for the linear methods C is the mean ratio e_(n+1) / e_n over
// those steps.
//
// Two-point methods (the secants, and TOMS 748's interpolations) obey e_(n+1) ~ C e_n e_(n-1):
// their steps alternate between long and short, and the local order of the last triple,
// ln(e_(n+1)/e_n) / ln(e_n/e_(n-1)), swings between about 1 and 2.6 on ordinary roots, a
// fit over a few such steps not much less. Their order is instead
//
//   p = ln eps_(n+1) / ln eps_n,   eps = e / max(1, |xi|),
//
// at the last usable step: ln eps_n sums every step before, which evens out the alternation,
// and it settles near (1 + sqrt 5) / 2 = 1.618.
#pragma once

#include <optional>
#include <vector>

#include "equation/extended.h"
#include "solver/methods/method_id.h"

namespace rootscan {

// How far, in decades of e_n, the fit reaches back from the last usable step.
inline constexpr double kOrderSpanDecades = 6;
// How far irregular errors of a linear method must fall for a fit.
inline constexpr double kLinearSpanDecades = 4;

enum class OrderEstimator {
  kFit,       // the slope of ln e_(n+1) against ln e_n over the last steps
  kLogRatio,  // ln eps_(n+1) / ln eps_n at the last step
};

OrderEstimator EstimatorFor(MethodId method);

struct ObservedConvergence {
  std::optional<Extended> order;
  std::optional<Extended> rate;  // C, only for a linear method
};

// `errors` from x_0 on; errors at or below `floor` count as rounding. `scale` is
// max(1, |xi|). `linear`: the method converges linearly here, so C is measured and
// irregular errors need a shorter fall.
ObservedConvergence ObserveConvergence(const std::vector<Extended>& errors, Extended floor,
                                       Extended scale, OrderEstimator estimator, bool linear);

}  // namespace rootscan
