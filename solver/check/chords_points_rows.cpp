// The chords from their points alone ("n x"): x_0 is the moving end, and the fixed end c
// is not written. The first chord, through (c, f(c)) and (x_0, f(x_0)), meets the axis at
// x_1, so (c, f(c)) is where the line through (x_0, f(x_0)) and (x_1, 0) meets f's graph
// again, beyond x_1: found by walking out from x_1 and halving. There only the side can be
// judged, f(c) f''(c) > 0; then
//
//   x_n = x_(n-1) - f(x_(n-1)) (x_(n-1) - c) / (f(x_(n-1)) - f(c)).
//
// c is found for every reading of x_0 and x_1, and carried as the range of those.
#include <cmath>

#include "solver/check/row_judge.h"

namespace rootscan {

namespace {

// Where the line through (x0, f0) and (x1, 0) meets f beyond x1, or nothing.
std::optional<Extended> FixedEnd(const Equation& f, Extended x0, Extended x1) {
  const Extended f0 = f.Value(x0);
  const Extended d = x1 - x0;
  if (d == 0 || f0 == 0)
    return std::nullopt;
  const auto gap = [&](Extended c) { return f.Value(c) - f0 * (c - x1) / (x0 - x1); };
  const auto sign = [&](Extended c) -> std::optional<int> {
    try {
      const Extended g = gap(c);
      return std::isfinite(g) ? std::optional<int>(SignOf(g)) : std::nullopt;
    } catch (const Exception&) {
      return std::nullopt;
    }
  };
  // From 10^-9 to 10^4 times the first step, 10 % further each time.
  Extended nearT = 0;
  std::optional<int> nearSign = sign(x1);
  for (Extended t = 1e-9L; t < 1e4L; t *= 1.1L) {
    const std::optional<int> s = sign(x1 + t * d);
    if (s && nearSign && *s != 0 && *nearSign != 0 && *s != *nearSign) {
      Extended low = nearT, high = t;
      for (int k = 0; k < 100; ++k) {
        const Extended middle = low + (high - low) / 2;
        const std::optional<int> m = sign(x1 + middle * d);
        if (!m)
          return std::nullopt;
        (*m == *nearSign ? low : high) = middle;
      }
      return x1 + (low + (high - low) / 2) * d;
    }
    if (s && *s != 0) {
      nearT = t;
      nearSign = s;
    }
  }
  return std::nullopt;
}

class ChordsPoints final : public RowJudge {
 public:
  ChordsPoints(const Equation& equation, const StudentTable& table) : f_(equation), table_(table) {}

  RowJudgement Judge(std::size_t i) override {
    RowJudgement judgement;
    if (i == 0) {
      judgement.start = StartRow::kStart;
      return judgement;
    }
    if (i == 1)
      return FirstStep();
    if (!fixed_) {
      judgement.start = StartRow::kUnchecked;
      return judgement;
    }
    judgement.expected = StepRange(
        [&](const std::vector<Extended>& v) {
          const Extended fx = f_.Value(v[0]);
          return v[0] - fx * (v[0] - v[1]) / (fx - f_.Value(v[1]));
        },
        {XOf(table_, i - 1), *fixed_});
    return judgement;
  }

  std::optional<Span> Tested(std::size_t i) const override { return PointStep(table_, i); }

 private:
  RowJudgement FirstStep() {
    RowJudgement judgement;
    const Span x0 = XOf(table_, 0);
    const Span x1 = XOf(table_, 1);
    // Where x_1 is the root to its digits, the chord's line meets the graph at x_1 itself
    // and tells nothing of the fixed end.
    if (SignOver(f_, x1) == 0) {
      judgement.start = StartRow::kNoFixedEnd;
      return judgement;
    }
    const auto found = StepRange(
        [&](const std::vector<Extended>& v) {
          const auto c = FixedEnd(f_, v[0], v[1]);
          return c ? *c : NAN;
        },
        {x0, x1});
    if (!found) {
      judgement.start = StartRow::kNoFixedEnd;
      return judgement;
    }
    fixed_ = found;
    // The side is wrong only where every reading of the written digits puts it there.
    bool wrongSide = true;
    for (const Extended c : {found->low, found->Middle(), found->high}) {
      try {
        const Derivatives d = f_.ValueAndDerivatives(c);
        wrongSide = wrongSide && d.value * d.second < 0;
      } catch (const Exception&) {
        wrongSide = false;
      }
    }
    if (wrongSide)
      judgement.wrongAnyway = WrongFormula::kChordsFixedEnd;
    else
      judgement.start = StartRow::kFixedEnd;
    return judgement;
  }

  const Equation& f_;
  const StudentTable& table_;
  std::optional<Span> fixed_;
};

}  // namespace

std::unique_ptr<RowJudge> ChordsPointsJudge(const Equation& equation, const StudentTable& table) {
  return std::make_unique<ChordsPoints>(equation, table);
}

}  // namespace rootscan
