// TextToNumber against the C library's strtold, under the separators "," and ".".
//
// When the digits of the mantissa, taken together, form an integer N below 2^64 and the
// power of ten p (the exponent minus the digits after the separator) lies within +-27,
// N is gathered exactly and 10^|p| is exact, so the one multiplication or division that
// scales N is the only rounding: the result must be the extended number nearest to the
// text's decimal value. strtold gives that number (rounding to nearest in the "C"
// locale); the two must agree bit for bit, the sign of zero included.
//
// strtold reads more forms than a field may hold (hexadecimal, "inf", tabs), so only
// texts that TextToNumber accepts are compared.
#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

constexpr int kExactPowerLimit = 27;

// What an accepted text is made of. Exponents are read to at most 4999 in accepted texts;
// larger counts only need to stay large.
struct Pieces {
  bool fitsIn64Bits = true;        // the gathered digits are below 2^64
  std::uint64_t gathered = 0;      // valid while fitsIn64Bits
  long long power = 0;             // exponent - digits after the separator
  bool mantissaHasDigits = false;  // "," and "-," have none
  std::size_t separatorAt = std::string_view::npos;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Splits a text that TextToNumber accepted.
Pieces Split(std::string_view text, char separator) {
  Pieces pieces;
  std::size_t i = text.find_first_not_of(' ');
  if (text[i] == '+' || text[i] == '-')
    ++i;
  auto gather = [&](char digit) {
    pieces.mantissaHasDigits = true;
    const unsigned value = static_cast<unsigned>(digit - '0');
    if (pieces.gathered > (UINT64_MAX - value) / 10)
      pieces.fitsIn64Bits = false;
    else
      pieces.gathered = pieces.gathered * 10 + value;
  };
  for (; i < text.size() && IsDigit(text[i]); ++i)
    gather(text[i]);
  if (i < text.size() && text[i] == separator) {
    pieces.separatorAt = i++;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      gather(text[i]);
      --pieces.power;
    }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      negative = text[i++] == '-';
    long long exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000LL);
    pieces.power += negative ? -exponent : exponent;
  }
  return pieces;
}

void Check(std::string_view text, char separator) {
  const std::optional<Extended> value = fz::ConvertOrNothing(text, separator);
  if (!value)
    return;
  const Pieces pieces = Split(text, separator);
  if (!pieces.fitsIn64Bits || pieces.power < -kExactPowerLimit || pieces.power > kExactPowerLimit)
    return;

  // The C library's spelling: "." as separator, and a digit before a bare separator, or
  // strtold would read nothing and give +0 where "-," means -0.
  std::string c = std::string(text);
  if (pieces.separatorAt != std::string_view::npos) {
    c[pieces.separatorAt] = '.';
    if (!pieces.mantissaHasDigits)
      c.insert(pieces.separatorAt, 1, '0');
  }
  char* end = nullptr;
  const Extended expected = std::strtold(c.c_str(), &end);
  if (end == c.c_str())
    fz::Fail("strtold read nothing of an accepted text", text);
  if (!fz::SameBits(*value, expected)) {
    char message[160];
    std::snprintf(message, sizeof message, "TextToNumber gives %La, strtold %La", *value, expected);
    fz::Fail(message, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");  // strtold's separator is the locale's
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fz::AsText(data, size);
  Check(text, ',');
  Check(text, '.');
  return 0;
}
