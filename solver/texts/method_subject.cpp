#include "solver/texts/method_subject.h"

#include <iterator>

#include "regional/translation.h"

namespace rootscan {

namespace {

// The phrases of one method. The secant from X and X' names its starting points, as in the
// methods table; the program's own secant is the one the report lines always spoke of.
struct SubjectForms {
  MethodId method;
  const char* subject;
  const char* opening;
  const char* own;  // the line's own method, after «строки N, но»
};

constexpr SubjectForms kSubjectForms[] = {
    {MethodId::kSecant, N_("секущие"), N_("Секущие"), N_("её секущие")},
    {MethodId::kSecantBracket, N_("секущие (от X и X′)"), N_("Секущие (от X и X′)"),
     N_("её секущие (от X и X′)")},
    {MethodId::kBisection, N_("метод половинного деления"), N_("Метод половинного деления"),
     N_("метод половинного деления")},
    {MethodId::kChords, N_("метод хорд"), N_("Метод хорд"), N_("метод хорд")},
    {MethodId::kNewton, N_("метод касательных"), N_("Метод касательных"), N_("метод касательных")},
    {MethodId::kCombined, N_("комбинированный метод"), N_("Комбинированный метод"),
     N_("комбинированный метод")},
    {MethodId::kIteration, N_("метод простой итерации"), N_("Метод простой итерации"),
     N_("метод простой итерации")},
    {MethodId::kBrent, N_("метод Брента"), N_("Метод Брента"), N_("метод Брента")},
};

constexpr bool EveryMethodInItsRow() {
  for (std::size_t n = 0; n < std::size(kSubjectForms); ++n) {
    if (static_cast<std::size_t>(kSubjectForms[n].method) != n)
      return false;
  }
  return std::size(kSubjectForms) == kAllMethods.size();
}
static_assert(EveryMethodInItsRow(), "one row per method, in the order of MethodId");

const SubjectForms& FormsOf(MethodId method) {
  return kSubjectForms[static_cast<std::size_t>(method)];
}

}  // namespace

std::string MethodSubject(MethodId method) {
  return Translated(FormsOf(method).subject);
}

std::string OwnMethodSubject(MethodId method) {
  return Translated(FormsOf(method).own);
}

std::string MethodSubjectOpening(MethodId method) {
  return Translated(FormsOf(method).opening);
}

std::string MethodGenitive(MethodId method) {
  // Its own context: "секущих (от X и X′)" is also the name in the methods table.
  switch (method) {
    case MethodId::kSecant:
      return TranslatedIn("the method whose step is meant", "секущих");
    case MethodId::kSecantBracket:
      return TranslatedIn("the method whose step is meant", "секущих (от X и X′)");
    case MethodId::kBisection:
      return TranslatedIn("the method whose step is meant", "метода половинного деления");
    case MethodId::kChords:
      return TranslatedIn("the method whose step is meant", "метода хорд");
    case MethodId::kNewton:
      return TranslatedIn("the method whose step is meant", "метода касательных");
    case MethodId::kCombined:
      return TranslatedIn("the method whose step is meant", "комбинированного метода");
    case MethodId::kIteration:
      return TranslatedIn("the method whose step is meant", "метода простой итерации");
    case MethodId::kBrent:
      return TranslatedIn("the method whose step is meant", "метода Брента");
  }
  return "";
}

const char* Agreeing(MethodId method, const char* plural, const char* singular) {
  return method == MethodId::kSecant || method == MethodId::kSecantBracket ? plural : singular;
}

}  // namespace rootscan
