// TextToNumber on arbitrary bytes, under the separators "," and ".".
//
// Each text is either rejected with the message that quotes it whole, or accepted with a
// finite value whose sign is that of a leading "-" (negative zero included). Blanks added
// before and after a text change nothing: an accepted text keeps its value bit for bit, a
// rejected one stays rejected.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

bool StartsWithMinus(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos && text[first] == '-';
}

void Check(std::string_view text, char separator) {
  const std::optional<Extended> value = fz::ConvertOrNothing(text, separator);
  const std::string padded = "  " + std::string(text) + " ";
  const std::optional<Extended> paddedValue = fz::ConvertOrNothing(padded, separator);

  if (value.has_value() != paddedValue.has_value())
    fz::Fail(value ? "accepted, but rejected with blanks around it"
                   : "rejected, but accepted with blanks around it",
             text);
  if (!value)
    return;
  if (!std::isfinite(*value))
    fz::Fail("accepted with a value that is not finite", text);
  if (std::signbit(*value) != StartsWithMinus(text))
    fz::Fail("the sign of the value is not that of the text", text);
  if (!fz::SameBits(*value, *paddedValue))
    fz::Fail("blanks around the text change its value", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fz::AsText(data, size);
  Check(text, ',');
  Check(text, '.');
  return 0;
}
