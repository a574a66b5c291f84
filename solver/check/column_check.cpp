/*
 * Compares a row's f, f' and step columns, in that order, with the ranges the written digits
 * allow, and stops at the first that does not meet its range. ValueRange gives the ranges for f
 * and f', widened for rounding; the step's range comes from this row's x and the x of the row
 * before. A column passes when it is absent or its range cannot be computed.
 */
#include "solver/check/column_check.h"

#include <algorithm>
#include <cmath>

#include "solver/check/row_judge.h"
#include "solver/texts/check_texts.h"

namespace rootscan {

namespace {

constexpr Extended kRelativeChangeOfX = 1e-15L;

// f or f' over the readings of x, widened by what moving x in its 15th digit changes.
std::optional<Span> ValueRange(const Equation& f, const Span& x, bool slope) {
  const auto range = StepRange(
      [&](const std::vector<Extended>& v) {
        const Derivatives d = f.ValueAndDerivatives(v[0]);
        return slope ? d.first : d.value;
      },
      {x});
  if (!range)
    return std::nullopt;
  const Extended at = x.Middle();
  Extended rate = 0;
  try {
    const Derivatives d = f.ValueAndDerivatives(at);
    // The rate is one derivative up: f' when f is checked, f'' when f' is.
    rate = std::fabs(slope ? d.second : d.first);
  } catch (const Exception&) {
    rate = 0;
  }
  // With x = 2 and f' = 3, f's range grows by 1e-15 * (1 + 2) * 3 = 9e-15 at each end; the 1 keeps
  // some slack at x = 0.
  const Extended slack = kRelativeChangeOfX * (1 + std::fabs(at)) * rate;
  // An infinite or NaN slack would make the bounds meaningless, so the range is then left
  // unwidened.
  if (!std::isfinite(slack))
    return range;
  return Span{range->low - slack, range->high + slack};
}

}  // namespace

std::optional<std::string> CheckColumns(const Equation& equation, const StudentTable& table,
                                        std::size_t i, char separator) {
  const StudentRow& row = table.rows[i];
  const Span x = SpreadOf(row.x);
  const auto wrong = [&](const std::optional<WrittenNumber>& written,
                         const std::optional<Span>& right) {
    return written && right && !Meet(SpreadOf(*written), *right);
  };
  const auto text = [&](const Span& right, const WrittenNumber& written) {
    return CheckColumnValueText(right.Middle(), written.halfUnit, separator);
  };
  if (row.fx) {
    const auto right = ValueRange(equation, x, false);
    if (wrong(row.fx, right))
      return ColumnSlipReason(CheckedColumn::kValue, text(*right, *row.fx));
  }
  if (row.slope) {
    const auto right = ValueRange(equation, x, true);
    if (wrong(row.slope, right))
      return ColumnSlipReason(CheckedColumn::kSlope, text(*right, *row.slope));
  }
  if (row.step && i > 0) {
    const Span right = DistanceRange(x, SpreadOf(table.rows[i - 1].x));
    if (wrong(row.step, right))
      return ColumnSlipReason(CheckedColumn::kStep, text(right, *row.step));
  }
  return std::nullopt;
}

}  // namespace rootscan
