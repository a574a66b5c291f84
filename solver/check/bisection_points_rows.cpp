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
    const int atMiddle = SignOver(f_, middle);
    const int atEnd = SignOver(f_, end_);
    // The half whose ends have opposite signs. Where the digits leave a sign open, the half
    // the student took is right.
    const bool open = atMiddle == 0 || atEnd == 0;
    const StepFormula half = [](const std::vector<Extended>& v) {
      return v[0] + (v[1] - v[0]) / 2;
    };
    const auto keeping = [&](bool end) {
      return StepRange(half, {end ? end_ : otherEnd_, middle});
    };
    const Span given = XOf(table_, i);
    bool keepEnd = atMiddle != atEnd;
    if (open) {
      const auto other = keeping(!keepEnd);
      if (other && Meet(given, *other))
        keepEnd = !keepEnd;
    }
    judgement.expected = keeping(keepEnd);
    if (!open) {
      if (const auto other = keeping(!keepEnd))
        judgement.wrong.push_back({*other, WrongFormula::kBisectionHalf});
    }
    const bool tookWrong = judgement.wrong.size() == 1 && judgement.expected &&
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
