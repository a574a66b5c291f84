// The solve action: read and check the five fields, draw f over [A, B] one point per table
// step, scan [A, B] with the search step for sign changes of f, refine each with the
// secant method from the scan point and B, and list the roots.
//
// Both loops test at their end against B + 1e-10, so the point at A is always handled and
// a last point carried just past B by rounding still counts. A step that is not positive,
// or too small to move X at its magnitude, would keep a loop from ever ending: such steps
// are refused with a message instead.
#include <string>

#include "solver/checked_arithmetic.h"
#include "solver/solver.h"

namespace rootscan {

namespace {

const std::string kInputError = "Ошибка ввода данных!\r";
const std::string kEmptyField = kInputError + "Все поля должны быть заполнены!";
const std::string kBadInterval = kInputError + "Интервал задан неправильно!";
const std::string kSearchStepNotPositive = kInputError + "Шаг поиска должен быть больше нуля!";
const std::string kTableStepNotPositive = kInputError + "Шаг таблицы должен быть больше нуля!";
const std::string kSearchStepTooSmall =
    kInputError + "Шаг поиска слишком мал для заданного интервала!";
const std::string kTableStepTooSmall =
    kInputError + "Шаг таблицы слишком мал для заданного интервала!";
const std::string kRootLineMiddle = "-й корень= ";
const std::string kNoRoots = "На заданном интервале простых корней нет";

constexpr int kFieldCount = 5;
constexpr int kStartField = 1, kEndField = 2, kSearchStepField = 3, kToleranceField = 4,
              kTableStepField = 5;

// The absolute margin past B that still admits a last point.
constexpr Extended kEndMargin = 1e-10L;

// The working values of one solve.
struct SolveState {
  Extended A = 0;      // interval start
  Extended B = 0;      // interval end
  Extended H = 0;      // search step
  Extended Eps = 0;    // tolerance
  Extended X = 0;      // current abscissa of the table, then of the scan
  std::int32_t K = 0;  // roots found so far
};

bool AnyFieldEmpty(SolveView& view) {
  for (int field = 1; field <= kFieldCount; ++field) {
    if (view.FieldText(field).empty())
      return true;
  }
  return false;
}

// Returns false when the table ended early with a message.
bool DrawTable(SolveView& view, char separator, SolveState& s, Extended bound) {
  s.X = s.A;
  for (;;) {
    const Extended y = EquationValue(s.X);
    const double chartX = ToDouble(s.X);
    const double chartY = ToDouble(y);
    view.AppendChartPoint(chartX, chartY, "", kChartRed);
    // The table step is read after every point: a bad text fails after the first point.
    const Extended step = TextToNumber(view.FieldText(kTableStepField), separator);
    if (step <= 0) {
      view.ShowMessage(kTableStepNotPositive);
      return false;
    }
    const Extended next = Add(step, s.X);
    if (next == s.X) {
      view.ShowMessage(kTableStepTooSmall);
      return false;
    }
    s.X = next;
    if (s.X > bound)
      return true;
  }
}

// Returns false when the scan ended early with a message.
bool ScanForRoots(SolveView& view, char separator, SolveState& s, Extended bound) {
  s.X = s.A;
  s.K = 0;
  for (;;) {
    const Extended y1 = EquationValue(s.X);
    const Extended y2 = EquationValue(Add(s.X, s.H));
    if (Mul(y2, y1) < 0) {
      ++s.K;
      // Refined from the scan point and the end of the whole interval, not X + H.
      const Extended root = RefineRoot(EquationValue, s.X, s.B, s.Eps);
      view.AppendReportLine(IntegerToText(s.K) + kRootLineMiddle +
                            NumberToFixedText(root, 7, 7, separator));
    }
    const Extended next = Add(s.X, s.H);
    if (next == s.X) {
      view.ShowMessage(kSearchStepTooSmall);
      return false;
    }
    s.X = next;
    if (s.X > bound)
      return true;
  }
}

}  // namespace

void Solve(SolveView& view, char decimalSeparator) {
  view.ClearReport();
  if (AnyFieldEmpty(view)) {
    view.ShowMessage(kEmptyField);
    return;
  }

  SolveState s;
  s.A = TextToNumber(view.FieldText(kStartField), decimalSeparator);
  s.B = TextToNumber(view.FieldText(kEndField), decimalSeparator);
  s.H = TextToNumber(view.FieldText(kSearchStepField), decimalSeparator);
  s.Eps = TextToNumber(view.FieldText(kToleranceField), decimalSeparator);
  if (!(s.B > s.A)) {
    view.ShowMessage(kBadInterval);
    return;
  }
  if (s.H <= 0) {
    view.ShowMessage(kSearchStepNotPositive);
    return;
  }

  const Extended bound = Add(s.B, kEndMargin);
  if (!DrawTable(view, decimalSeparator, s, bound))
    return;
  if (!ScanForRoots(view, decimalSeparator, s, bound))
    return;
  if (s.K == 0)
    view.AppendReportLine(kNoRoots);
}

}  // namespace rootscan
