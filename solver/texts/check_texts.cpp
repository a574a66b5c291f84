/*
 * Turns the outcome of checking a hand-made iteration table into sentences in the reader's
 * language. Mistakes in reading the table or the tolerance have messages of their own. For a table
 * that was read, a row's line joins its number to a verdict, which draws on the row's status, its
 * reason text and the value expected there. The closing lines judge the stopping and the answer,
 * and CheckLines puts them after the rows. The functions keep no state and do no checking
 * themselves: they rely on the fields of the check being filled in consistently.
 */
#include "solver/texts/check_texts.h"

#include <algorithm>
#include <cmath>

#include "regional/translation.h"
#include "solver/check/written_number.h"
#include "solver/texts/certification_texts.h"
#include "solver/texts/number_texts.h"

namespace rootscan {

namespace {

// A number written with `decimals` places, as the student would write it.
std::string Written(Extended x, int decimals, char separator) {
  // The clamp keeps `decimals` within the 0 to 18 that NumberToFixedText takes, so callers may
  // pass a derived count, or one more than it, without testing the range.
  return NumberToFixedText(x, 18, std::clamp(decimals, 0, 18), separator);
}

}  // namespace

std::string CheckBrentMistakeText() {
  return Translated(
      "метод Брента не проверяется по строкам: его шаги (секущая, обратная квадратичная "
      "интерполяция, деление пополам) не видны из таблицы");
}

std::string CheckNoRowNumberText(const std::string& cell) {
  return Filled(Translated("«%1» — не номер строки таблицы (целое число)"), {cell});
}

std::string CheckMissingCellText(std::size_t column) {
  return Filled(Translated("пустой столбец %1"), {std::to_string(column)});
}

std::string CheckNotANumberText(const std::string& cell) {
  return Filled(Translated("«%1» — не число"), {cell});
}

std::string CheckMissingXText() {
  return Translated("нет значения x");
}

std::string CheckRowNumberText(int n, int previous) {
  return Filled(Translated("номер %1 не следует за %2"),
                {std::to_string(n), std::to_string(previous)});
}

std::string CheckNoRowsText() {
  return Translated("в таблице нет строк");
}

std::string CheckCombinedNeedsEndsText() {
  return Translated(
      "комбинированный метод проверяется по таблице «n a b x»: концы a и b нужны для "
      "условия остановки");
}

std::string CheckBracketForOnePointMethodText() {
  return Translated("таблица «n a b x» — для методов половинного деления, хорд и комбинированного");
}

std::string CheckReadingMistakeLine(const TableReadingMistake& mistake) {
  if (mistake.line == 0)
    return Filled(Translated("Таблица: %1"), {mistake.message});
  return Filled(Translated("Строка %1: %2"), {std::to_string(mistake.line), mistake.message});
}

std::string CheckToleranceMistakeText(const std::string& text) {
  return Filled(Translated("Погрешность «%1» — не положительное число"), {text});
}

// These are reasons only, without a final period: WrongRowVerdict can set such a text after a dash
// inside a longer sentence.
std::string WrongFormulaReason(WrongFormula formula) {
  switch (formula) {
    case WrongFormula::kNewtonSlopeSign:
      return Translated("производная взята с обратным знаком: xₙ₊₁ = xₙ + f(xₙ)/f′(xₙ)");
    case WrongFormula::kNewtonSlopeAtStart:
      return Translated("производная взята в x₀ на каждом шаге: xₙ₊₁ = xₙ − f(xₙ)/f′(x₀)");
    case WrongFormula::kChordsFixedEnd:
      return Translated("неподвижный конец хорды взят не с той стороны: на нём f·f″ < 0");
    case WrongFormula::kSecantPair:
      return Translated("секущая проведена не через две последние точки, а через xₙ и xₙ₋₂");
    case WrongFormula::kBisectionHalf:
      return Translated("оставлена половина отрезка, на которой f не меняет знак");
    case WrongFormula::kIterationLambdaSign:
      return Translated("λ взята с обратным знаком: знак λ должен совпадать со знаком f′");
  }
  return "";
}

// Some of these rows supply what the check of later rows needs, such as λ or the second end, so
// the text says what was taken from the row instead of calling it right or wrong.
std::string StartRowReason(StartRow start) {
  switch (start) {
    case StartRow::kStart:
      return Translated("начальное приближение");
    case StartRow::kLambda:
      return Translated("по этой строке найдена λ, её знак верен");
    case StartRow::kBracketEnd:
      return Translated("по этой строке найден второй конец отрезка");
    case StartRow::kFixedEnd:
      return Translated("по этой строке найден неподвижный конец хорды");
    case StartRow::kNoFixedEnd:
      return Translated(
          "по этой строке не найден неподвижный конец хорды: дальше строки не проверяются");
    case StartRow::kUnchecked:
      return Translated("не проверяется: неподвижный конец хорды не найден");
  }
  return "";
}

std::string SlipReason() {
  return Translated("арифметическая ошибка");
}

// `decimals` applies to both ends, so the expected bracket can be shown to the same number of
// places as a written one.
std::string BracketSlipReason(Extended a, Extended b, int decimals, char separator) {
  return Filled(Translated("отрезок не следует из предыдущей строки: ожидался [%1; %2]"),
                {Written(a, decimals, separator), Written(b, decimals, separator)});
}

std::string UndefinedStepReason() {
  return Translated(
      "шаг метода здесь не определён (деление на нуль или точка вне области определения)");
}

// With three decimals half a unit of the last place is 0.0005. Against a tolerance of 0.0001 the
// rounding alone may exceed what the stopping test has to resolve. Both numbers are written
// exactly, since rounding them could hide which is greater.
std::string DigitsReason(Extended halfUnit, Extended tolerance, char separator) {
  return Filled(Translated("мало знаков: половина единицы последнего знака (%1) не меньше "
                           "точности %2, остановку не решить"),
                {ExactNumberText(halfUnit, separator), ExactNumberText(tolerance, separator)});
}

// Any column other than the value and the slope is named as the step |xₙ − xₙ₋₁|, so a new
// CheckedColumn needs its own branch here. `right` arrives as finished text.
std::string ColumnSlipReason(CheckedColumn column, const std::string& right) {
  const char* name = column == CheckedColumn::kValue   ? "f(xₙ)"
                     : column == CheckedColumn::kSlope ? "f′(xₙ)"
                                                       : "|xₙ − xₙ₋₁|";
  return Filled(Translated("%1 записано неверно: должно быть %2"), {name, right});
}

// Small values would lose their digits at the table's number of places. With three decimals the
// limit is 100 · 0.001 = 0.1: 0.5 is written as "0,500", but 0.0123 would keep only two digits as
// "0,012" and goes to ShortNumberText instead. Zero has no digits to lose and stays in fixed form.
std::string CheckColumnValueText(Extended value, Extended halfUnit, char separator) {
  const int decimals = DecimalsOfHalfUnit(halfUnit);
  if (value != 0 && std::fabs(value) < 100 * std::pow(10.0L, -decimals))
    return ShortNumberText(value, separator);
  return Written(value, decimals, separator);
}

// Empty when the row has no expected value. Otherwise the value is rounded to the places the row
// was given with, and gets one more place if that reads the same as the given text. For a given
// "1,234" and an expected 1.2344, three places would show "1,234" as the correction of itself, so
// "1,2344" is returned.
std::string ExpectedText(const CheckedRow& row, char separator) {
  if (!row.expected)
    return "";
  int decimals = DecimalsOfHalfUnit(row.givenHalfUnit);
  std::string text = Written(*row.expected, decimals, separator);
  if (text == row.given)
    text = Written(*row.expected, decimals + 1, separator);
  return text;
}

// The context string tells the translator which use of this short word is meant, as it may need
// another form elsewhere.
std::string CorrectRowText() {
  return TranslatedIn("a checked row's verdict", "верно");
}

namespace {

// A wrong row's verdict: the slip or the named formula, with what was expected and why
// where they are known, each combination one sentence for the translator.
std::string WrongRowVerdict(const CheckedRow& row, char separator) {
  // Whole sentences are kept for each combination because a translation may order the parts
  // differently. N_ only marks the literals for the translator; the lookup is made by Translated
  // when a pattern is used, so the tables can be constants and still follow the reader's language.
  struct Patterns {
    const char* bare;
    const char* expected;
    const char* reason;
    const char* expectedAndReason;
  };
  static constexpr Patterns kSlip = {N_("ошибка"), N_("ошибка: ожидалось %1"), N_("ошибка — %1"),
                                     N_("ошибка: ожидалось %1 — %2")};
  static constexpr Patterns kMethod = {N_("ошибка метода"), N_("ошибка метода: ожидалось %1"),
                                       N_("ошибка метода — %1"),
                                       N_("ошибка метода: ожидалось %1 — %2")};
  // Only kMethod selects the second table; any other status is worded as a plain slip.
  // CheckedRowVerdict lets just kOff and kMethod come this far.
  const Patterns& patterns = row.status == RowStatus::kMethod ? kMethod : kSlip;
  // The fullest pattern must be tried first: either of the single tests below would also accept
  // such a row and drop the other half. An expected 1,25 with the slip reason gives «ошибка:
  // ожидалось 1,25 — арифметическая ошибка».
  if (row.expected && !row.reason.empty())
    return Filled(Translated(patterns.expectedAndReason),
                  {ExpectedText(row, separator), row.reason});
  if (row.expected)
    return Filled(Translated(patterns.expected), {ExpectedText(row, separator)});
  if (!row.reason.empty())
    return Filled(Translated(patterns.reason), {row.reason});
  return Translated(patterns.bare);
}

}  // namespace

// `judged` is tested before the status, which says nothing about a row that was not judged: such a
// row shows its reason alone. For kDigits the reason is likewise the whole verdict, so it must not
// be empty there.
std::string CheckedRowVerdict(const CheckedRow& row, char separator) {
  if (!row.judged)
    return row.reason;
  switch (row.status) {
    case RowStatus::kOk:
      return CorrectRowText();
    case RowStatus::kDigits:
      return row.reason;
    case RowStatus::kOff:
    case RowStatus::kMethod:
      break;
  }
  return WrongRowVerdict(row, separator);
}

std::string CheckedRowLine(const CheckedRow& row, char separator) {
  return std::to_string(row.n) + ": " + CheckedRowVerdict(row, separator);
}

// Gives one line on the stopping and then one on the answer.
std::vector<std::string> CheckEndLines(const TableCheck& check, Extended tolerance,
                                       char separator) {
  std::vector<std::string> lines;
  const std::string eps = ExactNumberText(tolerance, separator);
  // An early stop has no row where the condition held, so the optional may be empty; the 0 is then
  // only a filler that the kEarly sentences don't use. The other two verdicts print this number
  // and need `stoppedAt` to be set.
  const std::string stoppedAt = std::to_string(check.stoppedAt.value_or(0));
  switch (check.stopping) {
    case StoppingVerdict::kOk:
      lines.push_back(Filled(
          Translated("Остановка: верно, условие остановки выполнено в строке %1 (точность %2)"),
          {stoppedAt, eps}));
      break;
    case StoppingVerdict::kEarly:
      // The tested quantity is quoted when there is one to compare with the tolerance; otherwise
      // the sentence gives the tolerance alone.
      if (check.lastTested)
        lines.push_back(Filled(Translated("Остановка: рано — в последней строке условие остановки "
                                          "не выполнено (%1 не меньше точности %2)"),
                               {ShortNumberText(*check.lastTested, separator), eps}));
      else
        lines.push_back(Filled(Translated("Остановка: рано — в последней строке условие остановки "
                                          "не выполнено (точность %1)"),
                               {eps}));
      break;
    case StoppingVerdict::kLate:
      lines.push_back(Filled(Translated("Остановка: поздно — условие остановки выполнено уже в "
                                        "строке %1 (точность %2)"),
                             {stoppedAt, eps}));
      break;
  }
  // `check.root` being set is what makes the answer a root. `lastGiven` is quoted as the text it
  // is, so the reader sees the answer in its written form.
  if (check.root) {
    lines.push_back(Filled(Translated("Ответ: %1 — корень: в пределах точности от него "
                                      "доказанный корень %2"),
                           {check.lastGiven, CertifiedRootText(*check.root, separator)}));
  } else {
    lines.push_back(Filled(Translated("Ответ: %1 — не корень: в пределах точности от него нет "
                                      "доказанного корня"),
                           {check.lastGiven}));
  }
  return lines;
}

std::vector<std::string> CheckLines(const TableCheck& check, Extended tolerance, char separator) {
  std::vector<std::string> lines;
  for (const CheckedRow& row : check.rows)
    lines.push_back(CheckedRowLine(row, separator));
  // The closing lines live in a temporary that lasts for the whole loop, so their strings can be
  // moved out. With no rows, the result is just these lines.
  for (std::string& line : CheckEndLines(check, tolerance, separator))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace rootscan
