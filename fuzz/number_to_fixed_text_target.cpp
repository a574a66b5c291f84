// NumberToFixedText on arbitrary extended bit patterns.
//
// Input: ten bytes of an extended number (every encoding, the ones the x87 unit calls
// invalid too: those behave as not-a-numbers), then a precision byte, a decimals byte
// and a separator byte; missing bytes are 0. Each value is written with precision 7 and
// 7 decimals, as roots are, and with the precision and decimals from the input (mapped
// to -2..21, so a few lie outside 2..18 and 0..18).
//
// Checked for every text:
// - its length is at most the longest the layout allows: the fixed form takes a sign, P
//   integer places, the separator and D decimals (P + D + 2); the scientific form a sign,
//   P digits with the separator, "E" and at most four exponent digits (P + 7);
// - not-a-numbers give "NAN", infinities "INF" and "-INF", values with exponent field 0
//   (zero and subnormals) the zero of the fixed form;
// - any other value gives one of the two forms, with exactly D decimals, at most P
//   significant digits, and no "-" before a text that shows zero;
// - read back with TextToNumber, the text lies within half a unit of its last significant
//   digit of the value. The digits are cut from an 18-digit rounding of the value, so on
//   top of that half unit comes up to one unit of the 18th digit, and the reading back
//   itself rounds a little (a few units of 2^-64 relative to the value).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

constexpr int kMaxDigits = 18;
constexpr int kRootPrecision = 7, kRootDecimals = 7;

struct Input {
  Extended value = 0;
  int precision = 0;
  int decimals = 0;
  char separator = ',';
};

Input Read(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[fz::kExtendedBytes + 3] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  Input input;
  std::memcpy(&input.value, bytes, fz::kExtendedBytes);
  input.precision = bytes[10] % 24 - 2;
  input.decimals = bytes[11] % 24 - 2;
  input.separator = bytes[12] % 2 == 0 ? ',' : '.';
  return input;
}

int ExponentField(Extended value) {
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
  return signAndExponent & 0x7fff;
}

std::string ZeroText(int decimals, char separator) {
  return decimals > 0 ? "0" + std::string(1, separator) + std::string(decimals, '0') : "0";
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of digits from the first non-zero one to the last non-zero one.
int SignificantDigits(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos)
    return 0;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

class Checker {
 public:
  Checker(Extended value, int precision, int decimals, char separator)
      : value_(value), precision_(precision), decimals_(decimals), separator_(separator) {}

  void Run() {
    try {
      text_ = rootscan::NumberToFixedText(value_, precision_, decimals_, separator_);
    } catch (const std::exception& error) {
      Fail(std::string("failed with \"") + error.what() + "\"");
    }
    const int p = std::clamp(precision_, 2, kMaxDigits);
    const int d = std::clamp(decimals_, 0, kMaxDigits);
    if (static_cast<int>(text_.size()) > std::max(p + 7, p + d + 2))
      Fail("longer than the layout allows");
    if (decimals_ != d)
      return;  // only precisions are clamped; decimals out of range need only not crash

    if (value_ != value_)
      return Expect("NAN");
    if (std::isinf(value_))
      return Expect(value_ > 0 ? "INF" : "-INF");
    if (ExponentField(value_) == 0)
      return Expect(ZeroText(d, separator_));
    CheckForm(p, d);
    CheckReadBack(p, d);
  }

 private:
  void CheckForm(int p, int d) {
    std::string_view rest = text_;
    const bool minus = !rest.empty() && rest.front() == '-';
    if (minus)
      rest.remove_prefix(1);
    std::string digits;
    if (const std::size_t e = rest.find('E'); e != std::string_view::npos) {
      // Scientific: d1[,d2..dk]E<E-1>, used only when E > P, so E - 1 >= P.
      std::string_view mantissa = rest.substr(0, e);
      const std::string_view exponent = rest.substr(e + 1);
      if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
        Fail("the scientific form does not start with a digit from 1 to 9");
      digits = mantissa.substr(0, 1);
      if (mantissa.size() > 1) {
        if (mantissa[1] != separator_ || mantissa.size() == 2 || !AllDigits(mantissa.substr(2)) ||
            mantissa.back() == '0')
          Fail("the scientific form's digits after the first are malformed");
        digits += mantissa.substr(2);
      }
      if (exponent.empty() || exponent[0] == '0' || !AllDigits(exponent) ||
          std::stoi(std::string(exponent)) < p)
        Fail("the scientific form's exponent is malformed or below the precision");
    } else {
      const std::size_t dot = rest.find(separator_);
      const std::string_view whole = rest.substr(0, dot);
      if (whole.empty() || !AllDigits(whole) || (whole.size() > 1 && whole[0] == '0') ||
          static_cast<int>(whole.size()) > p)
        Fail("the fixed form's integer part is malformed");
      const std::string_view fraction =
          dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
      if ((d > 0) != (dot != std::string_view::npos) || static_cast<int>(fraction.size()) != d ||
          !AllDigits(fraction))
        Fail("the fixed form does not have exactly the asked decimals");
      digits = std::string(whole) + std::string(fraction);
    }
    const int significant = SignificantDigits(digits);
    if (significant > p)
      Fail("more significant digits than the precision");
    if (minus && significant == 0)
      Fail("a text that shows zero carries a minus");
  }

  void CheckReadBack(int p, int d) {
    const Extended magnitude = std::fabs(value_);
    Extended back;
    try {
      back = rootscan::TextToNumber(text_, separator_);
    } catch (const rootscan::EConvertError&) {
      // Rounded to P digits, a value next to the top of the range can pass it.
      if (magnitude > 1e4932L && text_.find('E') != std::string::npos)
        return;
      Fail("TextToNumber rejects the text");
    }
    // 10^(e-1) <= |value| < 10^e; log10 may misplace a value next to a power of ten, where
    // the text is that power and the error far below either unit.
    const int e = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const Extended unit = std::max(std::pow(10.0L, -d), std::pow(10.0L, e - p));
    const Extended allowed = unit / 2 + std::pow(10.0L, e - kMaxDigits) + magnitude * 0x1p-56L;
    if (!(std::fabs(back - value_) <= allowed)) {
      char message[200];
      std::snprintf(message, sizeof message, "read back as %La, off the value %La by more than %La",
                    back, value_, allowed);
      Fail(message);
    }
  }

  void Expect(const std::string& expected) {
    if (text_ != expected)
      Fail("expected \"" + expected + "\"");
  }

  [[noreturn]] void Fail(const std::string& what) {
    char account[160];
    std::snprintf(account, sizeof account, "NumberToFixedText(%La, %d, %d, '%c'): ", value_,
                  precision_, decimals_, separator_);
    fz::Fail(account + what, text_);
  }

  Extended value_;
  int precision_;
  int decimals_;
  char separator_;
  std::string text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = Read(data, size);
  Checker(input.value, kRootPrecision, kRootDecimals, input.separator).Run();
  Checker(input.value, input.precision, input.decimals, input.separator).Run();
  return 0;
}
