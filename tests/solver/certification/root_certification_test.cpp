#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/certification/root_certification.h"

namespace rootscan {
namespace {

// Every root of f, computed apart from rootscan with mpmath at 40 digits (findroot from a
// 1e-4 scan of [0.5, 7.5]; f > 0 beyond, where e^x / x^3 > 3, and f < 0 for x < 0):
//   python3 -c "from mpmath import *; mp.dps=40; f=lambda x: exp(x)/x**3-sin(x)**3-2;
//               print(findroot(f, 4.6))"
const char* const kRootTexts[] = {
    "1.019121936410188189188258",
    "4.595296716527509747164255",
    "5.160559316228067208444147",
    "6.132000903062990599909459",
};

Extended Reference(int root) {
  return std::strtold(kRootTexts[root], nullptr);
}

struct Interval {
  std::string name;
  Extended low, high;
  std::vector<int> roots;  // indices into kRootTexts
};

TEST(RootCertification, FindsEveryRootInATightProvenEnclosure) {
  const Interval intervals[] = {
      {"the default interval", 4, 7, {1, 2, 3}},
      {"across the pole", -20, 20, {0, 1, 2, 3}},
      {"from the pole's edge to just past the first root", -1, 2, {0}},
      {"between the first two roots", 1.02L, 4.59L, {}},
      {"a narrow piece around one root", 1.0191219L, 1.019122L, {0}},
      {"only the pole's neighbourhood", -0.5L, 0.5L, {}},
      {"far out on the left", -1e30L, -1e29L, {}},
      {"far out on the right", 100, 11000, {}},
      {"from near the extended range's left end to the overflow", -1e1600L, 11356, {0, 1, 2, 3}},
      {"a single point", 4.5L, 4.5L, {}},
  };
  for (const Interval& interval : intervals) {
    SCOPED_TRACE(interval.name);
    const Certification c = CertifyRoots(Equation::BuiltIn(), interval.low, interval.high);
    EXPECT_TRUE(c.undecided.empty());
    ASSERT_EQ(c.roots.size(), interval.roots.size());
    for (std::size_t n = 0; n < c.roots.size(); ++n) {
      const Enclosure& e = c.roots[n];
      const Extended root = Reference(interval.roots[n]);
      EXPECT_LE(e.low, e.high);
      EXPECT_LE(e.high - e.low, 1e-15L * std::max<Extended>(1, std::fabs(e.high)));
      // The reference, to its 19 digits as an extended number, lies in the enclosure.
      EXPECT_LE(e.low, root + 1e-18L) << kRootTexts[interval.roots[n]];
      EXPECT_GE(e.high, root - 1e-18L) << kRootTexts[interval.roots[n]];
      EXPECT_GE(e.low, interval.low);
      EXPECT_LE(e.high, interval.high);
    }
  }
}

TEST(RootCertification, OutOfItsLimitsItSaysUndecidedNotRootFree) {
  const struct {
    std::string name;
    CertificationLimits limits;
  } cases[] = {
      {"three evaluations", {200, 3}},
      {"two halvings", {2, 1500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Certification result = CertifyRoots(Equation::BuiltIn(), 0.6L, 7, c.limits);
    ASSERT_FALSE(result.undecided.empty());
    // Every root is either certified or inside an undecided region.
    for (int root = 0; root < 4; ++root) {
      const Extended x = Reference(root);
      bool accounted = false;
      for (const Enclosure& e : result.roots)
        accounted |= e.low <= x && x <= e.high;
      for (const Enclosure& e : result.undecided)
        accounted |= e.low <= x && x <= e.high;
      EXPECT_TRUE(accounted) << kRootTexts[root];
    }
    EXPECT_LE(result.evaluations, c.limits.maxEvaluations + 8);
  }
}

TEST(RootCertification, ThePoleIsExcludedByAProofOfTheSignNearIt) {
  // e^-d / d^3 > 3 holds for d = 0.5 (4.85) and fails for d = 0.7 (1.45).
  EXPECT_TRUE(PoleSignProven());
  EXPECT_TRUE(PoleSignProven(0.5L));
  EXPECT_FALSE(PoleSignProven(0.7L));
  // What the proof says, checked at points: f has the sign of x next to the pole.
  for (const Extended x : {1e-30L, 1e-3L, 0.25L, 0.5L}) {
    EXPECT_GT(EquationValue(x), 0) << x;
    EXPECT_LT(EquationValue(-x), 0) << x;
  }
  const Certification nearPole = CertifyRoots(Equation::BuiltIn(), -kPoleRadius, kPoleRadius);
  EXPECT_TRUE(nearPole.roots.empty());
  EXPECT_TRUE(nearPole.undecided.empty());
  EXPECT_EQ(nearPole.evaluations, 0) << "the proof, not a search, settles the pole's neighbourhood";
}

}  // namespace
}  // namespace rootscan
