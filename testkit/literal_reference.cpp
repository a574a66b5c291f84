/*
 * Checks five text fields, charts f over [A, B] as a table, then walks the same interval in steps
 * of H and runs the secant iteration wherever neighbouring values have a negative product. Both
 * solving entry points feed one template and differ just in the f they pass. Input, chart points,
 * report lines and messages all pass through the view. The table pass must finish before the scan
 * starts, and a failed check ends the solve, leaving whatever was already appended.
 */
#include "testkit/literal_reference.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "equation/checked_arithmetic.h"
#include "solver/secant_iteration.h"

namespace rootscan::reference {

namespace {

const std::string kInputError = "Ошибка ввода данных!\r";

}  // namespace

template <class Function>
void LiteralSolveOf(SolveView& view, char separator, const Function& f);

Extended LiteralEquationValue(Extended x) {
  const Extended e = CheckedResult(expl(x));
  const Extended c = Mul(Mul(x, x), x);
  const Extended q = Div(e, c);
  const Extended s1 = sinl(x);
  const Extended s2 = sinl(x);
  Extended p = Mul(s2, s1);
  const Extended s3 = sinl(x);
  p = Mul(p, s3);
  const Extended r = Sub(q, p);
  return Sub(r, 2);
}

void LiteralSolve(SolveView& view, char separator) {
  LiteralSolveOf(view, separator, LiteralEquationValue);
}

void LiteralSolve(SolveView& view, char separator, const Equation& equation) {
  LiteralSolveOf(view, separator, equation);
}

template <class Function>
void LiteralSolveOf(SolveView& view, char separator, const Function& f) {
  view.ClearReport();
  for (int field = 1; field <= 5; ++field) {
    if (view.FieldText(field).empty()) {
      view.ShowMessage(kInputError + "Все поля должны быть заполнены!");
      return;
    }
  }
  const Extended A = TextToNumber(view.FieldText(1), separator);
  const Extended B = TextToNumber(view.FieldText(2), separator);
  const Extended H = TextToNumber(view.FieldText(3), separator);
  const Extended Eps = TextToNumber(view.FieldText(4), separator);
  // Negated so that a NaN end is refused as well as equal ones: A = B = 1 stops here.
  if (!(B > A)) {
    view.ShowMessage(kInputError + "Интервал задан неправильно!");
    return;
  }
  if (H <= 0) {
    view.ShowMessage(kInputError + "Шаг поиска должен быть больше нуля!");
    return;
  }
  // The margin keeps the last point when rounding piles up: ten steps of 0.1 from 0 may land
  // slightly above B = 1.
  const Extended bound = Add(B, 1e-10L);

  Extended X = A;
  bool first = true;
  do {
    const Extended y = f(X);
    const double chartX = ToDouble(X);
    view.AppendChartPoint(chartX, ToDouble(y), "", kChartRed);
    const Extended step = TextToNumber(view.FieldText(5), separator);
    if (step <= 0) {
      view.ShowMessage(kInputError + "Шаг таблицы должен быть больше нуля!");
      return;
    }
    const Extended next = Add(step, X);
    // A step lost in rounding would loop forever: at X = 1e19, adding 0.1 leaves X unchanged.
    if (next == X) {
      view.ShowMessage(kInputError + "Шаг таблицы слишком мал для заданного интервала!");
      return;
    }
    // Tested once, before the table grows: a width of 10 with step 0.001 means about 10000 points.
    if (first &&
        std::floor((bound - X) / step) > static_cast<Extended>(view.ChartPointsAllowed())) {
      view.ShowMessage(kInputError +
                       "Шаг таблицы слишком мал для такого интервала: график не поместится в "
                       "памяти!");
      return;
    }
    first = false;
    X = next;
  } while (!(X > bound));

  X = A;
  std::int32_t K = 0;
  do {
    const Extended y1 = f(X);
    const Extended y2 = f(Add(X, H));
    // A product of exactly 0 starts no refinement.
    if (Mul(y2, y1) < 0) {
      ++K;
      UnobservedSecant nobody;
      const Extended root = SecantIteration(f, X, B, Eps, nobody);
      view.AppendReportLine(IntegerToText(K) +
                            "-й корень= " + NumberToFixedText(root, 7, 7, separator));
    }
    const Extended next = Add(X, H);
    if (next == X) {
      view.ShowMessage(kInputError + "Шаг поиска слишком мал для заданного интервала!");
      return;
    }
    X = next;
  } while (!(X > bound));
  if (K == 0)
    view.AppendReportLine("На заданном интервале простых корней нет");
}

}  // namespace rootscan::reference
