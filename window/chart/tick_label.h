// Axis tick labels in the number format "#,##0.###": the integer part in groups of three
// digits, at least one digit before the decimal separator, at most three after it, and
// no trailing zeros (nor a separator when none remain).
#pragma once

#include <QString>

namespace rootscan {

QString TickLabel(double value, QChar decimalSeparator, const QString& groupSeparator);

}  // namespace rootscan
