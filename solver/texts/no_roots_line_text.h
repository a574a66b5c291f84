// The report line «На заданном интервале простых корней нет» stays as the solve prints it,
// also where the certification proves simple roots the scan could not see (each on a scan
// point, where f = 0 and no sign changes). The explanation and the lab report then say
// plainly that the line is wrong.
#pragma once

#include <optional>
#include <string>

#include "solver/solve_explanation.h"

namespace rootscan {

// The one report line of a solve whose scan found no sign change.
std::string NoRootsLine();

// The sentence, with its final period, when the solve printed the no-roots line and simple
// roots are proven on its interval; none otherwise.
std::optional<std::string> NoRootsLineContradiction(const SolveExplanation& explanation,
                                                    char separator);

}  // namespace rootscan
