// The method's stopping test as the program states it, asked of a student's rows:
// |x_n - x_(n-1)| < tolerance (half the interval for bisection, |b_n - a_n| for the
// combined method). A written value stands for its whole spread, and the student is given
// the benefit of it: the test held at a row if some reading of the digits meets it, and a
// row stopped too late only where every reading met it before.
#pragma once

#include "solver/check/row_judge.h"

namespace rootscan {

struct Stopping {
  StoppingVerdict verdict = StoppingVerdict::kOk;
  std::optional<int> stoppedAt;  // n of the row
  std::optional<Extended> lastTested;
};

Stopping CheckStopping(const RowJudge& judge, const StudentTable& table, Extended tolerance);

}  // namespace rootscan
