// Simple iteration row by row: x_n = x_(n-1) - lambda f(x_(n-1)). The table does not give
// lambda (nor M1, nor the bracket), so the first step gives it, lambda = (x_0 - x_1) / f(x_0),
// and only its sign can be judged there: it must be the sign of f' (at x_0, the bracket's
// midpoint), or phi' = 1 - lambda f' exceeds 1 and the iteration runs away. Every later row
// is judged with the student's own lambda.
#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

class Iteration final : public RowJudge {
 public:
  Iteration(const Equation& equation, const StudentTable& table) : f_(equation), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    if (i == 0) {
      judgement.start = StartRow::kStart;
      return judgement;
    }
    const Span x0 = XOf(table_, 0);
    if (i == 1) {
      lambda_ =
          StepRange([&](const std::vector<Extended>& v) { return (v[0] - v[1]) / f_.Value(v[0]); },
                    {x0, XOf(table_, 1)});
      int slope = 0;
      try {
        slope = SignOf(f_.ValueAndDerivatives(table_.rows[0].x.value).first);
      } catch (const Exception&) {
        slope = 0;
      }
      const bool opposite =
          lambda_ && ((slope > 0 && lambda_->high < 0) || (slope < 0 && lambda_->low > 0));
      if (!opposite) {
        judgement.start = StartRow::kLambda;
        return judgement;
      }
      // With lambda of the right sign and the same size, x_1 would lie as far on the
      // other side of x_0.
      judgement.wrongAnyway = WrongFormula::kIterationLambdaSign;
      judgement.expected = StepRange([](const std::vector<Extended>& v) { return 2 * v[0] - v[1]; },
                                     {x0, XOf(table_, 1)});
      return judgement;
    }
    if (lambda_) {
      judgement.expected =
          StepRange([&](const std::vector<Extended>& v) { return v[0] - v[1] * f_.Value(v[0]); },
                    {XOf(table_, i - 1), *lambda_});
    }
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override { return PointStep(table_, i); }

 private:
  const Equation& f_;
  const StudentTable& table_;
  std::optional<Span> lambda_;
};

}  // namespace

std::unique_ptr<RowJudge> IterationJudge(const Equation& equation, const StudentTable& table) {
  return std::make_unique<Iteration>(equation, table);
}

}  // namespace rootscan
