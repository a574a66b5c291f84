// The keys of the refinement methods as one list, for the texts that offer the choice
// (--help, the mistake about an unknown method): taken from the table of methods, so a
// method added there is offered everywhere.
#pragma once

#include <string>
#include <string_view>

namespace rootscan {

// Every key in the table's order, joined by ", " but the last, joined by `lastJoin`:
// "secant, secant_bracket, ..., iteration or brent" with " or ".
std::string MethodKeyList(std::string_view lastJoin);

}  // namespace rootscan
