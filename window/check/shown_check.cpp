/*
 * Turns a finished check into the texts the window shows. Header and rows are filled in the same
 * column order, and the closing lines and the copied text are made with the same tolerance and
 * separator.
 */
#include "window/check/shown_check.h"

#include <QCoreApplication>

#include "solver/texts/check_texts.h"

namespace rootscan {

namespace {

QString Joined(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines)
    text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

}  // namespace

ShownCheck MakeShownCheck(const TableCheck& check, const CheckInputs& inputs, Extended tolerance) {
  const char separator = inputs.separator;
  ShownCheck shown;
  // Passing both texts to one arg call fills the places in a single pass, so a "%2" inside the
  // first is not replaced.
  shown.subject = QCoreApplication::translate("TableCheckWindow", "Уравнение: %1; точность %2")
                      .arg(QString::fromStdString(inputs.equation.DisplayText()),
                           QString::fromStdString(inputs.tolerance));
  // The line of the text beside n: a teacher finds the row in what was pasted.
  const auto heading = [](const char* text) {
    // The lookup gets a variable, which Qt's string extraction cannot read; the QT_TRANSLATE_NOOP
    // around each literal marks it instead.
    return QCoreApplication::translate("TableCheckWindow", text).toStdString();
  };
  shown.rows.header = {heading(QT_TRANSLATE_NOOP("TableCheckWindow", "Строка")), "n",
                       heading(QT_TRANSLATE_NOOP("TableCheckWindow", "Дано")),
                       heading(QT_TRANSLATE_NOOP("TableCheckWindow", "Ожидалось")),
                       heading(QT_TRANSLATE_NOOP("TableCheckWindow", "Итог"))};
  for (const CheckedRow& row : check.rows) {
    shown.rows.rows.push_back({std::to_string(row.line), std::to_string(row.n), row.given,
                               ExpectedText(row, separator), CheckedRowVerdict(row, separator)});
    // An unjudged row adds an empty status rather than none, keeping statuses and rows aligned by
    // index.
    shown.statuses.push_back(row.judged ? std::optional(row.status) : std::nullopt);
  }
  shown.endLines = CheckEndLines(check, tolerance, separator);
  // Line for line what rootscan-cli --check prints.
  shown.copied = Joined(CheckLines(check, tolerance, separator)).toStdString();
  return shown;
}

}  // namespace rootscan
