// The method that refined a line, as it stands in a sentence of the explanations: the
// subject, the subject opening a sentence, the method whose step is meant ("Шаг метода хорд"),
// each a whole phrase in the reader's language. In Russian the program's own secant keeps
// the plural «секущие» and every other method is «метод …», so a sentence about the secants
// has a plural verb: Agreeing() picks the sentence whose verb agrees.
#pragma once

#include <string>

#include "solver/methods/method_id.h"

namespace rootscan {

// «секущие», «секущие (от X и X′)», «метод половинного деления», «комбинированный метод».
std::string MethodSubject(MethodId method);
// After «строки N, но»: «её секущие» (the line's own), «метод хорд».
std::string OwnMethodSubject(MethodId method);
// The subject with a capital first letter, to open a sentence.
std::string MethodSubjectOpening(MethodId method);
// «секущих», «метода хорд», «комбинированного метода»: as in «Шаг … стал меньше».
std::string MethodGenitive(MethodId method);
// Of two whole sentences (or patterns) about the method, the one whose verb agrees with its
// subject: `plural` for the secants, else `singular`.
const char* Agreeing(MethodId method, const char* plural, const char* singular);

}  // namespace rootscan
