// How the window shows a verdict: its words and its marker colour (never the red of f).
#pragma once

#include <QColor>
#include <QString>

#include "solver/verdicts.h"

namespace rootscan {

QString VerdictWords(Verdict verdict);
QColor VerdictColour(Verdict verdict);

}  // namespace rootscan
