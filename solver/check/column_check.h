// The columns a row carries besides x_n where the layout names them: f(x_n), f'(x_n) and
// |x_n - x_(n-1)|, each held against its value at the written numbers, over their spread.
// f as the student computed it (in a spreadsheet's doubles, or by hand) differs from the
// program's in the last digits of the terms it sums, far below what rounds x_n: the
// comparison allows for a change of x_n in its 15th digit.
#pragma once

#include <optional>
#include <string>

#include "solver/check/table_check.h"

namespace rootscan {

// The reason of the first column that no reading of the row's digits gives; nothing when
// every column is right.
std::optional<std::string> CheckColumns(const Equation& equation, const StudentTable& table,
                                        std::size_t i, char separator);

}  // namespace rootscan
