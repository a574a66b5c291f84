// The method that refined a line, as the subject of a Russian sentence: the explanations
// name the method that ran, in the words of the methods table. The program's own secant
// keeps the plural «секущие»; every other method is «метод …», so its verbs are singular.
#pragma once

#include <string>

#include "solver/methods/method_id.h"

namespace rootscan {

// «секущие», «секущие (от X и X′)», «метод половинного деления», «комбинированный метод».
std::string MethodSubject(MethodId method);
// After «строки N, но»: «её секущие» (the line's own), «метод хорд».
std::string OwnMethodSubject(MethodId method);
// The same with a capital first letter, to open a sentence.
std::string MethodSubjectOpening(MethodId method);
// «секущих», «метода хорд», «комбинированного метода»: as in «Шаг … стал меньше».
std::string MethodGenitive(MethodId method);
// The verb that agrees with MethodSubject: `plural` for the secants, else `singular`.
const char* AgreeingVerb(MethodId method, const char* plural, const char* singular);

}  // namespace rootscan
