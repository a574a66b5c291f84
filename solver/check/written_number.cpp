#include "solver/check/written_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace rootscan {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Two units of the last place of x.
Extended Floor(Extended x) {
  const Extended magnitude = std::fabs(x);
  return 2 * (std::nextafter(magnitude, std::numeric_limits<Extended>::infinity()) - magnitude);
}

}  // namespace

std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text, char decimalSeparator) {
  static constexpr std::string_view kMinusSign = "\u2212";
  const std::string written(text);
  std::string plain;
  if (text.starts_with(kMinusSign)) {
    plain = "-";
    text.remove_prefix(kMinusSign.size());
  }
  plain += text;
  std::size_t i = 0;
  if (i < plain.size() && (plain[i] == '-' || plain[i] == '+'))
    ++i;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (; i < plain.size(); ++i) {
    if (IsDigit(plain[i])) {
      ++digits;
      decimals += point ? 1 : 0;
    } else if (plain[i] == decimalSeparator && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0)
    return std::nullopt;
  long exponent = 0;
  if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < plain.size() && (plain[j] == '-' || plain[j] == '+'))
      negative = plain[j++] == '-';
    if (j >= plain.size())
      return std::nullopt;
    for (; j < plain.size() && IsDigit(plain[j]); ++j) {
      exponent = exponent * 10 + (plain[j] - '0');
      if (exponent > 100000)
        return std::nullopt;
    }
    if (j != plain.size())
      return std::nullopt;
    exponent = negative ? -exponent : exponent;
  } else if (i != plain.size()) {
    return std::nullopt;
  }
  Extended value = 0;
  try {
    value = TextToNumber(plain, decimalSeparator);
  } catch (const Exception&) {
    return std::nullopt;
  }
  // 10^k is exact in extended up to k = 27, so that the half unit is the nearest extended
  // number to its decimal value, as a literal would be.
  const long place = exponent - decimals;
  const Extended power = std::pow(10.0L, static_cast<Extended>(std::labs(place)));
  // Digits beyond extended precision (the program's CSV writes 21) are read to the nearest
  // extended number: the value then stands for its two neighbours' worth.
  const Extended halfUnit = std::max(place >= 0 ? 0.5L * power : 0.5L / power, Floor(value));
  return WrittenNumber{written, value, halfUnit};
}

void TakeAsWrittenByTheProgram(WrittenNumber& number) {
  number.halfUnit =
      std::max(Floor(number.value), std::ldexp(std::fabs(number.value), -52));  // 2^-53 * 2
}

void TakeAsGiven(WrittenNumber& number) {
  number.halfUnit = std::min(number.halfUnit, Floor(number.value));
}

Span SpreadOf(const WrittenNumber& number) {
  return {number.value - number.halfUnit, number.value + number.halfUnit};
}

bool Meet(const Span& a, const Span& b) {
  return a.low <= b.high && b.low <= a.high;
}

int DecimalsOfHalfUnit(Extended halfUnit) {
  if (!(halfUnit > 0))
    return 0;
  return static_cast<int>(std::lround(-std::log10(2 * halfUnit)));
}

}  // namespace rootscan
