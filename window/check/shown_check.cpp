#include "window/check/shown_check.h"

#include "solver/texts/number_texts.h"

namespace rootscan {

namespace {

// PROVISIONAL until the checker's texts are merged.
std::string StatusWord(RowStatus s) {
  switch (s) {
    case RowStatus::kOk:
      return "верно";
    case RowStatus::kOff:
      return "ошибка";
    case RowStatus::kMethod:
      return "не тот метод";
    case RowStatus::kDigits:
      return "мало цифр";
  }
  return {};
}

}  // namespace

ShownCheck MakeShownCheck(const TableCheck& check, const CheckInputs& inputs) {
  ShownCheck shown;
  shown.subject = QStringLiteral("Уравнение: %1; погрешность %2")
                      .arg(QString::fromStdString(inputs.equation.DisplayText()),
                           QString::fromStdString(inputs.tolerance));
  shown.rows.header = {"Строка", "n", "Дано", "Ожидалось", "Итог", "Причина"};
  for (const CheckedRow& row : check.rows) {
    shown.rows.rows.push_back(
        {std::to_string(row.line), std::to_string(row.n), row.given,
         row.expected ? MethodValueText(*row.expected, inputs.separator) : "—",
         StatusWord(row.status), row.reason});
    shown.statuses.push_back(row.status);
  }
  return shown;
}

}  // namespace rootscan
