#include "solver/methods/observed_order.h"

#include <cmath>
#include <cstddef>

namespace rootscan {

OrderEstimator EstimatorFor(MethodId method) {
  switch (method) {
    case MethodId::kSecant:
    case MethodId::kSecantBracket:
    case MethodId::kBrent:
      return OrderEstimator::kLogRatio;
    case MethodId::kBisection:
    case MethodId::kChords:
    case MethodId::kNewton:
    case MethodId::kCombined:
    case MethodId::kIteration:
      break;
  }
  return OrderEstimator::kFit;
}

ObservedConvergence ObserveConvergence(const std::vector<Extended>& errors, Extended floor,
                                       Extended scale, OrderEstimator estimator, bool linear) {
  ObservedConvergence result;
  std::size_t usable = 0;  // errors[0 .. usable) lie above the floor
  while (usable < errors.size() && errors[usable] > floor && std::isfinite(errors[usable]))
    ++usable;
  if (usable < 3)
    return result;
  std::vector<Extended> logs(usable);
  for (std::size_t n = 0; n < usable; ++n)
    logs[n] = std::log(errors[n]);

  // The pairs (e_n, e_(n+1)) for n = first .. usable - 2: at least two, back to where ln e_n
  // has fallen by the span.
  const Extended span = kOrderSpanDecades * std::log(Extended{10});
  const std::size_t last = usable - 2;
  std::size_t first = last;
  while (first > 0 && (last - first < 1 || logs[first] - logs[last] < span))
    --first;
  if (!(logs[usable - 1] < logs[first]))
    return result;  // no convergence to measure
  const auto pairs = static_cast<Extended>(usable - 1 - first);

  if (estimator == OrderEstimator::kLogRatio) {
    const Extended lnScale = std::log(scale);
    const Extended before = logs[usable - 2] - lnScale;
    if (before < 0)
      result.order = (logs[usable - 1] - lnScale) / before;
  } else {
    // Errors that rise again somewhere (bisection's midpoints land near the root by chance
    // and move off again) scatter about the line by a decade or so: only a fall over the
    // whole span outweighs that; a linear method's slope of 1 stands out of it sooner, over
    // a shorter fall.
    bool irregular = false;
    for (std::size_t n = first; n + 1 < usable; ++n)
      irregular |= !(logs[n + 1] < logs[n]);
    const Extended needed =
        (linear ? kLinearSpanDecades : kOrderSpanDecades) * std::log(Extended{10});
    if (irregular && logs[first] - logs[last] < needed)
      return result;
    Extended meanX = 0, meanY = 0;
    for (std::size_t n = first; n <= last; ++n) {
      meanX += logs[n];
      meanY += logs[n + 1];
    }
    meanX /= pairs;
    meanY /= pairs;
    Extended sxx = 0, sxy = 0, syy = 0;
    for (std::size_t n = first; n <= last; ++n) {
      const Extended dx = logs[n] - meanX, dy = logs[n + 1] - meanY;
      sxx += dx * dx;
      sxy += dx * dy;
      syy += dy * dy;
    }
    // The slope of the line that minimises the squared distances across it.
    if (sxy != 0)
      result.order = (syy - sxx + std::sqrt((syy - sxx) * (syy - sxx) + 4 * sxy * sxy)) / (2 * sxy);
  }
  if (linear)
    result.rate = std::exp((logs[usable - 1] - logs[first]) / pairs);
  return result;
}

}  // namespace rootscan
