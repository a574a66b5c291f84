// The tolerance a student's table is checked to, read as the window reads its field: a
// positive number, or nothing (and the check is refused with an input message).
#pragma once

#include <optional>
#include <string>

#include "solver/solver.h"

namespace rootscan {

std::optional<Extended> ReadCheckTolerance(const std::string& text, char separator);

}  // namespace rootscan
