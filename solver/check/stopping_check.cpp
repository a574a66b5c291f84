/*
 * Finds an earlier row where the test surely held, else asks whether it could hold at the last.
 */
#include "solver/check/stopping_check.h"

#include "solver/methods/convergence.h"

namespace rootscan {

Stopping CheckStopping(const RowJudge& judge, const StudentTable& table, Extended tolerance) {
  Stopping stopping;
  // Needs a row, or the subtraction wraps; CheckStudentTable returns earlier on an empty table.
  const std::size_t last = table.rows.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    const std::optional<Span> tested = judge.Tested(i);
    // With tolerance 0.005, a step of 0.004 to 0.006 is not late here, yet passes at the last row.
    if (tested && CloserThanTolerance(tested->high, tolerance)) {
      stopping.verdict = StoppingVerdict::kLate;
      stopping.stoppedAt = table.rows[i].n;
      break;
    }
  }
  const std::optional<Span> tested = judge.Tested(last);
  if (tested)
    stopping.lastTested = tested->Middle();
  if (stopping.verdict == StoppingVerdict::kLate)
    return stopping;
  if (!tested || !CloserThanTolerance(tested->low, tolerance)) {
    stopping.verdict = StoppingVerdict::kEarly;
    return stopping;
  }
  stopping.stoppedAt = table.rows[last].n;
  return stopping;
}

}  // namespace rootscan
