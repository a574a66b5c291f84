// Whether a table's last value is a root: the roots of the equation certified around it,
// and the nearest within the tolerance of the written value (plus the half unit of its
// last digit, the student's reading of it).
#pragma once

#include <optional>

#include "solver/check/table_check.h"

namespace rootscan {

std::optional<CertifiedRoot> RootNear(const Equation& equation, const WrittenNumber& last,
                                      Extended tolerance);

}  // namespace rootscan
