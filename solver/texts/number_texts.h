// The forms a number takes in what rootscan writes for a person, each with the report's
// decimal separator. Every front end writes its numbers through these, so that a value
// reads the same in the report box, --explain, «Подробности» and the lab report.
#pragma once

#include <string>

#include "solver/solver.h"

namespace rootscan {

std::string ReportNumberText(Extended x, char separator);  // as a report line: 7 decimals
std::string MethodValueText(Extended x, char separator);   // a method's value: 12 decimals
// A certified root: ten decimals, more than a report line shows.
std::string RootNumberText(Extended x, char separator);
// A number known exactly, such as a pole the equation knows: as a certified root, without
// the zeros after its last digit, "0" for 0 and "1,5" for 1.5.
std::string ExactNumberText(Extended x, char separator);
// A distance or a residual: two digits, "9,90e-03".
std::string ShortNumberText(Extended x, char separator);

}  // namespace rootscan
