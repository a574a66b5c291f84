#pragma once

#include <span>

#include "solver/solver.h"

namespace rootscan {

// EquationValue at one table abscissa, or a mark that it faulted there.
struct TableValue {
  Extended y;
  bool faulted;
};

// EquationValue for every abscissa of a block, shared out over the processor's cores. A
// fault is only marked: the caller evaluates that point again in its turn, so the fault
// arises where a plain pass would raise it. `values` must be as long as `xs`.
void EquationValues(std::span<const Extended> xs, std::span<TableValue> values);
// The same for a typed equation.
void EquationValues(const Equation& equation, std::span<const Extended> xs,
                    std::span<TableValue> values);

}  // namespace rootscan
