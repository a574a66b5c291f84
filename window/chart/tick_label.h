// Axis tick labels in the number format "#,##0.###": the integer part in groups of three
// digits, at least one digit before the decimal separator, at most three after it, and
// no trailing zeros (nor a separator when none remain).
#pragma once

#include <QString>

namespace rootscan {

QString TickLabel(double value, QChar decimalSeparator, const QString& groupSeparator);

// The label of a tick on an axis whose ticks lie `increment` apart. "#,##0.###" while
// three decimals tell neighbouring ticks apart, and as many decimals as the increment
// needs beyond that, so a zoomed axis never shows two equal labels. A value that
// "#,##0.###" would write in more than 12 characters, or that needs more than 18 in all,
// is written in scientific form ("3E36", "1,25E-20"), with the digits the increment needs.
QString AxisTickLabel(double value, double increment, QChar decimalSeparator,
                      const QString& groupSeparator);

// The digit-group separator for labels: the locale's, unless it is the decimal symbol
// itself (a locale that is not installed pairs a "." decimal with "." groups): then a
// space.
QString LabelGroupSeparator(QChar decimalSeparator, const QString& localeGroupSeparator);

}  // namespace rootscan
