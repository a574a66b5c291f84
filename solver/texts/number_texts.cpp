/*
 * Formats extended numbers with the caller's separator, in fixed-point forms of differing
 * precision or a short exponent form.
 */
#include "solver/texts/number_texts.h"

#include <cstdio>

namespace rootscan {

std::string ReportNumberText(Extended x, char separator) {
  return NumberToFixedText(x, 7, 7, separator);
}

std::string MethodValueText(Extended x, char separator) {
  return NumberToFixedText(x, 15, 12, separator);
}

std::string RootNumberText(Extended x, char separator) {
  return NumberToFixedText(x, 15, 10, separator);
}

std::string ExactNumberText(Extended x, char separator) {
  std::string text = RootNumberText(x, separator);
  const std::size_t point = text.find(separator);
  // Without a separator, or with an exponent, trailing zeros carry value and must stay.
  if (point == std::string::npos || text.find_first_of("Ee") != std::string::npos)
    return text;
  text.erase(text.find_last_not_of('0') + 1);
  // Trimming stops at the separator at the latest: "0,0000000000" becomes "0,", then "0".
  if (text.size() == point + 1)
    text.pop_back();
  return text;
}

std::string ShortNumberText(Extended x, char separator) {
  // Ample room: sign, three digits, point and exponent.
  char text[32];
  std::snprintf(text, sizeof text, "%.2Le", x);
  std::string result = text;
  for (char& c : result) {
    if (c == '.')
      c = separator;
  }
  return result;
}

}  // namespace rootscan
