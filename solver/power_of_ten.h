#pragma once

#include "solver/solver.h"

namespace rootscan {

// |p| at or above which the table has no factor: scaling down by so much gives zero, and
// scaling a non-zero value up by so much leaves the extended range.
inline constexpr int kMaxPowerMagnitude = 5120;

// v * 10^p by the table, each step rounded. May return an infinity when the product leaves
// the extended range; callers decide what that means.
Extended ScaleByPowerOfTen(Extended value, int p);

// Entry `index` (0..55) of the table, for tests.
Extended PowerOfTenTableEntry(int index);

inline constexpr int kPowerOfTenTableSize = 56;

}  // namespace rootscan
