/*
 * Builds the whole table as one string in memory, then writes it as UTF-8 in a single call. Its
 * cells are integers, numbers from to_chars or nothing, so none holds a comma or a quote and none
 * needs escaping.
 */
#include "window/explain/iteration_csv.h"

#include <QSaveFile>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace rootscan {

namespace {

// Every bit of an extended number, with "." whatever the locale: Qt's asprintf would pass it
// through a double, and the C library's printf follows the locale's decimal separator.
QString Cell(Extended x) {
  std::array<char, 64> text;
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::general,
                    std::numeric_limits<Extended>::max_digits10)
          .ptr;
  return QString::fromLatin1(text.data(), end - text.data());
}

QString Cell(const std::optional<Extended>& x) {
  return x ? Cell(*x) : QString();
}

}  // namespace

QString IterationTableCsv(const MethodReport& report) {
  const MethodRun& run = report.run;
  QString csv = QStringLiteral("n,x,f(x),step,error,bound\n");
  // A run that never got a starting point gives the header row alone.
  if (!run.start)
    return csv;
  // Indexed by step number, with entry 0 for x_0; a list shorter than the steps gives empty cells.
  const auto error = [&](std::size_t n) {
    return n < report.errors.size() ? Cell(report.errors[n]) : QString();
  };
  const auto bound = [&](std::size_t n) {
    return n < report.bounds.size() ? Cell(report.bounds[n]) : QString();
  };
  // The point before x_0 has no place in those lists, so its error and bound come from fields of
  // their own.
  if (const auto& before = run.beforeStart) {
    csv += QStringLiteral("-1,%1,%2,,%3,%4\n")
               .arg(Cell(before->x), Cell(before->fx), Cell(report.errorBeforeStart),
                    Cell(report.boundBeforeStart));
  }
  csv += QStringLiteral("0,%1,%2,,%3,%4\n")
             .arg(Cell(run.start->x), Cell(run.start->fx), error(0), bound(0));
  for (const MethodStep& step : run.steps) {
    const auto n = static_cast<std::size_t>(step.n);
    csv += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
               .arg(step.n)
               .arg(Cell(step.x), Cell(step.fx), Cell(step.step), error(n), bound(n));
  }
  return csv;
}

// QSaveFile replaces the file at `path` only in commit(), which also reports an earlier failed
// write.
QString SaveIterationTableCsv(const MethodReport& report, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return file.errorString();
  file.write(IterationTableCsv(report).toUtf8());
  if (!file.commit())
    return file.errorString();
  return {};
}

}  // namespace rootscan
