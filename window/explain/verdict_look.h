// How the window shows a verdict: its words and its marker colour (never the red of f);
// and the colours of the marks on the x axis.
#pragma once

#include <QColor>
#include <QString>

#include "solver/verdicts.h"

namespace rootscan {

QString VerdictWords(Verdict verdict);
// What the verdict says of a line, in a few words for the chart's key.
QString VerdictMeaning(Verdict verdict);
QColor VerdictColour(Verdict verdict);

// A certified root that some line found, or one that every line missed.
QColor RootMarkColour(bool missed);
// A pole: its mark on the x axis and its dashed line.
QColor PoleColour();

}  // namespace rootscan
