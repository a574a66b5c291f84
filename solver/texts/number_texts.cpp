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

std::string ShortNumberText(Extended x, char separator) {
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
