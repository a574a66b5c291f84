// The combined method on "n a b x": the first row is the bracket, each later row the two
// new ends, the tangent's from the end where f has the sign of f'' (chosen at the first
// row, where neither qualifies the left end, and kept on its side), the chord's from the
// other end,
//
//   t' = t - f(t) / f'(t),   c' = c - f(c) (t - c) / (f(t) - f(c)),
//
// both from the student's ends of the row before; x is the middle of the row's [a, b], the
// value the method returns. The stopping test is |b_n - a_n| < tolerance.
#include <cmath>

#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

class Combined final : public RowJudge {
 public:
  Combined(const Equation& equation, const StudentTable& table) : f_(equation), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    const StudentRow& row = table_.rows[i];
    judgement.expected = Middle(SpreadOf(*row.a), SpreadOf(*row.b));
    if (i == 0) {
      tangentOnTheRight_ = SameSignAsF2(row.b->value);
      return judgement;
    }
    const StudentRow& before = table_.rows[i - 1];
    const Span t = SpreadOf(tangentOnTheRight_ ? *before.b : *before.a);
    const Span c = SpreadOf(tangentOnTheRight_ ? *before.a : *before.b);
    const auto tangent = StepRange(
        [&](const std::vector<Extended>& v) {
          const Derivatives d = f_.ValueAndDerivatives(v[0]);
          return v[0] - d.value / d.first;
        },
        {t});
    const auto chord = StepRange(
        [&](const std::vector<Extended>& v) {
          const Extended ft = f_.Value(v[0]);
          const Extended fc = f_.Value(v[1]);
          return v[1] - fc * (v[0] - v[1]) / (ft - fc);
        },
        {t, c});
    if (!tangent || !chord) {
      judgement.expected.reset();
      return judgement;
    }
    const bool tangentAbove = tangent->Middle() > chord->Middle();
    judgement.expectedA = tangentAbove ? *chord : *tangent;
    judgement.expectedB = tangentAbove ? *tangent : *chord;
    judgement.expectedFromRightBracket = Middle(*judgement.expectedA, *judgement.expectedB);
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override {
    if (i == 0)
      return std::nullopt;
    const StudentRow& row = table_.rows[i];
    return DistanceRange(SpreadOf(*row.b), SpreadOf(*row.a));
  }

 private:
  static std::optional<Span> Middle(const Span& a, const Span& b) {
    return StepRange([](const std::vector<Extended>& v) { return v[0] + (v[1] - v[0]) / 2; },
                     {a, b});
  }

  bool SameSignAsF2(Extended x) const {
    try {
      const Derivatives d = f_.ValueAndDerivatives(x);
      return d.value != 0 && d.second != 0 && (d.value > 0) == (d.second > 0);
    } catch (const Exception&) {
      return false;
    }
  }

  const Equation& f_;
  const StudentTable& table_;
  bool tangentOnTheRight_ = false;
};

}  // namespace

std::unique_ptr<RowJudge> CombinedJudge(const Equation& equation, const StudentTable& table) {
  return std::make_unique<Combined>(equation, table);
}

}  // namespace rootscan
