// The solve action on the general path even for the built-in equation: its tree evaluated
// node by node and its signs proven by interval evaluation, instead of EquationValue and
// the hand-written sign proofs. The results are the same bit for bit; the tests and the
// benchmarks compare the two paths with it.
#pragma once

#include "solver/solver.h"

namespace rootscan {

void SolveThroughTree(SolveView& view, char decimalSeparator, const Equation& equation);

}  // namespace rootscan
