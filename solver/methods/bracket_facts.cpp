#include "solver/methods/bracket_facts.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "solver/methods/equation_balls.h"

namespace rootscan {

namespace {

// Deeper than this a piece is too narrow to be worth another halving.
constexpr int kMaxDepth = 40;

// The sign a derivative keeps over a piece: 1, -1, 2 for identically 0, else 0.
int PieceSign(const arb_t x) {
  if (arb_is_zero(x))
    return 2;
  return SignOf(x);
}

struct Piece {
  Extended a, b;
  int depth;
};

struct Settled {
  int first, second;  // as PieceSign gives them
  Extended leastSlope, mostSlope, mostCurvature;
  bool finite;
};

SignOver Combine(const std::vector<int>& signs, bool allSettled) {
  const bool positive = std::find(signs.begin(), signs.end(), 1) != signs.end();
  const bool negative = std::find(signs.begin(), signs.end(), -1) != signs.end();
  const bool zero = std::find(signs.begin(), signs.end(), 2) != signs.end();
  if (positive && negative)
    return SignOver::kChanges;
  if (!allSettled)
    return SignOver::kUnknown;
  if (zero)  // a piece where it vanishes identically, and no sign elsewhere: 0 throughout
    return positive || negative ? SignOver::kUnknown : SignOver::kZero;
  if (positive)
    return SignOver::kPositive;
  if (negative)
    return SignOver::kNegative;
  return SignOver::kUnknown;
}

}  // namespace

BracketFacts ProveBracketFacts(const Equation& equation, Extended X, Extended XNext,
                               int maxEvaluations) {
  BracketFacts facts;
  balls::TaylorEvaluator f(equation);
  Ball point, value;
  BallVector c(3);
  for (const Extended end : {X, XNext}) {
    SetExact(point, end);
    const int sign = f.Evaluate(point, 1, value) ? SignOf(value) : 0;
    (end == X ? facts.fAtX : facts.fAtXNext) = sign;
  }
  if (!(X < XNext))
    return facts;

  std::deque<Piece> open = {{X, XNext, 0}};
  std::vector<Settled> pieces;  // every piece evaluated last, settled or not
  std::vector<int> firstSigns, secondSigns;
  const auto both = [](const std::vector<int>& signs) {
    return std::find(signs.begin(), signs.end(), 1) != signs.end() &&
           std::find(signs.begin(), signs.end(), -1) != signs.end();
  };
  int evaluations = 0;
  while (!open.empty()) {
    const Piece piece = open.front();
    open.pop_front();
    Ball hull;
    SetInterval(hull, piece.a, piece.b);
    const bool finite = f.Evaluate(hull, 3, c);
    ++evaluations;
    arb_mul_2exp_si(c + 2, c + 2, 1);  // f'' = 2 c2
    const int first = finite ? PieceSign(c + 1) : 0;
    const int second = finite ? PieceSign(c + 2) : 0;
    // A sign settled over a piece holds for its halves too.
    if (first != 0)
      firstSigns.push_back(first);
    if (second != 0)
      secondSigns.push_back(second);
    // Once both f' and f'' are proven to change sign, nothing more is to be learnt but
    // tighter bounds: the pieces left are taken as they are.
    const Extended middle = piece.a + (piece.b - piece.a) / 2;
    const bool canSplit = piece.depth < kMaxDepth && piece.a < middle && middle < piece.b &&
                          evaluations + static_cast<int>(open.size()) + 2 <= maxEvaluations &&
                          !(both(firstSigns) && both(secondSigns));
    if ((first == 0 || second == 0) && canSplit) {
      open.push_back({piece.a, middle, piece.depth + 1});
      open.push_back({middle, piece.b, piece.depth + 1});
      continue;
    }
    pieces.push_back({first, second, AbsLower(c + 1), AbsUpper(c + 1), AbsUpper(c + 2), finite});
  }

  facts.finite =
      std::all_of(pieces.begin(), pieces.end(), [](const Settled& s) { return s.finite; });
  const auto everywhere = [&](int Settled::*sign) {
    return std::all_of(pieces.begin(), pieces.end(),
                       [&](const Settled& s) { return s.*sign != 0; });
  };
  facts.first = Combine(firstSigns, everywhere(&Settled::first));
  facts.second = Combine(secondSigns, everywhere(&Settled::second));
  if (facts.finite) {
    Extended most = 0, curvature = 0;
    for (const Settled& s : pieces) {
      most = std::max(most, s.mostSlope);
      curvature = std::max(curvature, s.mostCurvature);
    }
    facts.M1 = most;
    facts.M2 = curvature;
  }
  if (facts.finite && (facts.first == SignOver::kPositive || facts.first == SignOver::kNegative)) {
    Extended least = std::numeric_limits<Extended>::infinity();
    for (const Settled& s : pieces)
      least = std::min(least, s.leastSlope);
    facts.m1 = least;
    // q = 1 - m1 / M1 = (M1 - m1) / M1, rounded up.
    Ball lower, upper, q;
    SetExact(lower, least);
    SetExact(upper, *facts.M1);
    arb_sub(q, upper, lower, kBallPrecision);
    arb_div(q, q, upper, kBallPrecision);
    facts.q = UpperEnd(q);
  }
  return facts;
}

PointSigns ProvePointSigns(const Equation& equation, Extended x) {
  balls::TaylorEvaluator f(equation);
  Ball point;
  BallVector c(3);
  SetExact(point, x);
  PointSigns signs;
  if (!f.Evaluate(point, 3, c))
    return signs;
  signs.f = SignOf(c);
  signs.second = SignOf(c + 2);
  signs.secondIsZero = arb_is_zero(c + 2) != 0;
  return signs;
}

}  // namespace rootscan
