// Newton's method row by row: x_n = x_(n-1) - f(x_(n-1)) / f'(x_(n-1)) from the student's
// x_(n-1). Wrong: f' of the other sign, x_(n-1) + f / f'; f' kept from x_0, which the
// first step cannot tell from the right one.
#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

class Newton final : public RowJudge {
 public:
  Newton(const Equation& equation, const StudentTable& table) : f_(equation), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    if (i == 0) {
      judgement.start = StartRow::kStart;
      return judgement;
    }
    const Span previous = XOf(table_, i - 1);
    judgement.expected = StepRange(
        [&](const std::vector<Extended>& v) {
          const Derivatives d = f_.ValueAndDerivatives(v[0]);
          return v[0] - d.value / d.first;
        },
        {previous});
    if (const auto wrongSign = StepRange(
            [&](const std::vector<Extended>& v) {
              const Derivatives d = f_.ValueAndDerivatives(v[0]);
              return v[0] + d.value / d.first;
            },
            {previous}))
      judgement.wrong.push_back({*wrongSign, WrongFormula::kNewtonSlopeSign});
    if (i >= 2) {
      if (const auto atStart = StepRange(
              [&](const std::vector<Extended>& v) {
                return v[0] - f_.Value(v[0]) / f_.ValueAndDerivatives(v[1]).first;
              },
              {previous, XOf(table_, 0)}))
        judgement.wrong.push_back({*atStart, WrongFormula::kNewtonSlopeAtStart});
    }
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override { return PointStep(table_, i); }

 private:
  const Equation& f_;
  const StudentTable& table_;
};

}  // namespace

std::unique_ptr<RowJudge> NewtonJudge(const Equation& equation, const StudentTable& table) {
  return std::make_unique<Newton>(equation, table);
}

}  // namespace rootscan
