// Bisection from its points alone ("n x"): x_0 = X, and x_1, the midpoint of [X, X'],
// gives the other end X' = 2 x_1 - x_0. From then on the interval is known: x_n is the
// midpoint of the half of the last interval where f changes sign, the half that ends at
// x_(n-1). Wrong: the midpoint of the other half. The interval follows the half the student
// took, so that a wrong half counts once.
#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

class BisectionPoints final : public RowJudge {
 public:
  BisectionPoints(const Equation& equation, const StudentTable& table)
      : f_(equation), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    if (i == 0) {
      judgement.start = StartRow::kStart;
      return judgement;
    }
    if (i == 1) {
      judgement.start = StartRow::kBracketEnd;
      end_ = XOf(table_, 0);
      const auto other = StepRange([](const std::vector<Extended>& v) { return 2 * v[1] - v[0]; },
                                   {XOf(table_, 0), XOf(table_, 1)});
      otherEnd_ = other.value_or(XOf(table_, 1));
      return judgement;
    }
    const Span middle = XOf(table_, i - 1);
    const int atMiddle = Sign(table_.rows[i - 1].x.value);
    // The half whose ends have opposite signs; f = 0 at the midpoint leaves either.
    const bool keepEnd = atMiddle != Sign(end_.Middle());
    const Span right = keepEnd ? end_ : otherEnd_;
    const Span wrong = keepEnd ? otherEnd_ : end_;
    const StepFormula half = [](const std::vector<Extended>& v) {
      return v[0] + (v[1] - v[0]) / 2;
    };
    judgement.expected = StepRange(half, {right, middle});
    if (const auto other = StepRange(half, {wrong, middle}))
      judgement.wrong.push_back({*other, WrongFormula::kBisectionHalf});
    const Span given = XOf(table_, i);
    const bool tookWrong = atMiddle != 0 && judgement.wrong.size() == 1 && judgement.expected &&
                           !Meet(given, *judgement.expected) &&
                           Meet(given, judgement.wrong.front().value);
    // The new interval: the kept half, [kept end, x_(n-1)].
    const bool keptEnd = tookWrong ? !keepEnd : keepEnd;
    (keptEnd ? otherEnd_ : end_) = middle;
    if (!keptEnd)
      std::swap(end_, otherEnd_);
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override { return PointStep(table_, i); }

 private:
  int Sign(Extended x) const {
    try {
      return SignOf(f_.Value(x));
    } catch (const Exception&) {
      return 0;
    }
  }

  const Equation& f_;
  const StudentTable& table_;
  // The interval x_(n-1) halved: `end_` and `otherEnd_`, in no order.
  Span end_, otherEnd_;
};

}  // namespace

std::unique_ptr<RowJudge> BisectionPointsJudge(const Equation& equation,
                                               const StudentTable& table) {
  return std::make_unique<BisectionPoints>(equation, table);
}

}  // namespace rootscan
