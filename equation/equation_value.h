#pragma once

#include "equation/equation_tree.h"

namespace rootscan {

// f(x) from the tree, faults included; see equation_value.cpp for the order and the faults.
Extended TreeValue(const EquationTree& tree, Extended x);

// The checked pieces, shared with the derivatives.
Extended CheckedPowerN(Extended a, int n);
Extended CheckedPower(Extended a, Extended b);
// arcctg u in (0, pi): arctg(1/u), which keeps its relative accuracy where pi/2 - arctg u
// would cancel, and pi more for u < 0. Decreasing; never 0, never faults.
Extended Arccot(Extended u);

}  // namespace rootscan
