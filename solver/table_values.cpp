#include "solver/table_values.h"

#include "solver/parallel_shares.h"

namespace rootscan {

namespace {
// An extended evaluation is slow enough that a few hundred make a share worth a thread.
constexpr std::size_t kPointsPerShare = 512;

template <class Function>
void ValuesOf(const Function& f, std::span<const Extended> xs, std::span<TableValue> values) {
  ForEachShare(xs.size(), kPointsPerShare, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      try {
        values[i] = {f(xs[i]), false};
      } catch (const EMathError&) {
        values[i] = {0, true};
      }
    }
  });
}

}  // namespace

void EquationValues(std::span<const Extended> xs, std::span<TableValue> values) {
  ValuesOf(EquationValue, xs, values);
}

void EquationValues(const Equation& equation, std::span<const Extended> xs,
                    std::span<TableValue> values) {
  ValuesOf(equation, xs, values);
}

}  // namespace rootscan
