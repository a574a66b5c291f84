// Two neighbouring scan points as text, for the explanations of both front ends.
#pragma once

#include <string>
#include <utility>

#include "solver/solver.h"

namespace rootscan {

// Both ends with the report's seven decimals, or with as many more (up to 18 digits) as it
// takes to tell them apart: a fine search step puts the points closer than that.
std::pair<std::string, std::string> BracketTexts(Extended low, Extended high, char separator);

}  // namespace rootscan
