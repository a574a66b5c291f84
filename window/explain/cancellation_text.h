// What the window says about a solve the user cancelled with «Отмена». No report line may
// say it, so it is shown in the report box's place-holder (drawn grey while the box is
// empty, never part of its text) and in «Подробности»: how far the scan had got and how
// many lines it had listed, when the table was still being drawn, its last point, or,
// when the scan had ended and its roots were being proven, that the proof stopped short.
#pragma once

#include <QString>

#include "solver/solve_explanation.h"

namespace rootscan {

// Empty when the solve was not cancelled.
QString CancellationText(const SolveExplanation& explanation, char separator);

}  // namespace rootscan
