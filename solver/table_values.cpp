#include "solver/table_values.h"

#include "solver/parallel_shares.h"

namespace rootscan {

namespace {
// An extended evaluation is slow enough that a few hundred make a share worth a thread.
constexpr std::size_t kPointsPerShare = 512;
}  // namespace

void EquationValues(std::span<const Extended> xs, std::span<TableValue> values) {
  ForEachShare(xs.size(), kPointsPerShare, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      try {
        values[i] = {EquationValue(xs[i]), false};
      } catch (const EMathError&) {
        values[i] = {0, true};
      }
    }
  });
}

}  // namespace rootscan
