// The solve action read literally, kept to measure and check the product's fast path
// against: f is evaluated twice at every scan point, the sine three times per evaluation,
// and the table step text is converted after every table point.
#pragma once

#include "solver/solver.h"

namespace rootscan::reference {

Extended LiteralEquationValue(Extended x);

void LiteralSolve(SolveView& view, char decimalSeparator);

}  // namespace rootscan::reference
