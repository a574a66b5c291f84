// Extended number to fixed-notation text with precision P (2..18 significant digits) and
// D (0..18) decimals.
//
//  1. Zero and subnormal values count as zero; infinities give "INF"/"-INF", NaN "NAN".
//  2. E = floor(b * 19728 / 65536) + 1 estimates the decimal exponent from the binary one
//     b; |v| * 10^(18-E) (power-of-ten table) rounded to an integer gives 18 digits
//     d1..d18 with v = 0.d1..d18 * 10^E (one correction when the estimate was low).
//  3. k = min(E + D, P, 18) digits are kept, rounding half away from zero on d(k+1);
//     k < 0 makes the value zero. Trailing zeros are dropped.
//  4. E > P gives the scientific form d1[,d2..]E<E-1>; otherwise the fixed form with E
//     integer places (or "0") and exactly D decimals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "solver/power_of_ten.h"
#include "solver/solver.h"

namespace rootscan {

namespace {

constexpr int kDigitCount = 18;

// floor(b * 19728 / 65536), the decimal exponent estimate, for negative b as well.
int FloorDecimalExponent(int binaryExponent) {
  const long scaled = static_cast<long>(binaryExponent) * 19728;
  return static_cast<int>(scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536));
}

struct Digits {
  std::string text;  // significant digits without trailing zeros; empty means zero
  int exponent = 0;  // value = 0.text * 10^exponent
};

Digits EighteenDigits(Extended magnitude) {
  const int binaryExponent = std::ilogb(magnitude);
  int exponent = FloorDecimalExponent(binaryExponent) + 1;
  Extended scaled = std::nearbyint(ScaleByPowerOfTen(magnitude, kDigitCount - exponent));
  if (scaled >= 1e18L) {
    scaled = std::nearbyint(scaled / 10);
    ++exponent;
  }
  std::string text = std::to_string(static_cast<std::uint64_t>(scaled));
  if (text.size() > kDigitCount) {
    // The correction rounded up to exactly 10^18: the same value with one place more.
    text.pop_back();
    ++exponent;
  }
  text.insert(0, kDigitCount - text.size(), '0');
  return {text, exponent};
}

// Keeps `keep` digits, rounding half away from zero on the next one.
void Cut(Digits& digits, int keep) {
  if (keep < kDigitCount && digits.text[keep] >= '5') {
    digits.text.resize(keep);
    int place = keep - 1;
    while (place >= 0 && digits.text[place] == '9')
      digits.text[place--] = '0';
    if (place >= 0) {
      ++digits.text[place];
    } else {
      digits.text.assign(1, '1');
      ++digits.exponent;
    }
  } else {
    digits.text.resize(keep);
  }
  while (!digits.text.empty() && digits.text.back() == '0')
    digits.text.pop_back();
}

char DigitAt(const std::string& digits, int index) {
  return index < static_cast<int>(digits.size()) ? digits[index] : '0';
}

}  // namespace

std::string NumberToFixedText(Extended value, int precision, int decimals, char decimalSeparator) {
  if (std::isnan(value))
    return "NAN";
  if (std::isinf(value))
    return value > 0 ? "INF" : "-INF";
  precision = std::clamp(precision, 2, kDigitCount);
  decimals = std::clamp(decimals, 0, kDigitCount);

  bool negative = std::signbit(value);
  Digits digits;
  if (std::fpclassify(value) == FP_NORMAL) {
    digits = EighteenDigits(std::fabs(value));
    const int keep = digits.exponent + decimals;
    if (keep < 0) {
      digits = {};
    } else {
      Cut(digits, std::min({keep, precision, kDigitCount}));
    }
  }
  if (digits.text.empty()) {
    digits.exponent = 0;
    negative = false;
  }

  std::string out;
  if (negative)
    out += '-';
  const int exponent = digits.exponent;
  if (exponent > precision) {
    out += digits.text[0];
    if (digits.text.size() > 1) {
      out += decimalSeparator;
      out.append(digits.text, 1);
    }
    out += 'E';
    out += std::to_string(exponent - 1);
    return out;
  }

  int next = 0;  // index of the next digit to write
  if (exponent <= 0) {
    out += '0';
  } else {
    for (; next < exponent; ++next)
      out += DigitAt(digits.text, next);
  }
  if (decimals > 0) {
    out += decimalSeparator;
    const int leadingZeros = exponent < 0 ? std::min(-exponent, decimals) : 0;
    out.append(leadingZeros, '0');
    for (int place = leadingZeros; place < decimals; ++place)
      out += DigitAt(digits.text, next++);
  }
  return out;
}

}  // namespace rootscan
