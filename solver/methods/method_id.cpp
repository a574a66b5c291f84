// Names of the refinement methods, for the command line and for the window.
#include "solver/methods/method_id.h"

namespace rootscan {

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
    case MethodId::kBrent:
      return "brent";
  }
  return "";
}

std::optional<MethodId> MethodFromKey(std::string_view key) {
  for (const MethodId method : kAllMethods) {
    if (key == MethodKey(method))
      return method;
  }
  return std::nullopt;
}

const char* MethodRussianName(MethodId method) {
  switch (method) {
    case MethodId::kSecant:
      return "секущих (от X и B)";
    case MethodId::kSecantBracket:
      return "секущих (от X и X′)";
    case MethodId::kBisection:
      return "половинного деления";
    case MethodId::kChords:
      return "хорд";
    case MethodId::kNewton:
      return "касательных";
    case MethodId::kCombined:
      return "комбинированный";
    case MethodId::kBrent:
      return "Брента";
  }
  return "";
}

}  // namespace rootscan
