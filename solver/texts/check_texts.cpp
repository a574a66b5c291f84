#include "solver/texts/check_texts.h"

#include <algorithm>
#include <cmath>

#include "solver/check/written_number.h"
#include "solver/texts/certification_texts.h"
#include "solver/texts/number_texts.h"

namespace rootscan {

namespace {

// A number written with `decimals` places, as the student would write it.
std::string Written(Extended x, int decimals, char separator) {
  return NumberToFixedText(x, 18, std::clamp(decimals, 0, 18), separator);
}

}  // namespace

std::string CheckBrentMistakeText() {
  return "метод Брента не проверяется по строкам: его шаги (секущая, обратная квадратичная "
         "интерполяция, деление пополам) не видны из таблицы";
}

std::string CheckNoRowNumberText(const std::string& cell) {
  return "«" + cell + "» — не номер строки таблицы (целое число)";
}

std::string CheckMissingCellText(std::size_t column) {
  return "пустой столбец " + std::to_string(column);
}

std::string CheckNotANumberText(const std::string& cell) {
  return "«" + cell + "» — не число";
}

std::string CheckMissingXText() {
  return "нет значения x";
}

std::string CheckRowNumberText(int n, int previous) {
  return "номер " + std::to_string(n) + " не следует за " + std::to_string(previous);
}

std::string CheckNoRowsText() {
  return "в таблице нет строк";
}

std::string CheckCombinedNeedsEndsText() {
  return "комбинированный метод проверяется по таблице «n a b x»: концы a и b нужны для "
         "условия остановки";
}

std::string CheckBracketForOnePointMethodText() {
  return "таблица «n a b x» — для методов половинного деления, хорд и комбинированного";
}

std::string CheckReadingMistakeLine(const TableReadingMistake& mistake) {
  if (mistake.line == 0)
    return "Таблица: " + mistake.message;
  return "Строка " + std::to_string(mistake.line) + ": " + mistake.message;
}

std::string CheckToleranceMistakeText(const std::string& text) {
  return "Погрешность «" + text + "» — не положительное число";
}

std::string WrongFormulaReason(WrongFormula formula) {
  switch (formula) {
    case WrongFormula::kNewtonSlopeSign:
      return "производная взята с обратным знаком: xₙ₊₁ = xₙ + f(xₙ)/f′(xₙ)";
    case WrongFormula::kNewtonSlopeAtStart:
      return "производная взята в x₀ на каждом шаге: xₙ₊₁ = xₙ − f(xₙ)/f′(x₀)";
    case WrongFormula::kChordsFixedEnd:
      return "неподвижный конец хорды взят не с той стороны: на нём f·f″ < 0";
    case WrongFormula::kSecantPair:
      return "секущая проведена не через две последние точки, а через xₙ и xₙ₋₂";
    case WrongFormula::kBisectionHalf:
      return "оставлена половина отрезка, на которой f не меняет знак";
    case WrongFormula::kIterationLambdaSign:
      return "λ взята с обратным знаком: знак λ должен совпадать со знаком f′";
  }
  return "";
}

std::string StartRowReason(StartRow start) {
  switch (start) {
    case StartRow::kStart:
      return "начальное приближение";
    case StartRow::kLambda:
      return "по этой строке найдена λ, её знак верен";
    case StartRow::kBracketEnd:
      return "по этой строке найден второй конец отрезка";
    case StartRow::kFixedEnd:
      return "по этой строке найден неподвижный конец хорды";
    case StartRow::kNoFixedEnd:
      return "по этой строке не найден неподвижный конец хорды: дальше строки не проверяются";
    case StartRow::kUnchecked:
      return "не проверяется: неподвижный конец хорды не найден";
  }
  return "";
}

std::string SlipReason() {
  return "арифметическая ошибка";
}

std::string BracketSlipReason(Extended a, Extended b, int decimals, char separator) {
  return "отрезок не следует из предыдущей строки: ожидался [" + Written(a, decimals, separator) +
         "; " + Written(b, decimals, separator) + "]";
}

std::string UndefinedStepReason() {
  return "шаг метода здесь не определён (деление на нуль или точка вне области определения)";
}

std::string DigitsReason(Extended halfUnit, Extended tolerance, char separator) {
  return "мало знаков: половина единицы последнего знака (" + ExactNumberText(halfUnit, separator) +
         ") не меньше точности " + ExactNumberText(tolerance, separator) + ", остановку не решить";
}

std::string ColumnSlipReason(CheckedColumn column, const std::string& right) {
  const char* name = column == CheckedColumn::kValue   ? "f(xₙ)"
                     : column == CheckedColumn::kSlope ? "f′(xₙ)"
                                                       : "|xₙ − xₙ₋₁|";
  return std::string(name) + " записано неверно: должно быть " + right;
}

std::string CheckColumnValueText(Extended value, Extended halfUnit, char separator) {
  const int decimals = DecimalsOfHalfUnit(halfUnit);
  if (value != 0 && std::fabs(value) < 100 * std::pow(10.0L, -decimals))
    return ShortNumberText(value, separator);
  return Written(value, decimals, separator);
}

std::string ExpectedText(const CheckedRow& row, char separator) {
  if (!row.expected)
    return "";
  int decimals = DecimalsOfHalfUnit(row.givenHalfUnit);
  std::string text = Written(*row.expected, decimals, separator);
  if (text == row.given)
    text = Written(*row.expected, decimals + 1, separator);
  return text;
}

std::string CheckedRowVerdict(const CheckedRow& row, char separator) {
  if (!row.judged)
    return row.reason;
  std::string verdict;
  switch (row.status) {
    case RowStatus::kOk:
      return "верно";
    case RowStatus::kDigits:
      return row.reason;
    case RowStatus::kOff:
      verdict = "ошибка";
      break;
    case RowStatus::kMethod:
      verdict = "ошибка метода";
      break;
  }
  if (row.expected)
    verdict += ": ожидалось " + ExpectedText(row, separator);
  if (!row.reason.empty())
    verdict += " — " + row.reason;
  return verdict;
}

std::string CheckedRowLine(const CheckedRow& row, char separator) {
  return std::to_string(row.n) + ": " + CheckedRowVerdict(row, separator);
}

std::vector<std::string> CheckEndLines(const TableCheck& check, Extended tolerance,
                                       char separator) {
  std::vector<std::string> lines;
  const std::string eps = ExactNumberText(tolerance, separator);
  switch (check.stopping) {
    case StoppingVerdict::kOk:
      lines.push_back("Остановка: верно, условие остановки выполнено в строке " +
                      std::to_string(check.stoppedAt.value_or(0)) + " (точность " + eps + ")");
      break;
    case StoppingVerdict::kEarly:
      lines.push_back("Остановка: рано — в последней строке условие остановки не выполнено" +
                      (check.lastTested ? " (" + ShortNumberText(*check.lastTested, separator) +
                                              " не меньше точности " + eps + ")"
                                        : std::string(" (точность ") + eps + ")"));
      break;
    case StoppingVerdict::kLate:
      lines.push_back("Остановка: поздно — условие остановки выполнено уже в строке " +
                      std::to_string(check.stoppedAt.value_or(0)) + " (точность " + eps + ")");
      break;
  }
  if (check.root) {
    lines.push_back("Ответ: " + check.lastGiven +
                    " — корень: в пределах точности от него доказанный корень " +
                    CertifiedRootText(*check.root, separator));
  } else {
    lines.push_back("Ответ: " + check.lastGiven +
                    " — не корень: в пределах точности от него нет доказанного корня");
  }
  return lines;
}

std::vector<std::string> CheckLines(const TableCheck& check, Extended tolerance, char separator) {
  std::vector<std::string> lines;
  for (const CheckedRow& row : check.rows)
    lines.push_back(CheckedRowLine(row, separator));
  for (std::string& line : CheckEndLines(check, tolerance, separator))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace rootscan
