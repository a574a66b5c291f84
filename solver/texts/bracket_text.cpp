// The ends are written as the report writes numbers (precision 7, 7 decimals); while the two
// texts are equal, one more decimal is added, with up to 18 significant digits. An end that
// is not 0 but reads as zero, such as the scan point next to the pole at 0, then gets more
// decimals of its own until a digit shows: the reader must not take it for 0 itself. Below
// 5E-19 eighteen decimals are not enough, and such an end is written in scientific form.
#include "solver/texts/bracket_text.h"

#include <cmath>

#include "solver/power_of_ten.h"

namespace rootscan {

namespace {

constexpr int kReportDecimals = 7;
constexpr int kMostDecimals = 18;

bool ReadsAsZero(const std::string& text) {
  return text.find_first_of("123456789") == std::string::npos;
}

// Seven significant digits, trailing zeros dropped, in the style of the number text's own
// scientific form: "6,776264E-20", "-1E-30". Written by the number text itself, so the
// separator is the one asked for, whatever the C library's locale.
std::string Scientific(Extended x, char separator) {
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  std::string mantissa = NumberToFixedText(ScaleByPowerOfTen(x, -exponent), 7, 6, separator);
  if (const std::size_t first = mantissa.find_first_of("0123456789");
      mantissa.compare(first, 2, "10") == 0) {  // rounded up to 10: one place further
    ++exponent;
    mantissa = NumberToFixedText(ScaleByPowerOfTen(x, -exponent), 7, 6, separator);
  }
  while (mantissa.back() == '0')
    mantissa.pop_back();
  if (mantissa.back() == separator)
    mantissa.pop_back();
  return mantissa + "E" + std::to_string(exponent);
}

// `text` is x with `decimals` decimals; returns it, or, when x is not 0 but the text reads as
// zero, the shortest text of x that does not.
std::string NotReadAsZero(Extended x, std::string text, int decimals, char separator) {
  if (x == 0)
    return text;
  while (ReadsAsZero(text) && decimals < kMostDecimals)
    text = NumberToFixedText(x, kMostDecimals, ++decimals, separator);
  return ReadsAsZero(text) ? Scientific(x, separator) : text;
}

}  // namespace

std::pair<std::string, std::string> BracketTexts(Extended low, Extended high, char separator) {
  int decimals = kReportDecimals;
  std::pair<std::string, std::string> texts{
      NumberToFixedText(low, kReportDecimals, decimals, separator),
      NumberToFixedText(high, kReportDecimals, decimals, separator)};
  while (texts.first == texts.second && decimals < kMostDecimals) {
    ++decimals;
    texts = {NumberToFixedText(low, kMostDecimals, decimals, separator),
             NumberToFixedText(high, kMostDecimals, decimals, separator)};
  }
  return {NotReadAsZero(low, texts.first, decimals, separator),
          NotReadAsZero(high, texts.second, decimals, separator)};
}

}  // namespace rootscan
