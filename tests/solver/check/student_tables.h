// Tables as a student hands them in, for the table checks: the program's own run written
// with a number of decimals, and a student's own working of a method, step by step from the
// numbers as written, with one planted mistake where asked. The student's working is
// written here from the textbook formulas, apart from the program's methods and from the
// check, so that it can be told from both.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "solver/solver.h"
#include "tests/solver/check/generated_variants.h"

namespace rootscan::testing {

struct TableRow {
  int n = 0;
  std::optional<Extended> a, b;
  Extended x = 0;
};

inline Extended Written(Extended x, int decimals) {
  return TextToNumber(NumberToFixedText(x, 18, decimals, ','), ',');
}

// Tab-separated with a header, decimal comma; the first `givenRows` rows (the task's own
// numbers) with `givenDecimals`.
inline std::string TableText(const std::vector<TableRow>& rows, int decimals, std::size_t givenRows,
                             int givenDecimals = 4) {
  const bool bracketed = !rows.empty() && rows.front().a.has_value();
  std::string text = bracketed ? "n\ta\tb\tx\n" : "n\tx\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int d = i < givenRows ? std::max(givenDecimals, decimals) : decimals;
    const auto cell = [&](Extended v) { return NumberToFixedText(v, 18, d, ','); };
    text += std::to_string(rows[i].n);
    if (bracketed)
      text += "\t" + cell(*rows[i].a) + "\t" + cell(*rows[i].b);
    text += "\t" + cell(rows[i].x) + "\n";
  }
  return text;
}

inline bool SameSignAsF2(const Equation& f, Extended x) {
  const Derivatives d = f.ValueAndDerivatives(x);
  return d.value != 0 && d.second != 0 && (d.value > 0) == (d.second > 0);
}

// The program's run as the table's rows: "n x" (the secants from row -1), or "n a b x" for
// bisection (the interval each step halved), the chords (the interval before each step) and
// the combined method (its bracket, then the ends after each step, x their middle).
inline std::vector<TableRow> ProgramRows(const Variant& v, MethodId method, bool bracketed,
                                         const MethodRun& run) {
  std::vector<TableRow> rows;
  if (!bracketed) {
    if (run.beforeStart)
      rows.push_back({-1, {}, {}, run.beforeStart->x});
    rows.push_back({0, {}, {}, run.start->x});
    for (const MethodStep& step : run.steps)
      rows.push_back({step.n, {}, {}, step.x});
    return rows;
  }
  const Extended X = v.start.X, XNext = v.start.XNext;
  if (method == MethodId::kBisection) {
    for (const MethodStep& step : run.steps)
      rows.push_back({step.n, step.bracket->low, step.bracket->high, step.x});
  } else if (method == MethodId::kChords) {
    Extended low = X, high = XNext;
    for (const MethodStep& step : run.steps) {
      rows.push_back({step.n, low, high, step.x});
      ((v.equation.Value(step.x) < 0) == (v.equation.Value(low) < 0) ? low : high) = step.x;
    }
  } else {
    rows.push_back({0, X, XNext, X + (XNext - X) / 2});
    for (const MethodStep& step : run.steps) {
      const Enclosure e = *step.bracket;
      rows.push_back({step.n, e.low, e.high, e.low + (e.high - e.low) / 2});
    }
  }
  return rows;
}

inline MethodRun ProgramRun(const Variant& v, MethodId method) {
  return RunMethodKeepingFaults(method, EquationFunction(v.equation), v.start);
}

// What a student may do wrong.
enum class Planted {
  kNothing,
  kSlip,          // an arithmetic slip at row `at`, then the method from it
  kWrongFormula,  // the method's known wrong formula, from its first row on
};

struct Working {
  Planted planted = Planted::kNothing;
  std::size_t at = 0;  // the row of a slip (by position), or of the wrong half
  int decimals = 8;
  Extended slipSign = 1;
  // Newton's wrong formula: f' kept from x_0 instead of f' of the wrong sign.
  bool slopeFromStart = false;
  std::size_t cap = 60;
  bool ignoreStopping = false;  // go on to `cap` rows
};

// A student's table: the method step by step from the written numbers, each step's result
// written with `decimals`, up to the first row where the stopping test holds (or `cap`
// rows).
class Student {
 public:
  Student(const Variant& v, MethodId method, bool bracketed, const Working& w)
      : v_(v), f_(v.equation), method_(method), bracketed_(bracketed), w_(w) {}

  std::vector<TableRow> Rows() {
    if (bracketed_)
      BracketRows();
    else
      PointRows();
    return rows_;
  }
  // How many rows are the task's own numbers.
  std::size_t GivenRows() const {
    if (bracketed_)
      return 1;
    return method_ == MethodId::kSecant || method_ == MethodId::kSecantBracket ? 2 : 1;
  }
  // Where the wrong formula first gives another row than the right one.
  static std::size_t FirstWrongRow(MethodId method, bool bracketed, const Working& w) {
    if (bracketed)
      return std::max<std::size_t>(w.at, 1);
    switch (method) {
      case MethodId::kNewton:
        return w.slopeFromStart ? 2 : 1;  // f' at x_0 is f' itself at the first step
      case MethodId::kBisection:
        return w.at;
      case MethodId::kSecant:
      case MethodId::kSecantBracket:
        return 3;  // x_(-1), x_0, x_1 as the right pair gives it, then x_2
      default:
        return 1;
    }
  }

 private:
  Extended F(Extended x) const { return f_.Value(x); }
  Extended Slope(Extended x) const { return f_.ValueAndDerivatives(x).first; }
  bool Wrong() const { return w_.planted == Planted::kWrongFormula; }

  // The written value of a step, with the slip added at its row.
  Extended Write(Extended value, Extended scale) {
    const Extended h = 0.5L * std::pow(10.0L, -w_.decimals);
    if (w_.planted == Planted::kSlip && rows_.size() == w_.at)
      value += w_.slipSign * std::max(0.3L * scale, 50 * h);
    return Written(value, w_.decimals);
  }

  void Push(Extended x) {
    const int n = rows_.empty() ? FirstN() : rows_.back().n + 1;
    rows_.push_back({n, {}, {}, x});
  }
  int FirstN() const { return static_cast<int>(1) - static_cast<int>(GivenRows()); }

  void PointRows() {
    const Extended X = v_.start.X, XNext = v_.start.XNext;
    Extended lambda = 0, fixed = 0, slopeAtStart = 0;
    Extended low = X, high = XNext;  // bisection: the interval the last point halved
    switch (method_) {
      case MethodId::kSecant:
      case MethodId::kSecantBracket:
        Push(X);
        Push(method_ == MethodId::kSecant ? v_.start.B : XNext);
        break;
      case MethodId::kNewton: {
        Push(SameSignAsF2(f_, XNext) ? XNext : X);
        slopeAtStart = Slope(rows_[0].x);
        break;
      }
      case MethodId::kIteration:
        lambda = *ProgramRun(v_, method_).lambda;
        Push(X + (XNext - X) / 2);
        break;
      case MethodId::kBisection:
        Push(X);
        break;
      case MethodId::kChords: {
        const bool right = SameSignAsF2(f_, XNext);
        fixed = right != Wrong() ? XNext : X;
        Push(right != Wrong() ? X : XNext);
        break;
      }
      default:
        return;
    }
    while (rows_.size() < w_.cap) {
      const std::size_t i = rows_.size();
      const Extended x = rows_.back().x;
      Extended next = 0;
      switch (method_) {
        case MethodId::kSecant:
        case MethodId::kSecantBracket: {
          const Extended p = Wrong() && i >= 3 ? rows_[i - 3].x : rows_[i - 2].x;
          next = x - F(x) * (x - p) / (F(x) - F(p));
          break;
        }
        case MethodId::kNewton:
          if (Wrong() && w_.slopeFromStart)
            next = x - F(x) / slopeAtStart;
          else
            next = x - F(x) / (Wrong() ? -Slope(x) : Slope(x));
          break;
        case MethodId::kIteration:
          next = x - (Wrong() ? -lambda : lambda) * F(x);
          break;
        case MethodId::kBisection:
          if (i >= 2) {
            const bool keepLow = (F(x) < 0) != (F(low) < 0);
            const bool wrongHalf = Wrong() && i == w_.at;
            ((keepLow != wrongHalf) ? high : low) = x;
          }
          next = low + (high - low) / 2;
          break;
        case MethodId::kChords:
          next = x - F(x) * (x - fixed) / (F(x) - F(fixed));
          break;
        default:
          return;
      }
      Push(Write(next, std::fabs(next - x)));
      if (i >= GivenRows() && std::fabs(rows_.back().x - x) < v_.start.tolerance &&
          !w_.ignoreStopping)
        break;
    }
  }

  void BracketRows() {
    Extended a = v_.start.X, b = v_.start.XNext;
    const bool tangentRight = SameSignAsF2(f_, b);
    const auto point = [&](Extended low, Extended high) {
      if (method_ == MethodId::kChords)
        return low - F(low) * (high - low) / (F(high) - F(low));
      return low + (high - low) / 2;
    };
    for (std::size_t i = 0; i < w_.cap; ++i) {
      if (i > 0) {
        const TableRow& before = rows_.back();
        if (method_ == MethodId::kCombined) {
          const Extended t = tangentRight ? before.b.value() : before.a.value();
          const Extended c = tangentRight ? before.a.value() : before.b.value();
          const Extended t1 = Written(t - F(t) / Slope(t), w_.decimals);
          const Extended c1 = Written(c - F(c) * (t - c) / (F(t) - F(c)), w_.decimals);
          a = std::min(t1, c1);
          b = std::max(t1, c1);
        } else {
          const bool left = (F(before.x) < 0) != (F(*before.a) < 0);
          const bool wrongHalf = Wrong() && i == std::max<std::size_t>(w_.at, 1);
          a = left != wrongHalf ? *before.a : before.x;
          b = left != wrongHalf ? before.x : *before.b;
        }
      }
      const Extended x = Write(point(a, b), b - a);
      rows_.push_back({static_cast<int>(i) + (method_ == MethodId::kCombined ? 0 : 1), a, b, x});
      const Extended tested = method_ == MethodId::kBisection ? (b - a) / 2
                              : method_ == MethodId::kCombined
                                  ? (i == 0 ? INFINITY : b - a)
                                  : (i == 0 ? INFINITY : std::fabs(x - rows_[i - 1].x));
      if (tested < v_.start.tolerance && !w_.ignoreStopping)
        break;
    }
  }

  const Variant& v_;
  const Equation& f_;
  MethodId method_;
  bool bracketed_;
  Working w_;
  std::vector<TableRow> rows_;
};

}  // namespace rootscan::testing
