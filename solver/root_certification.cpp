// Root isolation by bisection in ball arithmetic (Arb, 128 bits): one procedure for the
// built-in f and for a typed f, each of which gives it its ball evaluations.
//
// A piece [a, b] is settled when
// - f over it is proven to keep one sign: no root;
// - f' over it is proven to have no zero, so that f is monotone: with f proven of opposite
//   signs at a and b, exactly one root, which is then narrowed; of one sign, none; exactly
//   0 at an end, that end is its only root;
// - an end is an exact root of multiplicity k >= 2 (f and its first k - 1 derivatives
//   exactly 0 there) and f^(k)/k! over the piece is proven to have no zero: by Taylor's
//   theorem f(x) = f^(k)(xi)/k! (x - end)^k there, so the end is its only root.
// Otherwise it is halved, by value, or by exponent when its ends lie orders of magnitude
// apart, so that an interval such as [-1e30, -1e-3] takes a few dozen halvings rather than
// a hundred.
//
// Exact roots. f's ball at an exactly representable x that is exactly 0 proves a root at x:
// [x, x]. Textbook roots are integers and halves, so a typed f splits each piece at the
// simplest binary number of its middle half ([0, 4] at 2, [2, 5] at 4), and meets such a root
// at no extra cost. A piece that gets too narrow to halve tries the simplest number inside
// it once more: a root of even multiplicity, where f keeps its sign, is found no other way.
// If nothing settles such a piece, but f's ball over it is finite (every operation of the
// tree is defined, and so continuous, over all of it) and its ends have opposite signs, it
// holds a root: an existence enclosure, narrowed as far as the signs of f at points allow.
//
// Work order. The widest pieces against their magnitude go first, so a dense cluster of
// roots cannot spend the evaluations before the easy stretches are settled; the evaluations
// allowed grow with the roots proven, up to a cap.
//
// The built-in f = T - S - 2 with T(x) = e^x / x^3 and S(x) = sin^3 x. A ball evaluation
// of T over a wide piece would blow up (e^x and x^3 span hundreds of orders of magnitude),
// so T is bounded from its monotone pieces instead: T' = e^x (x - 3) / x^4, so T falls on
// x < 0 and on (0, 3] and rises on [3, oo). S lies in [-1, 1] whatever the width. Its value
// at a representable x != 0 is never exactly 0 (e^x and sin x are transcendental there), so
// it halves at midpoints, and none of the exact-root steps costs it an evaluation.
#include "solver/root_certification.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <queue>

#include "equation/equation_tree.h"
#include "solver/ball.h"
#include "solver/simplest_number.h"
#include "solver/tree_balls.h"
#include "solver/tree_taylor.h"

namespace rootscan {

namespace {

// f at one exactly representable point.
struct PointValue {
  int sign = 0;       // +1 or -1 when proven, else 0
  bool zero = false;  // the ball is exactly 0: a root
};

// f over a piece.
struct RangeValue {
  int sign = 0;        // the sign f keeps over the piece, or 0
  int derivative = 0;  // the sign f' keeps, or 0 (also when not evaluated)
  bool finite = true;  // f's ball is finite: f is defined and continuous on the piece
};

// Whether the Taylor coefficient of order k = multiplicity over the ball of [a, b] is proven
// non-zero. With the root x at an end of [a, b], and f's coefficients below order k exactly 0
// there, f(y) = c_k(xi) (y - x)^k for y in [a, b]: then x is f's only zero on the piece.
bool TaylorTermKeepsSign(TreeTaylor& taylor, int multiplicity, Extended a, Extended b) {
  Ball piece, coefficient;
  SetInterval(piece, a, b);
  taylor.Evaluate(piece, multiplicity);
  taylor.Coefficient(multiplicity, coefficient);
  return arb_is_finite(coefficient) && SignOf(coefficient) != 0;
}

// The multiplicity of an exact root x, as CertifiedRoot tells it.
int TaylorMultiplicity(TreeTaylor& taylor, Extended x) {
  Ball point, coefficient;
  SetExact(point, x);
  taylor.Evaluate(point, TreeTaylor::kHighestOrder);
  for (int k = 1; k <= TreeTaylor::kHighestOrder; ++k) {
    taylor.Coefficient(k, coefficient);
    if (SignOf(coefficient) != 0)
      return k;
    if (!arb_is_zero(coefficient))
      return 0;  // may or may not be 0: the orders above say nothing
  }
  return 0;
}

// A piece this narrow against its magnitude is not halved again.
bool TooNarrow(Extended a, Extended b) {
  return b - a <= std::ldexp(std::max({Extended{1}, std::fabs(a), std::fabs(b)}), -50);
}

// Halfway in exponent, 2^((ea + eb) / 2) with the sign of the piece, when the ends lie
// orders of magnitude apart on one side of 0.
std::optional<Extended> ExponentSplit(Extended a, Extended b) {
  const bool sameSide = (a > 0 && b > 0) || (a < 0 && b < 0);
  const Extended ratio = std::fabs(a) > std::fabs(b) ? a / b : b / a;
  if (sameSide && ratio > 4) {
    const int exponent = (std::ilogb(a) + std::ilogb(b) + 1) / 2;
    const Extended split = std::ldexp(a > 0 ? Extended{1} : Extended{-1}, exponent);
    if (a < split && split < b)
      return split;
  }
  return std::nullopt;
}

// The simplest number strictly inside (a, b), if any.
std::optional<Extended> SimplestInside(Extended a, Extended b) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  return SimplestNumber(std::nextafter(a, inf), std::nextafter(b, -inf));
}

// ---- The isolation --------------------------------------------------------------------
// `Balls` evaluates f in ball arithmetic, counting its evaluations in the certification:
//   kExactPoints            whether f can be exactly 0 at a representable point
//   RangeValue Over(a, b, withDerivative)
//   PointValue At(x)
//   Extended Rough(x)       f in extended arithmetic, NaN for a fault: a guess, never proof
//   int Multiplicity(x)     at an exact root
//   bool NoRootBeside(k, a, b)   the Taylor test above, for an end of multiplicity k
template <class Balls>
class Isolation {
 public:
  Isolation(Balls& balls, const CertificationLimits& limits, Certification& result)
      : balls_(balls), limits_(limits), result_(result) {}

  // Queues a stretch of the interval; the stretches must lie apart.
  void Add(Extended a, Extended b) { Push({a, b, 0, false}); }

  void Run() {
    while (!pieces_.empty()) {
      const Piece piece = pieces_.top();
      pieces_.pop();
      if (result_.evaluations >= Budget()) {
        Undecided(piece.a, piece.b);
        continue;
      }
      Settle(piece);
    }
  }

  void Undecided(Extended a, Extended b) { undecided_.push_back({a, b}); }

  // Puts the findings in order.
  void Finish() {
    for (const auto& [x, multiplicity] : exactRoots_) {
      CertifiedRoot root;
      root.low = root.high = x;
      root.multiplicity = multiplicity;
      result_.roots.push_back(root);
    }
    const auto byLow = [](const Enclosure& p, const Enclosure& q) { return p.low < q.low; };
    std::sort(result_.roots.begin(), result_.roots.end(), byLow);
    std::sort(result_.existence.begin(), result_.existence.end(), byLow);
    result_.undecided = Merged(undecided_);
    result_.poles = Merged(poles_);
  }

 private:
  struct Piece {
    Extended a, b;
    int depth;
    bool probed;  // made by splitting at a probe's exact root: not probed again
  };
  // Wider against its magnitude first; then from the left.
  struct NarrowerFirst {
    static Extended Width(const Piece& p) {
      return (p.b - p.a) / std::max({Extended{1}, std::fabs(p.a), std::fabs(p.b)});
    }
    bool operator()(const Piece& p, const Piece& q) const {
      const Extended wp = Width(p), wq = Width(q);
      return wp != wq ? wp < wq : p.a > q.a;
    }
  };

  // An exact root whose multiplicity stays unknown earns no more: f may vanish all along
  // (x - x), and every split point would be another such root.
  int Budget() const {
    const long found = static_cast<long>(result_.roots.size() + result_.existence.size() +
                                         exactRoots_.size() - exactRootsUnsettled_);
    const long budget = limits_.maxEvaluations + limits_.evaluationsPerRoot * found;
    return static_cast<int>(std::min<long>(budget, limits_.evaluationCap));
  }

  void Push(const Piece& piece) { pieces_.push(piece); }

  // f at x, evaluated once; an exact zero is a root, with its multiplicity.
  PointValue Point(Extended x) {
    if (const auto known = points_.find(x); known != points_.end())
      return known->second;
    const PointValue value = balls_.At(x);
    points_.emplace(x, value);
    if (value.zero) {
      const int multiplicity = balls_.Multiplicity(x);
      exactRoots_.emplace(x, multiplicity);
      exactRootsUnsettled_ += multiplicity == 0 ? 1 : 0;
    }
    return value;
  }

  void Settle(const Piece& piece) {
    const Extended a = piece.a, b = piece.b;
    if (a == b) {
      const PointValue point = Point(a);
      if (point.sign == 0 && !point.zero)
        Undecided(a, b);
      return;
    }
    const RangeValue over = balls_.Over(a, b, true);
    if (over.sign != 0)
      return;
    if (over.derivative != 0) {
      const PointValue left = Point(a), right = Point(b);
      if (left.zero || right.zero)
        return;  // f is monotone: the root at the end is its only one
      if (left.sign != 0 && right.sign != 0) {
        if (left.sign != right.sign)
          Narrow(a, b, left.sign);
        return;
      }
    } else if (Balls::kExactPoints && EndRootIsAlone(a, b)) {
      return;
    }
    const Extended middle = SplitPoint(a, b);
    if (TooNarrow(a, b) || !(a < middle && middle < b)) {
      Unsettled(piece, over);
      return;
    }
    if (piece.depth >= limits_.maxDepth) {
      Undecided(a, b);
      return;
    }
    Push({a, middle, piece.depth + 1, piece.probed});
    Push({middle, b, piece.depth + 1, piece.probed});
  }

  // One end of [a, b] is an exact root, the other is not, and the Taylor term of the root's
  // multiplicity proves that f has no other zero on the piece.
  bool EndRootIsAlone(Extended a, Extended b) {
    const PointValue left = Point(a), right = Point(b);
    if (left.zero == right.zero)
      return false;
    const int multiplicity = exactRoots_.at(left.zero ? a : b);
    // For a simple root the test is the one f' has just failed.
    return multiplicity >= 2 && balls_.NoRootBeside(multiplicity, a, b);
  }

  Extended SplitPoint(Extended a, Extended b) const {
    if (const std::optional<Extended> split = ExponentSplit(a, b))
      return *split;
    if (Balls::kExactPoints) {
      const Extended quarter = b / 4 - a / 4;  // not (b - a) / 4: that may overflow
      if (const auto simplest = SimplestNumber(a + quarter, b - quarter))
        return *simplest;
    }
    return a + (b - a) / 2;
  }

  // A piece that cannot be halved again: an exact root at its simplest number, an
  // existence enclosure, or undecided (and a pole where f is unbounded).
  void Unsettled(const Piece& piece, const RangeValue& over) {
    const Extended a = piece.a, b = piece.b;
    if (Balls::kExactPoints && !piece.probed) {
      if (const auto simplest = SimplestInside(a, b); simplest && Point(*simplest).zero) {
        Push({a, *simplest, piece.depth + 1, true});
        Push({*simplest, b, piece.depth + 1, true});
        return;
      }
    }
    if (over.finite) {
      const PointValue left = Point(a), right = Point(b);
      if (left.sign != 0 && right.sign != 0 && left.sign != right.sign) {
        Existence(a, b, left.sign);
        return;
      }
    } else {
      poles_.push_back({a, b});
    }
    Undecided(a, b);
  }

  // f is continuous on [a, b], of sign `left` at a and the other at b: narrow the root's
  // stretch by the sign at the middle, as long as the half without a sign change is proven
  // free of roots.
  void Existence(Extended a, Extended b, int left) {
    Extended low = a, high = b;
    while (result_.evaluations < Budget()) {
      const Extended middle = low + (high - low) / 2;
      if (!(low < middle && middle < high))
        break;
      const PointValue point = Point(middle);
      if (point.zero) {
        // An exact root: each side is a piece again, settled or left undecided.
        Push({low, middle, limits_.maxDepth, true});
        Push({middle, high, limits_.maxDepth, true});
        return;
      }
      if (point.sign == 0)
        break;
      const bool rootOnTheRight = point.sign == left;
      const RangeValue other =
          rootOnTheRight ? balls_.Over(low, middle, false) : balls_.Over(middle, high, false);
      if (other.sign == 0)
        break;
      (rootOnTheRight ? low : high) = middle;
    }
    result_.existence.push_back({low, high});
  }

  // [a, b] holds exactly one root, with f of sign `left` at a: narrow it to the width
  // asked for. A point where f is exactly 0 on the way is that root.
  void Narrow(Extended a, Extended b, int left) {
    if (Balls::kExactPoints) {
      if (const auto simplest = SimplestInside(a, b); simplest && Point(*simplest).zero)
        return;
    }
    Extended low = a, high = b;
    for (int i = 0; i < 256; ++i) {
      const Extended middle = low + (high - low) / 2;
      const Extended value = balls_.Rough(middle);
      if (!(low < middle && middle < high) || !(value > 0 || value < 0)) {
        if (Balls::kExactPoints && value == 0 && Point(middle).zero)
          return;
        break;
      }
      ((value > 0) == (left > 0) ? low : high) = middle;
    }
    const Extended guess = low + (high - low) / 2;
    const Extended scale = std::max(Extended{1}, std::fabs(guess));
    // Half-widths of 2^-54, 2^-53 and 2^-52 of the scale: all well within 1e-15 of it.
    for (int shift = 54; shift >= 52; --shift) {
      const Extended halfWidth = std::ldexp(scale, -shift);
      const Extended tryLow = std::max(a, guess - halfWidth);
      const Extended tryHigh = std::min(b, guess + halfWidth);
      const PointValue atLow = Point(tryLow);
      if (atLow.zero)
        return;
      if (atLow.sign != left)
        continue;
      const PointValue atHigh = Point(tryHigh);
      if (atHigh.zero)
        return;
      if (atHigh.sign == -left) {
        Root(tryLow, tryHigh);
        return;
      }
    }
    // The guess was off: halve with proven signs instead.
    low = a, high = b;
    while (high - low > std::ldexp(scale, -51) && result_.evaluations < Budget()) {
      const Extended middle = low + (high - low) / 2;
      if (!(low < middle && middle < high))
        break;
      const PointValue point = Point(middle);
      if (point.zero)
        return;
      if (point.sign == 0)
        break;
      (point.sign == left ? low : high) = middle;
    }
    Root(low, high);
  }

  void Root(Extended low, Extended high) {
    CertifiedRoot root;
    root.low = low;
    root.high = high;
    result_.roots.push_back(root);
  }

  static std::vector<Enclosure> Merged(std::vector<Enclosure> list) {
    std::sort(list.begin(), list.end(),
              [](const Enclosure& p, const Enclosure& q) { return p.low < q.low; });
    std::vector<Enclosure> merged;
    for (const Enclosure& e : list) {
      if (!merged.empty() && merged.back().high >= e.low)
        merged.back().high = std::max(merged.back().high, e.high);
      else
        merged.push_back(e);
    }
    return merged;
  }

  Balls& balls_;
  const CertificationLimits& limits_;
  Certification& result_;
  std::priority_queue<Piece, std::vector<Piece>, NarrowerFirst> pieces_;
  std::map<Extended, PointValue> points_;
  std::map<Extended, int> exactRoots_;   // x and its multiplicity
  std::size_t exactRootsUnsettled_ = 0;  // of those, with multiplicity 0
  std::vector<Enclosure> undecided_, poles_;
};

// ---- The built-in f -------------------------------------------------------------------

// T(x) at a point x != 0.
void TermAt(arb_t out, Extended x) {
  Ball cube;
  SetExact(out, x);
  arb_pow_ui(cube, out, 3, kBallPrecision);
  arb_exp(out, out, kBallPrecision);
  arb_div(out, out, cube, kBallPrecision);
}

// A lower bound of T over [a, b], which does not hold 0.
void TermLowerBound(arb_t out, Extended a, Extended b) {
  if (b < 0) {
    // T falls here, so T >= T(b). Far out, e^x <= 1 and |x|^3 >= |b|^3 give
    // T >= -1 / |b|^3 without an exponential of a huge argument.
    if (b <= -1) {
      SetExact(out, b);
      arb_pow_ui(out, out, 3, kBallPrecision);
      arb_inv(out, out, kBallPrecision);
    } else {
      TermAt(out, b);
    }
    return;
  }
  TermAt(out, std::clamp(Extended{3}, a, b));  // the minimum of T for x > 0 is at 3
}

// sin^3 over the ball x.
void CubedSine(arb_t out, const arb_t x) {
  arb_sin(out, x, kBallPrecision);
  arb_pow_ui(out, out, 3, kBallPrecision);
}

class BuiltInBalls {
 public:
  static constexpr bool kExactPoints = false;

  explicit BuiltInBalls(int& evaluations)
      : evaluations_(evaluations), taylor_(Equation::BuiltIn().Tree()) {}

  RangeValue Over(Extended a, Extended b, bool withDerivative) {
    RangeValue range;
    range.sign = SignOver(a, b);
    if (range.sign == 0 && withDerivative)
      range.derivative = DerivativeSignOver(a, b);
    return range;  // finite: the pieces keep off the pole
  }

  PointValue At(Extended x) {
    ++evaluations_;
    Ball f, s, point;
    TermAt(f, x);
    SetExact(point, x);
    CubedSine(s, point);
    arb_sub(f, f, s, kBallPrecision);
    arb_sub_ui(f, f, 2, kBallPrecision);
    return {SignOf(f), arb_is_zero(f) != 0};
  }

  // f in plain extended arithmetic, unchecked.
  static Extended Rough(Extended x) {
    const Extended s = std::sin(x);
    return std::exp(x) / (x * x * x) - s * s * s - 2;
  }

  int Multiplicity(Extended x) {
    ++evaluations_;
    return TaylorMultiplicity(taylor_, x);
  }
  bool NoRootBeside(int multiplicity, Extended a, Extended b) {
    ++evaluations_;
    return TaylorTermKeepsSign(taylor_, multiplicity, a, b);
  }

 private:
  // The sign that f keeps over [a, b], or 0. T is bounded apart from below and from
  // above: one ball around both ends of a range such as [e^100, e^11000] would have a
  // radius whose rounding swallows the lower end.
  int SignOver(Extended a, Extended b) {
    ++evaluations_;
    Ball x, s, f;
    SetInterval(x, a, b);
    CubedSine(s, x);
    arb_add_ui(s, s, 2, kBallPrecision);  // S + 2, in [1, 3]
    TermLowerBound(f, a, b);
    arb_sub(f, f, s, kBallPrecision);
    if (arb_is_positive(f))
      return 1;
    if (b < 0)
      return -1;  // T < 0 there, so f < -(S + 2) <= -1
    // For x > 0 the largest T is at an end.
    for (const Extended end : {a, b}) {
      TermAt(f, end);
      arb_sub(f, f, s, kBallPrecision);
      if (!arb_is_negative(f))
        return 0;
    }
    return -1;
  }

  // The sign of f' = e^x (x - 3) / x^4 - 3 sin^2 x cos x over [a, b], or 0.
  int DerivativeSignOver(Extended a, Extended b) {
    ++evaluations_;
    Ball x, term, power, sine, cosine;
    SetInterval(x, a, b);
    arb_exp(term, x, kBallPrecision);
    arb_sub_ui(power, x, 3, kBallPrecision);
    arb_mul(term, term, power, kBallPrecision);
    arb_pow_ui(power, x, 4, kBallPrecision);
    arb_div(term, term, power, kBallPrecision);
    arb_sin_cos(sine, cosine, x, kBallPrecision);
    arb_sqr(sine, sine, kBallPrecision);
    arb_mul(sine, sine, cosine, kBallPrecision);
    arb_mul_ui(sine, sine, 3, kBallPrecision);
    arb_sub(term, term, sine, kBallPrecision);
    return SignOf(term);
  }

  int& evaluations_;
  TreeTaylor taylor_;
};

// ---- A typed f ------------------------------------------------------------------------
// f and f' from one walk over the tree (tree_balls.h); a narrow piece where f's ball is not
// finite is a pole.
class TypedBalls {
 public:
  static constexpr bool kExactPoints = true;

  TypedBalls(const Equation& equation, int& evaluations)
      : equation_(equation),
        evaluations_(evaluations),
        balls_(equation.Tree()),
        taylor_(equation.Tree()) {}

  RangeValue Over(Extended a, Extended b, bool /*withDerivative: it comes along*/) {
    ++evaluations_;
    Ball x, f, d;
    SetInterval(x, a, b);
    balls_.Evaluate(x, f, d);
    return {SignOf(f), SignOf(d), arb_is_finite(f) != 0};
  }

  PointValue At(Extended x) {
    ++evaluations_;
    Ball point, f, d;
    SetExact(point, x);
    balls_.Evaluate(point, f, d);
    return {SignOf(f), arb_is_zero(f) != 0};
  }

  // A fault reads as no value.
  Extended Rough(Extended x) const {
    try {
      return equation_.Value(x);
    } catch (const EMathError&) {
      return std::numeric_limits<Extended>::quiet_NaN();
    }
  }

  int Multiplicity(Extended x) {
    ++evaluations_;
    return TaylorMultiplicity(taylor_, x);
  }
  bool NoRootBeside(int multiplicity, Extended a, Extended b) {
    ++evaluations_;
    return TaylorTermKeepsSign(taylor_, multiplicity, a, b);
  }

 private:
  const Equation& equation_;
  int& evaluations_;
  TreeBalls balls_;
  TreeTaylor taylor_;
};

}  // namespace

bool PoleSignProven(Extended radius) {
  // For 0 < |x| <= d: |e^x / x^3| = e^x / |x|^3 >= e^-d / d^3, while sin^3 x + 2 lies in
  // [1, 3]. If e^-d / d^3 > 3, then f = e^x / x^3 - (sin^3 x + 2) takes the sign of
  // e^x / x^3, which is that of x: f > 0 on (0, d], f < 0 on [-d, 0), and the sign
  // change across 0 is the pole's jump, not a root.
  Ball bound, three;
  SetExact(bound, -radius);
  arb_exp(bound, bound, kBallPrecision);
  Ball cube;
  SetExact(cube, radius);
  arb_pow_ui(cube, cube, 3, kBallPrecision);
  arb_div(bound, bound, cube, kBallPrecision);
  arb_set_ui(three, 3);
  return arb_gt(bound, three) != 0;
}

namespace {

// The built-in f: its pole at 0 is known, and the bound around it proves no root there.
Certification CertifyBuiltInRoots(Extended low, Extended high, const CertificationLimits& limits) {
  Certification result;
  BuiltInBalls balls(result.evaluations);
  Isolation<BuiltInBalls> isolation(balls, limits, result);
  if (low < -kPoleRadius)
    isolation.Add(low, std::min(high, -kPoleRadius));
  if (low < kPoleRadius && high > -kPoleRadius && !PoleSignProven())
    isolation.Undecided(std::max(low, -kPoleRadius), std::min(high, kPoleRadius));
  if (high > kPoleRadius)
    isolation.Add(std::max(low, kPoleRadius), high);
  isolation.Run();
  isolation.Finish();
  return result;
}

}  // namespace

Certification CertifyRoots(const Equation& equation, Extended low, Extended high,
                           const CertificationLimits& limits) {
  if (equation.IsBuiltIn()) {
    Certification result = CertifyBuiltInRoots(low, high, limits);
    result.knownPoles = equation.KnownPoles();
    return result;
  }
  Certification result;
  result.knownPoles = equation.KnownPoles();
  TypedBalls balls(equation, result.evaluations);
  Isolation<TypedBalls> isolation(balls, limits, result);
  isolation.Add(low, high);
  isolation.Run();
  isolation.Finish();
  return result;
}

}  // namespace rootscan
