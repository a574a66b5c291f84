// The solve action read literally, kept to measure and check the product's fast path
// against: f is evaluated twice at every scan point, the sine three times per evaluation,
// and the table step text is converted after every table point.
#pragma once

#include "solver/solver.h"

namespace rootscan::reference {

Extended LiteralEquationValue(Extended x);

void LiteralSolve(SolveView& view, char decimalSeparator);
// The same reading for any equation: f is its plain Value, twice at every scan point.
void LiteralSolve(SolveView& view, char decimalSeparator, const Equation& equation);

}  // namespace rootscan::reference
