// The program's equation as the refinement methods take it: f(x) is EquationValue, bit for
// bit and with its faults; f' and f'' come from forward differentiation, each number
// carrying its first two derivatives through
//
//   f(x) = e^x / x^3 - sin^3(x) - 2.
#pragma once

#include "solver/solver.h"

namespace rootscan {

struct BuiltInDerivatives {
  Extended value, first, second;
};

struct BuiltInFunction {
  Extended operator()(Extended x) const { return EquationValue(x); }
  // EquationValue's faults first; a derivative beyond the extended range overflows.
  BuiltInDerivatives ValueAndDerivatives(Extended x) const;
};

}  // namespace rootscan
