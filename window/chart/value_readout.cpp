#include "window/chart/value_readout.h"

#include <exception>

#include "equation/checked_arithmetic.h"
#include "solver/solver.h"

namespace rootscan {

namespace {

// Fifteen significant digits: every one of them is right for a double, and they still
// tell apart the points of a view 1e-12 wide.
QString Number(double value, QChar decimalSeparator) {
  QString text = QString::number(value, 'g', 15);
  text.replace(QLatin1Char('.'), decimalSeparator);
  text.replace(QLatin1Char('e'), QLatin1Char('E'));
  return text;
}

}  // namespace

QString ValueReadoutText(double x, QChar decimalSeparator,
                         const std::function<Extended(Extended)>& f) {
  QString value;
  try {
    value = Number(ToDouble(f(x)), decimalSeparator);
  } catch (const std::exception&) {
    value = QStringLiteral("—");
  }
  return QStringLiteral("x = ") + Number(x, decimalSeparator) + QStringLiteral("   f(x) = ") +
         value;
}

}  // namespace rootscan
