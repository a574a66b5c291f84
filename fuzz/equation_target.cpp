// The notation and the evaluators on arbitrary bytes. The first byte chooses the decimal
// separator ("," when it is a comma, else "."); the rest is the equation's text.
//
// A text is either refused with an EquationTextError whose position lies within the text,
// or parsed; a parsed equation is evaluated at a few points, where it gives a value or an
// arithmetic fault and nothing else, its derivatives give the same value, and a sign that
// the interval evaluation proves over a run holds at the run's ends with no fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "equation/equation.h"
#include "equation/equation_range_sign.h"
#include "fuzz/fuzz_support.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The value, or nothing when it faults.
std::optional<Extended> ValueOrNothing(const rootscan::Equation& equation, Extended x) {
  try {
    return equation.Value(x);
  } catch (const rootscan::EMathError&) {
    return std::nullopt;
  }
}

void CheckEquation(const rootscan::Equation& equation, std::string_view text) {
  constexpr Extended kPoints[] = {-1e300L, -7.5L, -1, -0.25L, 0, 1e-30L, 0.5L, 1, 3.25L, 700};
  for (const Extended x : kPoints) {
    const std::optional<Extended> value = ValueOrNothing(equation, x);
    if (value && !std::isfinite(*value))
      fz::Fail("a value that is not finite without a fault", text);
    try {
      const rootscan::Derivatives d = equation.ValueAndDerivatives(x);
      if (!value || !fz::SameBits(d.value, *value))
        fz::Fail("the derivatives' value is not the value", text);
    } catch (const rootscan::EMathError&) {
      // A derivative may fault where the value does not (sqrt at 0, say).
    }
  }
  for (std::size_t i = 0; i + 1 < std::size(kPoints); ++i) {
    const Extended lo = kPoints[i], hi = kPoints[i + 1];
    const int sign = rootscan::EquationSignOver(equation, lo, hi);
    if (sign == 0)
      continue;
    for (const Extended x : {lo, hi, lo + (hi - lo) / 3}) {
      const std::optional<Extended> value = ValueOrNothing(equation, x);
      if (!value)
        fz::Fail("a fault inside a run whose sign was proven", text);
      if ((*value > 0 ? 1 : -1) != sign || *value == 0)
        fz::Fail("a value against the sign proven for its run", text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const char separator = data[0] == ',' ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    CheckEquation(rootscan::Equation::Parse(text, separator), text);
  } catch (const rootscan::EquationTextError& error) {
    if (error.Position() > CodePoints(text))
      fz::Fail("an error positioned beyond the text", text);
    if (error.message().empty())
      fz::Fail("an error without a message", text);
  }
  return 0;
}
