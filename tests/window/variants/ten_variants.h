// A course's list of ten variants, for the test of rootscan --variants and its benchmark:
// the built-in equation (empty, and typed as its own text) and typed ones, every method,
// by its key, by its name in the window and left out, lines with semicolons and with tabs,
// a header, and one line that is no variant.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/methods/method_id.h"

namespace rootscan {

struct ListedVariant {
  std::string name;
  std::string equation;  // as listed; empty: the built-in one
  std::array<std::string, 5> fields;
  MethodId method;
  std::string methodText;  // as listed
  char separator;          // between the fields of its line
};

inline std::string ListLine(const ListedVariant& v) {
  std::string line = v.name + v.separator + v.equation;
  for (const std::string& field : v.fields)
    line += v.separator + field;
  if (!v.methodText.empty())
    line += v.separator + v.methodText;
  return line;
}

inline const std::vector<ListedVariant> kTen = {
    {"v01", "", {"4", "7", "0,01", "0,0001", "0,1"}, MethodId::kSecant, "", ';'},
    {"v02", "", {"4", "7", "0,5", "0,0001", "0,1"}, MethodId::kChords, "chords", ';'},
    {"v03", "e^x=3x", {"0", "2", "0,1", "1E-9", "0,05"}, MethodId::kNewton, "newton", ';'},
    {"v04",
     "x^3-2x-5",
     {"0", "3", "0,01", "0,0001", "0,1"},
     MethodId::kBisection,
     "половинного деления",
     '\t'},
    {"v05",
     "tg(x)=x",
     {"4", "4,6", "0,01", "0,0001", "0,1"},
     MethodId::kIteration,
     "простой итерации",
     ';'},
    {"v06", "cos(x)-x", {"0", "1", "0,1", "1E-6", "0,1"}, MethodId::kBrent, "brent", ';'},
    {"v07",
     "x^2-2",
     {"-2", "2", "0,25", "1E-8", "0,1"},
     MethodId::kSecantBracket,
     "secant_bracket",
     '\t'},
    {"v08", "sin(x)", {"1", "10", "0,5", "1E-5", "0,1"}, MethodId::kCombined, "combined", ';'},
    {"Иванов И.",
     "e^x/x^3-sin^3(x)-2=0",
     {"4", "7", "0,5", "0,0001", "0,1"},
     MethodId::kNewton,
     "касательных",
     ';'},
};
// The list's line that is no variant: its table step is missing.
constexpr int kMalformedLine = 6;

inline std::string TenVariants() {
  std::string list = "имя;уравнение;A;B;шаг поиска;погрешность;шаг таблицы;метод\n";
  for (std::size_t n = 0; n < kTen.size(); ++n) {
    if (n + 2 == kMalformedLine)
      list += "v99;x^2-3;0;2;0,1;0,0001\n";
    list += ListLine(kTen[n]) + "\n";
  }
  return list;
}

}  // namespace rootscan
