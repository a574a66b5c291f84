// The secants row by row: the first two rows are x_(-1) and x_0, then
// x_n = x_(n-1) - f(x_(n-1)) (x_(n-1) - x_(n-2)) / (f(x_(n-1)) - f(x_(n-2))) from the
// student's two rows before. Wrong: the line through x_(n-1) and x_(n-3), the older point
// kept instead of the newer.
#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

class Secant final : public RowJudge {
 public:
  Secant(const Equation& equation, const StudentTable& table) : f_(equation), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    if (i < 2) {
      judgement.start = StartRow::kStart;
      return judgement;
    }
    const StepFormula secant = [&](const std::vector<Extended>& v) {
      const Extended fq = f_.Value(v[1]);
      return v[1] - fq * (v[1] - v[0]) / (fq - f_.Value(v[0]));
    };
    judgement.expected = StepRange(secant, {XOf(table_, i - 2), XOf(table_, i - 1)});
    if (i >= 3) {
      if (const auto pair = StepRange(secant, {XOf(table_, i - 3), XOf(table_, i - 1)}))
        judgement.wrong.push_back({*pair, WrongFormula::kSecantPair});
    }
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override {
    return i < 2 ? std::nullopt : PointStep(table_, i);
  }

 private:
  const Equation& f_;
  const StudentTable& table_;
};

}  // namespace

std::unique_ptr<RowJudge> SecantJudge(const Equation& equation, const StudentTable& table) {
  return std::make_unique<Secant>(equation, table);
}

}  // namespace rootscan
