#pragma once

#include <string_view>

#include "equation/equation_tree.h"

namespace rootscan {

// The tree of a typed equation; throws EquationTextError. See equation.h for the notation.
EquationTree ParseEquationTree(std::string_view text, char decimalSeparator);

}  // namespace rootscan
