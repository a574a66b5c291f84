/*
 * Chooses a sentence by how far the cancelled solve had got: no coverage means the table was still
 * being drawn, a set whileProving means the scan was over, and otherwise the scan was cut short.
 */
#include "window/explain/cancellation_text.h"

#include <QCoreApplication>

#include "solver/texts/number_texts.h"

#include <algorithm>

namespace rootscan {

namespace {

QString Number(Extended x, char separator) {
  return QString::fromStdString(ReportNumberText(x, separator));
}

}  // namespace

QString CancellationText(const SolveExplanation& e, char separator) {
  if (!e.cancelled)
    return {};
  // Both later messages dereference e.coverage, so this case has to be settled before them.
  if (!e.coverage) {
    return QCoreApplication::translate(
               "CancellationText",
               "Решение прервано кнопкой «Отмена» при построении графика: последняя точка "
               "x = %1; корни не искались.")
        .arg(Number(e.cancelled->lastTablePoint, separator));
  }
  if (e.cancelled->whileProving) {
    return QCoreApplication::translate(
               "CancellationText",
               "Решение прервано кнопкой «Отмена» после поиска, при доказательстве корней: "
               "строки отчёта все, но на [%1; %2] доказано не всё.")
        .arg(Number(e.coverage->start, separator), Number(e.certifiedUpTo, separator));
  }
  // Records with an empty line are left out: three records, one of them without a line, give 2.
  const auto lines = std::count_if(e.records.begin(), e.records.end(),
                                   [](const RefinementRecord& r) { return !r.line.empty(); });
  // The first arg() fills %1 in both intervals, which leaves %4 for the count.
  return QCoreApplication::translate(
             "CancellationText",
             "Решение прервано кнопкой «Отмена»: корни искались на [%1; %2] из [%1; %3], "
             "найдено корней: %4.")
      .arg(Number(e.coverage->start, separator), Number(e.coverage->reached, separator),
           Number(e.coverage->end, separator))
      .arg(lines);
}

}  // namespace rootscan
