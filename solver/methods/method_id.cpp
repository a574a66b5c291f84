// Names of the refinement methods, for the command line and for the window.
#include "solver/methods/method_id.h"

#include <numbers>

#include "regional/translation.h"

namespace rootscan {

// The switch has no default, so a value outside the enumeration yields an empty string.
const char* MethodKey(MethodId method) {
  switch (method) {
    case MethodId::kSecant:
      return "secant";
    case MethodId::kSecantBracket:
      return "secant_bracket";
    case MethodId::kBisection:
      return "bisection";
    case MethodId::kChords:
      return "chords";
    case MethodId::kNewton:
      return "newton";
    case MethodId::kCombined:
      return "combined";
    case MethodId::kIteration:
      return "iteration";
    case MethodId::kBrent:
      return "brent";
  }
  return "";
}

// Searches through MethodKey instead of keeping a second table, so the two directions cannot
// disagree. The match is exact and case-sensitive, an unknown key gives nullopt, and a method left
// out of kAllMethods would not be found.
std::optional<MethodId> MethodFromKey(std::string_view key) {
  for (const MethodId method : kAllMethods) {
    if (key == MethodKey(method))
      return method;
  }
  return std::nullopt;
}

// Returns the Russian text itself, which MethodName then hands to Translated as the text to look
// up; changing a string here changes that lookup too.
const char* MethodRussianName(MethodId method) {
  switch (method) {
    case MethodId::kSecant:
      return N_("секущих (от X и B)");
    case MethodId::kSecantBracket:
      return N_("секущих (от X и X′)");
    case MethodId::kBisection:
      return N_("половинного деления");
    case MethodId::kChords:
      return N_("хорд");
    case MethodId::kNewton:
      return N_("касательных");
    case MethodId::kCombined:
      return N_("комбинированный");
    case MethodId::kIteration:
      return N_("простой итерации");
    case MethodId::kBrent:
      return N_("Брента");
  }
  return "";
}

const char* MethodName(MethodId method) {
  return Translated(MethodRussianName(method));
}

std::optional<double> TextbookOrder(MethodId method) {
  switch (method) {
    case MethodId::kSecant:
    case MethodId::kSecantBracket:
      return std::numbers::phi;
    case MethodId::kNewton:
    case MethodId::kCombined:
      return 2;
    case MethodId::kBisection:
    case MethodId::kChords:
    case MethodId::kIteration:
      return 1;
    case MethodId::kBrent:
      break;
  }
  return std::nullopt;
}

bool ConvergesLinearly(MethodId method) {
  // An empty optional compares unequal to 1.0, so Brent's method counts as not linear.
  return TextbookOrder(method) == 1.0;
}

std::optional<double> TextbookOrderAt(MethodId method, int multiplicity) {
  // A multiplicity of 0, meaning unknown, is treated like a simple root.
  if (multiplicity < 2)
    return TextbookOrder(method);
  if (method == MethodId::kBrent)
    return std::nullopt;
  return 1;
}

bool ConvergesLinearlyAt(MethodId method, int multiplicity) {
  return TextbookOrderAt(method, multiplicity) == 1.0;
}

// Bisection is tested first because its rate ignores the multiplicity. Newton's method at a triple
// root gives {2, 3}, an error shrinking to about 2/3 a step; at a simple root it has no linear
// rate, so the result is empty.
std::optional<std::pair<int, int>> TextbookRate(MethodId method, int multiplicity) {
  if (method == MethodId::kBisection)
    return std::pair{1, 2};
  if (method == MethodId::kNewton && multiplicity >= 2)
    return std::pair{multiplicity - 1, multiplicity};
  return std::nullopt;
}

}  // namespace rootscan
