// One method's rows: what each row of a student's table is held against, from the rows
// before it, and what its stopping test compares with the tolerance there.
#pragma once

#include <memory>

#include "equation/equation.h"
#include "solver/check/row_judgement.h"
#include "solver/check/step_range.h"
#include "solver/check/table_check.h"

namespace rootscan {

class RowJudge {
 public:
  virtual ~RowJudge() = default;
  // Asked for rows 0, 1, 2, ... in order: a judge may follow what the student did.
  virtual RowJudgement Judge(std::size_t i) = 0;
  // What the method's stopping test compares with the tolerance at row i, over every
  // reading of the written digits; none where no step ended at the row (the start).
  virtual std::optional<Span> Tested(std::size_t i) const = 0;
};

// `table` must outlive the judge; ReadStudentTable gives the layouts each method accepts.
std::unique_ptr<RowJudge> MakeRowJudge(const Equation& equation, MethodId method,
                                       const StudentTable& table);

// How many first rows hold the task's own data, typed in rather than computed: x_0 (the
// secants' x_(-1) and x_0), the first [a, b] of the bracketing layouts. Their numbers are
// taken as exact, as the student took them.
std::size_t GivenRows(MethodId method);

// The judges, one per method (and layout).
std::unique_ptr<RowJudge> NewtonJudge(const Equation& equation, const StudentTable& table);
std::unique_ptr<RowJudge> SecantJudge(const Equation& equation, const StudentTable& table);
std::unique_ptr<RowJudge> IterationJudge(const Equation& equation, const StudentTable& table);
std::unique_ptr<RowJudge> BisectionPointsJudge(const Equation& equation, const StudentTable& table);
std::unique_ptr<RowJudge> ChordsPointsJudge(const Equation& equation, const StudentTable& table);
// Bisection and chords on "n a b x": the row's [a, b] from the row before, its x from [a, b].
std::unique_ptr<RowJudge> BracketJudge(const Equation& equation, MethodId method,
                                       const StudentTable& table);
std::unique_ptr<RowJudge> CombinedJudge(const Equation& equation, const StudentTable& table);

// Shared by the judges.
inline Span XOf(const StudentTable& table, std::size_t i) {
  return SpreadOf(table.rows[i].x);
}
// |x_i - x_(i-1)| over the readings; none for the first row.
std::optional<Span> PointStep(const StudentTable& table, std::size_t i);
inline int SignOf(Extended v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}
// The sign of f over every reading of a written number; 0 where the readings disagree
// (the number is the root to its digits), f is 0 or faults.
int SignOver(const Equation& f, const Span& x);

}  // namespace rootscan
