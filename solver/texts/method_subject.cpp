#include "solver/texts/method_subject.h"

namespace rootscan {

namespace {

bool IsSecant(MethodId method) {
  return method == MethodId::kSecant || method == MethodId::kSecantBracket;
}

// The secant from X and X' names its starting points, as in the methods table; the
// program's own secant is the one the report lines always spoke of.
const char* SecantsStart(MethodId method) {
  return method == MethodId::kSecantBracket ? " (от X и X′)" : "";
}

}  // namespace

std::string MethodSubject(MethodId method) {
  if (IsSecant(method))
    return std::string("секущие") + SecantsStart(method);
  if (method == MethodId::kCombined)
    return "комбинированный метод";
  return std::string("метод ") + MethodRussianName(method);
}

std::string OwnMethodSubject(MethodId method) {
  return IsSecant(method) ? "её " + MethodSubject(method) : MethodSubject(method);
}

std::string MethodSubjectOpening(MethodId method) {
  if (IsSecant(method))
    return std::string("Секущие") + SecantsStart(method);
  if (method == MethodId::kCombined)
    return "Комбинированный метод";
  return std::string("Метод ") + MethodRussianName(method);
}

std::string MethodGenitive(MethodId method) {
  if (IsSecant(method))
    return std::string("секущих") + SecantsStart(method);
  if (method == MethodId::kCombined)
    return "комбинированного метода";
  return std::string("метода ") + MethodRussianName(method);
}

const char* AgreeingVerb(MethodId method, const char* plural, const char* singular) {
  return IsSecant(method) ? plural : singular;
}

}  // namespace rootscan
