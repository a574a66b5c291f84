// Axis tick labels in the number format "#,##0.###": the integer part in groups of three
// digits, at least one digit before the decimal separator, at most three after it, and
// no trailing zeros (nor a separator when none remain).
#pragma once

#include <QString>

namespace rootscan {

QString TickLabel(double value, QChar decimalSeparator, const QString& groupSeparator);

// The label of a tick on an axis whose ticks lie `increment` apart. "#,##0.###" while
// three decimals tell neighbouring ticks apart, and as many decimals as the increment
// needs beyond that, so a zoomed axis never shows two equal labels. A label that would be
// longer than 12 characters is written in scientific form instead ("3E36", "1,25E-20").
QString AxisTickLabel(double value, double increment, QChar decimalSeparator,
                      const QString& groupSeparator);

// The scientific form, with the mantissa's digits reaching down to the increment's
// leading digit: 1,5E36 for 1.5e36 among ticks 5e35 apart; "0" for zero.
QString ScientificTickLabel(double value, double increment, QChar decimalSeparator);

// The digit-group separator for labels: the locale's, unless it is the decimal symbol
// itself (a locale that is not installed pairs a "." decimal with "." groups): then a
// space.
QString LabelGroupSeparator(QChar decimalSeparator, const QString& localeGroupSeparator);

}  // namespace rootscan
