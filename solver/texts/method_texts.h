// The texts about the methods' runs that the command line and the window both show, so the
// two never tell the same figure two ways: the observed order beside the textbook one, the
// rate, and the conditions.
#pragma once

#include <string>
#include <string_view>

#include "solver/methods/method_comparison.h"

namespace rootscan {

// x with `decimals` places and the given separator: "1,54".
std::string FixedText(Extended x, int decimals, char separator);

// The textbook order: "2", "1,618", "1"; empty for Brent's method. At a root of
// multiplicity 2 or more, "1" for every method but Brent's.
std::string TextbookOrderText(MethodId method, char separator, int multiplicity = 1);

// "1,54 (1,618)": the observed order, then the textbook one in parentheses; `none` stands
// for a missing observed order, and the parentheses are left out where the textbook gives
// none.
std::string OrderText(const MethodReport& report, char separator, std::string_view none);

// For the methods that converge linearly (at a multiple root, all but Brent's), the observed
// rate C to two significant digits with the textbook's word on it: "0,48 (1/2)" for
// bisection, "0,0097" for the chords, "0,55 (≤ 0,92)" for simple iteration (C <= q), "0,67
// (2/3)" for Newton's method at a triple root; `none` for a missing rate. Empty for the other
// methods.
std::string RateText(const MethodReport& report, char separator, std::string_view none);

// "proven", "failed:f2_sign" or "undecided", for the command line's table.
std::string ConditionsKeyText(const MethodConditions& conditions);

// For the window (UTF-8, one fact a line): what was proven, or which condition failed or
// could not be settled, then the bounds on the bracket.
std::string ConditionsDescription(MethodId method, const MethodConditions& conditions,
                                  char separator);

}  // namespace rootscan
