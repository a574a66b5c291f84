#include "solver/check/answer_check.h"

#include <algorithm>
#include <cmath>

namespace rootscan {

std::optional<CertifiedRoot> RootNear(const Equation& equation, const WrittenNumber& last,
                                      Extended tolerance) {
  const Extended reach = tolerance + last.halfUnit;
  // Twice as wide as the reach, so that a root just outside it is proven apart, not left
  // undecided at the edge; and never narrower than the value's own rounding.
  const Extended margin =
      std::max(2 * reach, 64 * std::numeric_limits<Extended>::epsilon() * std::fabs(last.value));
  const Certification certification =
      CertifyRoots(equation, last.value - margin, last.value + margin);
  std::optional<CertifiedRoot> nearest;
  Extended nearestDistance = 0;
  for (const CertifiedRoot& root : certification.roots) {
    const Extended distance = last.value < root.low    ? root.low - last.value
                              : last.value > root.high ? last.value - root.high
                                                       : 0;
    if (distance <= reach && (!nearest || distance < nearestDistance)) {
      nearest = root;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace rootscan
