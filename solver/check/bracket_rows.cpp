// Bisection and the chords on "n a b x": each row's x is the method's point of its own
// [a, b] (the midpoint, or where the chord through (a, f(a)) and (b, f(b)) meets the
// axis), and each row's [a, b] is the half of the row before that still holds the sign
// change, [a, x] or [x, b]. Keeping the other half is the named mistake: for bisection
// the wrong half, for the chords the fixed end on the wrong side (the end that should
// stay is the one the wrong half drops).
#include <cmath>

#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

class Bracket final : public RowJudge {
 public:
  Bracket(const Equation& equation, MethodId method, const StudentTable& table)
      : f_(equation), method_(method), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    const StudentRow& row = table_.rows[i];
    judgement.expected = Point(SpreadOf(*row.a), SpreadOf(*row.b));
    if (i == 0)
      return judgement;
    const StudentRow& before = table_.rows[i - 1];
    const Span a = SpreadOf(*before.a);
    const Span b = SpreadOf(*before.b);
    const Span x = SpreadOf(before.x);
    const int atX = SignOver(f_, x);
    const int atA = SignOver(f_, a);
    if (atX == 0 || atA == 0)
      return judgement;  // where the digits leave f's sign open, either half is right
    const bool left = atX != atA;
    judgement.expectedA = left ? a : x;
    judgement.expectedB = left ? x : b;
    judgement.wrongBrackets = {left ? std::pair{x, b} : std::pair{a, x}};
    judgement.wrongBracketFormula = method_ == MethodId::kBisection ? WrongFormula::kBisectionHalf
                                                                    : WrongFormula::kChordsFixedEnd;
    judgement.expectedFromRightBracket = Point(*judgement.expectedA, *judgement.expectedB);
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override {
    if (method_ == MethodId::kBisection) {  // |x_n - x_(n-1)| is half the interval halved
      const StudentRow& row = table_.rows[i];
      return StepRange([](const std::vector<Extended>& v) { return std::fabs(v[1] - v[0]) / 2; },
                       {SpreadOf(*row.a), SpreadOf(*row.b)});
    }
    return PointStep(table_, i);
  }

 private:
  std::optional<Span> Point(const Span& a, const Span& b) const {
    if (method_ == MethodId::kBisection)
      return StepRange([](const std::vector<Extended>& v) { return v[0] + (v[1] - v[0]) / 2; },
                       {a, b});
    return StepRange(
        [&](const std::vector<Extended>& v) {
          const Extended fa = f_.Value(v[0]);
          return v[0] - fa * (v[1] - v[0]) / (f_.Value(v[1]) - fa);
        },
        {a, b});
  }

  const Equation& f_;
  MethodId method_;
  const StudentTable& table_;
};

}  // namespace

std::unique_ptr<RowJudge> BracketJudge(const Equation& equation, MethodId method,
                                       const StudentTable& table) {
  return std::make_unique<Bracket>(equation, method, table);
}

}  // namespace rootscan
