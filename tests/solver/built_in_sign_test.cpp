#include "equation/built_in/built_in_sign.h"
#include "equation/built_in/built_in_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

// The four real roots of f, to 30 digits (mpmath at 40 digits, findroot from 1.0191,
// 4.5953, 5.1606 and 6.1320).
const Extended kRoots[] = {1.01912193641018818918825843588L, 4.5952967165275097471642554953L,
                           5.16055931622806720844414663738L, 6.13200090306299059990945921746L};

// Next to a root the double evaluation's error is as large as f itself, so this is where a
// proof that ignores its error bound, or claims a sign too eagerly, gives the wrong sign.
// The scan points nearest a root lie within a step of it, for steps down to 1E-16, and
// within a few units in the last place of the extended value.
TEST(CertainEquationSign, NearEveryRootIsAbsentOrRight) {
  for (const Extended root : kRoots) {
    std::vector<Extended> xs;
    for (Extended step = 1e-2L; step >= 1e-16L; step /= 100) {
      for (int k = -300; k <= 300; ++k)
        xs.push_back(root + k * step);
    }
    Extended below = root, above = root;
    for (int k = 0; k < 3000; ++k) {
      xs.push_back(below = std::nextafter(below, Extended{0}));
      xs.push_back(above = std::nextafter(above, Extended{10}));
    }
    int unproven = 0;
    for (const Extended x : xs) {
      const int sign = CertainEquationSign(x);
      if (sign == 0) {
        ++unproven;
      } else {
        ASSERT_EQ(sign, ExactSign(x))
            << "x = " << static_cast<double>(x) << " near root " << static_cast<double>(root);
      }
    }
    // A few units in the last place from a root no double evaluation can tell the sign.
    EXPECT_GT(unproven, 1000) << static_cast<double>(root);
  }
}

TEST(CertainEquationSign, LeavesFaultsAndExtremesToTheExtendedEvaluation) {
  for (const Extended x : {0.0L, -0.0L, 1e-100L, -1e-95L, 701.0L, -701.0L, 11357.0L, 1e3000L}) {
    EXPECT_EQ(CertainEquationSign(x), 0) << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace rootscan
