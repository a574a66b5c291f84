// The solve action: read and check the five fields, draw f over [A, B] one point per table
// step, scan [A, B] with the search step for sign changes of f, refine each with the
// secant method from the scan point and B, and list the roots.
//
// Both loops test at their end against B + 1e-10, so the point at A is always handled and
// a last point carried just past B by rounding still counts. A step that is not positive,
// or too small to move X at its magnitude, would keep a loop from ever ending, and a table
// with more points than the chart may hold would exhaust memory: such steps are refused
// with a message instead.
//
// The scan compares f at X and at X + H. The value at X + H is the next scan point's value
// at X (the same extended sum), so each point is evaluated once; and a sign that a double
// evaluation proves (CertainEquationSign) stands for the extended value. Most points are
// not visited at all: inside one binade the points are X + k d exactly (JumpAhead), and
// where one sign is proven for a whole run of them (CertainEquationSignOver) nothing can
// happen there: no sign change, no fault, no end and no step too small. Near a root, the
// pole, a binade's edge or the end the scan goes point by point, and every extended
// evaluation that could fault is still made in the order of a plain pass, so faults, roots
// and their numbering are those of evaluating f twice at every point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "equation/built_in/built_in_sign.h"
#include "equation/checked_arithmetic.h"
#include "equation/equation_range_sign.h"
#include "regional/translation.h"
#include "solver/jump_ahead.h"
#include "solver/refinement_record.h"
#include "solver/secant_iteration.h"
#include "solver/solve_through_tree.h"
#include "solver/solver.h"
#include "solver/table_values.h"
#include "solver/texts/no_roots_line_text.h"
#include "solver/texts/number_texts.h"

namespace rootscan {

namespace {

// Every message about the fields starts with this line; the box shows "\r" as a line break.
std::string InputError(const std::string& reason) {
  return std::string(Translated("Ошибка ввода данных!")) + "\r" + reason;
}
std::string EmptyField() {
  return InputError(Translated("Все поля должны быть заполнены!"));
}
std::string BadInterval() {
  return InputError(Translated("Интервал задан неправильно!"));
}
std::string SearchStepNotPositive() {
  return InputError(Translated("Шаг поиска должен быть больше нуля!"));
}
std::string TableStepNotPositive() {
  return InputError(Translated("Шаг таблицы должен быть больше нуля!"));
}
std::string SearchStepTooSmall() {
  return InputError(Translated("Шаг поиска слишком мал для заданного интервала!"));
}
std::string TableStepTooSmall() {
  return InputError(Translated("Шаг таблицы слишком мал для заданного интервала!"));
}
std::string TableTooLarge() {
  return InputError(
      Translated("Шаг таблицы слишком мал для такого интервала: график не поместится в памяти!"));
}
std::string TableTooLargeWithEarlierPoints() {
  return InputError(
      std::string(Translated("Шаг таблицы слишком мал для такого интервала: вместе с точками "
                             "прежних решений график не поместится в памяти!")) +
      "\r" +
      Translated("Освободите память командой «Очистить график» в меню графика (правая кнопка "
                 "мыши на графике)."));
}

constexpr int kFieldCount = 5;
constexpr int kStartField = 1, kEndField = 2, kSearchStepField = 3, kToleranceField = 4,
              kTableStepField = 5;

// The absolute margin past B that still admits a last point.
constexpr Extended kEndMargin = 1e-10L;

// How often a loop reports progress, in points.
constexpr std::uint64_t kProgressInterval = 1 << 14;

// A table point costs an extended evaluation; a scan point at most a double one, and the
// scan passes over most of its points without any: its work is taken as its point count,
// up to a cap.
constexpr Extended kTablePointWeight = 8;
constexpr Extended kScanWorkCap = 1 << 16;

// The working values of one solve.
struct SolveState {
  Extended A = 0;      // interval start
  Extended B = 0;      // interval end
  Extended H = 0;      // search step
  Extended Eps = 0;    // tolerance
  Extended X = 0;      // current abscissa of the table, then of the scan
  std::int32_t K = 0;  // roots found so far
};

// The share of the work done, from the table's and the scan's expected point counts.
class Progress {
 public:
  Progress(const SolveState& s, Extended bound) : start_(s.A), span_(bound - s.A) {
    scanWork_ = std::min(span_ / s.H, kScanWorkCap);
  }
  void SetTableStep(Extended step) {
    const Extended tableWork = kTablePointWeight * (span_ / step);
    tableShare_ = static_cast<double>(tableWork / (tableWork + scanWork_));
  }
  double InTable(Extended x) const { return tableShare_ * Along(x); }
  double InScan(Extended x) const { return tableShare_ + (1 - tableShare_) * Along(x); }

 private:
  double Along(Extended x) const { return static_cast<double>((x - start_) / span_); }
  Extended start_, span_, scanWork_ = 0;
  double tableShare_ = 0;
};

// A block no longer than the points expected, so that short solves stay cheap.
std::size_t BlockFor(Extended expectedPoints, std::size_t largest) {
  return expectedPoints + 2 < static_cast<Extended>(largest)
             ? static_cast<std::size_t>(expectedPoints) + 2
             : largest;
}

bool AnyFieldEmpty(SolveView& view) {
  for (int field = 1; field <= kFieldCount; ++field) {
    if (view.FieldText(field).empty())
      return true;
  }
  return false;
}

void AppendPoint(SolveView& view, Extended x, Extended y) {
  const double chartX = ToDouble(x);
  const double chartY = ToDouble(y);
  view.AppendChartPoint(chartX, chartY, "", kChartRed);
}

// The points after X: X + step, X + 2 step, ... (each sum formed from the one before, as
// the table forms them), as many as `ahead` holds; stops after the first beyond
// `bound`, at a sum that did not move, or at one that left the range, each of which the
// loop then meets in its turn.
std::size_t NextPoints(Extended x, Extended step, Extended bound, std::span<Extended> ahead) {
  std::size_t count = 0;
  while (count < ahead.size()) {
    const Extended next = x + step;
    ahead[count++] = next;
    if (next > bound || next == x || std::isinf(next))
      break;
    x = next;
  }
  return count;
}

// The built-in f, with its hand-written sign proofs.
struct BuiltInCurve {
  const Equation& equation;
  Extended Value(Extended x) const { return EquationValue(x); }
  void Values(std::span<const Extended> xs, std::span<TableValue> values) const {
    EquationValues(xs, values);
  }
  int PointSign(Extended x) const { return CertainEquationSign(x); }
  int RangeSign(Extended lo, Extended hi) const { return CertainEquationSignOver(lo, hi); }
};

// A typed f: its signs over runs proven by interval evaluation of its tree; a single
// point is simply evaluated.
struct TypedCurve {
  const Equation& equation;
  Extended Value(Extended x) const { return equation.Value(x); }
  void Values(std::span<const Extended> xs, std::span<TableValue> values) const {
    EquationValues(equation, xs, values);
  }
  int PointSign(Extended) const { return 0; }
  int RangeSign(Extended lo, Extended hi) const { return EquationSignOver(equation, lo, hi); }
};

// Returns false when the table ended early with a message or was cancelled.
template <class Curve>
bool DrawTable(SolveView& view, char separator, SolveState& s, Extended bound, Progress& progress,
               const Curve& f) {
  s.X = s.A;
  AppendPoint(view, s.X, f.Value(s.X));
  // Converted after the first point, so a bad text fails with that point added. The field
  // cannot change while the action runs: one conversion serves every point.
  const Extended step = TextToNumber(view.FieldText(kTableStepField), separator);
  if (step <= 0) {
    view.ShowMessage(TableStepNotPositive());
    return false;
  }
  if (Add(step, s.X) == s.X) {
    view.ShowMessage(TableStepTooSmall());
    return false;
  }
  // The points still to come, in plain extended arithmetic: a huge count is no fault, just
  // too many. Accumulated rounding can add one more point than this.
  const Extended remaining = std::floor((bound - s.X) / step);
  const auto allowed = static_cast<Extended>(view.ChartPointsAllowed());
  if (remaining > allowed) {
    // The table's first point is among those held already.
    const bool fitsAlone = remaining + 1 <= allowed + static_cast<Extended>(view.ChartPointsHeld());
    view.ShowMessage(fitsAlone ? TableTooLargeWithEarlierPoints() : TableTooLarge());
    return false;
  }
  progress.SetTableStep(step);

  // The values of a block of points are computed on all cores; appending, converting and
  // every fault then happen point by point in table order. The block's last point may lie
  // beyond the table: its value is computed and never used.
  constexpr std::size_t kBlock = 1 << 14;
  const std::size_t block = BlockFor(remaining, kBlock);
  std::vector<Extended> xs(block);
  std::vector<TableValue> values(block);
  for (std::uint64_t point = 2;;) {
    const std::size_t count = NextPoints(s.X, step, bound, xs);
    f.Values(std::span(xs).first(count), std::span(values).first(count));
    for (std::size_t i = 0; i < count; ++i, ++point) {
      const Extended next = Add(step, s.X);  // xs[i], checked
      if (next == s.X) {
        view.ShowMessage(TableStepTooSmall());
        return false;
      }
      s.X = next;
      if (s.X > bound)
        return true;
      // A marked point is evaluated again to raise its fault here.
      AppendPoint(view, s.X, values[i].faulted ? f.Value(s.X) : values[i].y);
      if (point % kProgressInterval == 0 && !view.KeepGoing(progress.InTable(s.X))) {
        return false;
      }
    }
  }
}

// f at one scan point: a proven sign, or the extended value.
struct ScanValue {
  Extended x;
  int sign;  // +1 or -1 when proven; 0 when `value` holds the extended value
  Extended value;

  template <class Curve>
  static ScanValue At(Extended x, const Curve& f) {
    const int provenSign = f.PointSign(x);
    return {x, provenSign, provenSign != 0 ? 0 : f.Value(x)};
  }
  // Where the sign was proven the extended evaluation cannot fault.
  template <class Curve>
  Extended Exact(const Curve& f) const {
    return sign != 0 ? f.Value(x) : value;
  }
};

template <class Curve>
bool SignChanges(const ScanValue& left, const ScanValue& right, const Curve& f) {
  if (left.sign != 0 && right.sign != 0)
    return left.sign != right.sign;
  return Mul(right.Exact(f), left.Exact(f)) < 0;
}

// Two neighbouring scan points between which f changes sign.
struct Bracket {
  Extended left, right;
};

// The root behind a sign change: refined from the bracket's left point and the end of the
// whole interval, not from its right point, and reported as the next root.
void RefineAndReport(SolveView& view, char separator, SolveState& s, const Bracket& bracket,
                     const Equation& equation) {
  ++s.K;
  RefinementRecorder refinement(view, s.K, bracket.left, bracket.right, equation);
  const Extended root = refinement.Refine(s.B, s.Eps);
  const std::string line = Filled(Translated("%1-й корень= %2"),
                                  {IntegerToText(s.K), ReportNumberText(root, separator)});
  view.AppendReportLine(line);
  refinement.Reported(line);
}

// Tells the view how far the scan got when it ends, however it ends.
class CoverageTeller {
 public:
  CoverageTeller(SolveView& view, const SolveState& s, Extended bound)
      : view_(view), s_(s), bound_(bound) {}
  ~CoverageTeller() {
    const bool complete = s_.X > bound_;
    view_.ScanEnded({s_.A, s_.B, s_.Eps, complete ? s_.B : s_.X, s_.H});
  }

 private:
  SolveView& view_;
  const SolveState& s_;
  Extended bound_;
};

// Tells the view how far the scan has got, by the share of the interval covered: after each
// further thousandth of it, or after a stretch of work that covered less. A point is one
// unit of work; a refinement counts as many as the evaluations it may take, so that a
// stretch dense with roots (sin(1/x) near 0) is not thousands of refinements between two
// calls.
constexpr std::uint64_t kRefinementWork = kIterationCap;

class ScanTicker {
 public:
  ScanTicker(SolveView& view, const Progress& progress, Extended start)
      : view_(view), progress_(progress), told_(progress.InScan(start)) {}
  // Returns false when the view wants the action to end.
  bool Tick(Extended x, std::uint64_t work = 1) {
    const double share = progress_.InScan(x);
    work_ += work;
    if (work_ < kProgressInterval && share - told_ < 1e-3)
      return true;
    work_ = 0;
    told_ = share;
    return view_.KeepGoing(share);
  }

 private:
  SolveView& view_;
  const Progress& progress_;
  double told_;
  std::uint64_t work_ = 0;
};

// A range proof is tried on runs of at least this many points; shorter ones go point by
// point.
constexpr std::uint64_t kShortestRun = 4;
// More points than a binade holds, so no run is cut short by this.
constexpr std::uint64_t kLongestRun = std::uint64_t{1} << 63;

// Returns false when the scan ended early with a message or was cancelled.
template <class Curve>
bool ScanForRoots(SolveView& view, char separator, SolveState& s, Extended bound,
                  const Progress& progress, const Curve& f) {
  s.X = s.A;
  s.K = 0;
  const CoverageTeller coverage(view, s, bound);
  ScanValue here = ScanValue::At(s.X, f);
  JumpAhead jumps;
  ScanTicker ticker(view, progress, s.X);
  // The points the next range proof tries to cover: doubled after each success, cut to a
  // quarter after a failure, so that the runs follow the distance to the next root.
  std::uint64_t span = kShortestRun;
  for (;;) {
    if (const std::uint64_t ahead = jumps.PointsAhead(bound); ahead >= kShortestRun) {
      const std::uint64_t k = std::min(span, ahead);
      // X itself is in the range: its sign is proven along with the run's.
      if (const int sign = f.RangeSign(s.X, jumps.PointAfter(k)); sign != 0) {
        s.X = jumps.Jump(k);
        here = {s.X, sign, 0};
        if (k == span && span < kLongestRun)
          span *= 2;
        if (!ticker.Tick(s.X))
          return false;
        continue;
      }
      if (k > kShortestRun) {
        span = std::max(k / 4, kShortestRun);
        continue;
      }
    }

    // One point: X + H formed for real.
    const Extended next = Add(s.X, s.H);
    const ScanValue there = ScanValue::At(next, f);
    std::uint64_t work = 1;
    if (SignChanges(here, there, f)) {
      RefineAndReport(view, separator, s, {s.X, next}, f.equation);
      work += kRefinementWork;
    }
    if (next == s.X) {
      view.ShowMessage(SearchStepTooSmall());
      return false;
    }
    jumps.Added(s.X, next);
    s.X = next;
    here = there;
    if (s.X > bound)
      return true;
    if (!ticker.Tick(s.X, work))
      return false;
  }
}

template <class Curve>
void SolveWith(SolveView& view, char decimalSeparator, const Curve& f) {
  view.ClearReport();
  if (AnyFieldEmpty(view)) {
    view.ShowMessage(EmptyField());
    return;
  }

  SolveState s;
  s.A = TextToNumber(view.FieldText(kStartField), decimalSeparator);
  s.B = TextToNumber(view.FieldText(kEndField), decimalSeparator);
  s.H = TextToNumber(view.FieldText(kSearchStepField), decimalSeparator);
  s.Eps = TextToNumber(view.FieldText(kToleranceField), decimalSeparator);
  if (!(s.B > s.A)) {
    view.ShowMessage(BadInterval());
    return;
  }
  if (s.H <= 0) {
    view.ShowMessage(SearchStepNotPositive());
    return;
  }

  const Extended bound = Add(s.B, kEndMargin);
  Progress progress(s, bound);
  if (!DrawTable(view, decimalSeparator, s, bound, progress, f))
    return;
  if (!ScanForRoots(view, decimalSeparator, s, bound, progress, f))
    return;
  if (s.K == 0)
    view.AppendReportLine(NoRootsLine());
}

}  // namespace

void Solve(SolveView& view, char decimalSeparator, const Equation& equation) {
  equation.Visit(Overloaded{
      [&](BuiltInForm) { SolveWith(view, decimalSeparator, BuiltInCurve{equation}); },
      [&](TreeForm) { SolveWith(view, decimalSeparator, TypedCurve{equation}); },
  });
}

void SolveThroughTree(SolveView& view, char decimalSeparator, const Equation& equation) {
  SolveWith(view, decimalSeparator, TypedCurve{equation});
}

}  // namespace rootscan
