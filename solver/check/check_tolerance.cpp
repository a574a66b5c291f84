/*
 * Parses the tolerance text, turning a parse exception or a number that is not positive into
 * nothing.
 */
#include "solver/check/check_tolerance.h"

namespace rootscan {

std::optional<Extended> ReadCheckTolerance(const std::string& text, char separator) {
  Extended tolerance = 0;
  try {
    tolerance = TextToNumber(text, separator);
  } catch (const Exception&) {
    return std::nullopt;
  }
  // Negated so that NaN is refused too.
  if (!(tolerance > 0))
    return std::nullopt;
  return tolerance;
}

}  // namespace rootscan
