// The ends are written as the report writes numbers (precision 7, 7 decimals); while the two
// texts are equal, one more decimal is added, with up to 18 significant digits. An end that
// is not 0 but reads as zero, such as the scan point next to the pole at 0, then gets more
// decimals of its own until a digit shows: the reader must not take it for 0 itself. Below
// 5E-19 eighteen decimals are not enough, and such an end is written in scientific form.
#include "solver/bracket_text.h"

#include <cstdio>

namespace rootscan {

namespace {

constexpr int kReportDecimals = 7;
constexpr int kMostDecimals = 18;

bool ReadsAsZero(const std::string& text) {
  return text.find_first_of("123456789") == std::string::npos;
}

// Seven significant digits, trailing zeros dropped, as the number text writes its own
// scientific form: "6,776264E-20", "-1E-30".
std::string Scientific(Extended x, char separator) {
  char text[48];
  std::snprintf(text, sizeof text, "%.6LE", x);
  std::string result = text;
  const std::size_t exponent = result.find('E');
  std::size_t end = exponent;
  while (result[end - 1] == '0')
    --end;
  if (result[end - 1] == '.')
    --end;
  result.erase(end, exponent - end);
  for (char& c : result) {
    if (c == '.')
      c = separator;
  }
  return result;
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
