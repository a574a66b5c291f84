// An equation text error names the reason and the place; the place is shown counted from
// 1, as a user counts characters, while Position() counts from 0 for the entry's cursor.
#include <string>

#include "equation/equation.h"
#include "regional/translation.h"

namespace rootscan {

EquationTextError::EquationTextError(const std::string& reason, std::size_t position)
    : Exception(Filled(Translated("%1 (позиция %2)"), {reason, std::to_string(position + 1)})),
      position_(position) {}

}  // namespace rootscan
