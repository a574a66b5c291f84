// Field text to extended number.
//
// Accepted: blanks (code 32), at most one sign directly before the mantissa, a mantissa of
// digits with at most one decimal separator and at least one digit or the separator, an
// optional exponent ("E" or "e", at most one sign, digits, also none), blanks, the end.
// The exponent's digits are read while the exponent so far is below 500, so it is at most
// 4999 and a further digit rejects the text.
//
// Value: every mantissa digit is gathered as v = v*10 + digit (each step rounded), then v
// is scaled by 10^(exponent - digits after the separator) by the power-of-ten table, then
// negated for "-". A value that leaves the extended range at any step rejects the text.
#include <cmath>
#include <cstdint>
#include <string>

#include "solver/power_of_ten.h"
#include "solver/solver.h"

namespace rootscan {

namespace {

constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

[[noreturn]] void Reject(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  throw EConvertError(message);
}

}  // namespace

Extended TextToNumber(std::string_view text, char decimalSeparator) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ')
    ++i;

  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  Extended value = 0;
  bool overflowed = false;
  bool mantissaSeen = false;
  std::int64_t digitsAfterSeparator = 0;
  auto gather = [&](char digit) {
    value = value * 10 + (digit - '0');
    if (std::isinf(value))
      overflowed = true;
  };
  while (i < end && IsDigit(text[i])) {
    gather(text[i++]);
    mantissaSeen = true;
  }
  if (i < end && text[i] == decimalSeparator) {
    ++i;
    mantissaSeen = true;
    while (i < end && IsDigit(text[i])) {
      gather(text[i++]);
      ++digitsAfterSeparator;
    }
  }
  if (!mantissaSeen)
    Reject(text);

  int exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      exponentNegative = text[i] == '-';
      ++i;
    }
    while (i < end && IsDigit(text[i]) && exponent < kExponentReadLimit) {
      exponent = exponent * 10 + (text[i++] - '0');
    }
    if (exponentNegative)
      exponent = -exponent;
  }

  while (i < end && text[i] == ' ')
    ++i;
  if (i != end || overflowed)
    Reject(text);

  // A power far below the table's reach gives zero however many digits were gathered.
  const std::int64_t power = exponent - digitsAfterSeparator;
  const int clampedPower =
      power <= -kMaxPowerMagnitude ? -kMaxPowerMagnitude : static_cast<int>(power);
  value = ScaleByPowerOfTen(value, clampedPower);
  if (std::isinf(value))
    Reject(text);
  return negative ? -value : value;
}

}  // namespace rootscan
