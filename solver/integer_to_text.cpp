// Decimal text of a 32-bit integer: no grouping, no "+", "-" for negatives.
#include <string>

#include "solver/solver.h"

namespace rootscan {

std::string IntegerToText(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace rootscan
