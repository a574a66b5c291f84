/*
 * Tests a sign function that may answer 0 for "not proven" but must never contradict the sign of
 * EquationValue. One test samples wide and near-root points; the other lists inputs that must stay
 * undecided.
 */
#include "solver/equation_sign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace rootscan {
namespace {

int ExactSign(Extended x) {
  const Extended y = EquationValue(x);
  return y > 0 ? 1 : (y < 0 ? -1 : 0);
}

TEST(CertainEquationSign, NeverContradictsTheExtendedValue) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> wide(-700, 700);
  std::uniform_real_distribution<double> nearRoot(-1e-12, 1e-12);
  const Extended roots[] = {4.5952970360L, 5.1605589829L, 6.1320009760L};
  int proven = 0;
  for (int n = 0; n < 200000; ++n) {
    Extended x = wide(random);
    // Odd n lands within 1e-12 of a root, and n % 3 still reaches all three. Even n gives at most
    // 100000 points, so the final count also needs proofs near the roots.
    if (n % 2 == 1)
      x = roots[n % 3] + static_cast<Extended>(nearRoot(random));
    if (x == 0)
      continue;
    const int sign = CertainEquationSign(x);
    if (sign != 0) {
      ++proven;
      ASSERT_EQ(sign, ExactSign(x)) << static_cast<double>(x);
    }
  }
  // Away from the roots nearly every sign is proven, or the fast path would be no faster.
  EXPECT_GT(proven, 100000);
}

TEST(CertainEquationSign, LeavesFaultsAndExtremesToTheExtendedEvaluation) {
  for (const Extended x : {0.0L, -0.0L, 1e-100L, -1e-95L, 701.0L, -701.0L, 11357.0L, 1e3000L}) {
    EXPECT_EQ(CertainEquationSign(x), 0) << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace rootscan
