// A method's iteration table as CSV, in the chart export's conventions: a header row, then
// one row per point, comma-separated with "." as the decimal point; each extended number
// with 21 significant digits, enough to read back to the same value. Row 0 is x_0, the
// point the first step moves from. The columns are n, x, f(x), step, error and bound (the
// proven bound of the error); a missing value is an empty cell.
#pragma once

#include <QString>

#include "solver/methods/method_comparison.h"

namespace rootscan {

QString IterationTableCsv(const MethodReport& report);

// Writes it through QSaveFile; returns the reason of a failure, or an empty string.
QString SaveIterationTableCsv(const MethodReport& report, const QString& path);

}  // namespace rootscan
