// Root isolation by bisection in ball arithmetic (Arb, 128 bits).
//
// A piece [a, b] is done when f over it is proven to keep one sign (no root), or when f'
// over it is proven to have no zero and f is proven to have opposite signs at a and b
// (exactly one root, which is then narrowed) or the same sign (none). Otherwise it is
// halved, by value, or by exponent when its ends lie orders of magnitude apart, so that
// an interval such as [-1e30, -1e-3] takes a few dozen halvings rather than a hundred.
//
// f = T - S - 2 with T(x) = e^x / x^3 and S(x) = sin^3 x. A ball evaluation of T over a
// wide piece would blow up (e^x and x^3 span hundreds of orders of magnitude), so T is
// bounded from its monotone pieces instead: T' = e^x (x - 3) / x^4, so T falls on x < 0 and
// on (0, 3] and rises on [3, oo). S lies in [-1, 1] whatever the width.
#include "solver/root_certification.h"

#include <arb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "equation/equation_tree.h"

namespace rootscan {

namespace {

constexpr slong kPrecision = 128;

class Ball {
 public:
  Ball() { arb_init(ball_); }
  ~Ball() { arb_clear(ball_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  operator arb_ptr() { return ball_; }

 private:
  arb_t ball_;
};

// The ball that is exactly x.
void SetExact(arb_t out, Extended x) {
  if (x == 0) {
    arb_zero(out);
    return;
  }
  int exponent = 0;
  const Extended fraction = std::frexp(x, &exponent);  // |fraction| in [1/2, 1)
  // 64 significant bits: the fraction times 2^64 is an integer below 2^64.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
  arb_set_ui(out, significand);
  arb_mul_2exp_si(out, out, exponent - 64);
  if (fraction < 0)
    arb_neg(out, out);
}

void SetInterval(arb_t out, Extended a, Extended b) {
  Ball low, high;
  SetExact(low, a);
  SetExact(high, b);
  arb_union(out, low, high, kPrecision);
}

// T(x) at a point x != 0.
void TermAt(arb_t out, Extended x) {
  Ball cube;
  SetExact(out, x);
  arb_pow_ui(cube, out, 3, kPrecision);
  arb_exp(out, out, kPrecision);
  arb_div(out, out, cube, kPrecision);
}

// A lower bound of T over [a, b], which does not hold 0.
void TermLowerBound(arb_t out, Extended a, Extended b) {
  if (b < 0) {
    // T falls here, so T >= T(b). Far out, e^x <= 1 and |x|^3 >= |b|^3 give
    // T >= -1 / |b|^3 without an exponential of a huge argument.
    if (b <= -1) {
      SetExact(out, b);
      arb_pow_ui(out, out, 3, kPrecision);
      arb_inv(out, out, kPrecision);
    } else {
      TermAt(out, b);
    }
    return;
  }
  TermAt(out, std::clamp(Extended{3}, a, b));  // the minimum of T for x > 0 is at 3
}

// sin^3 over the ball x.
void CubedSine(arb_t out, const arb_t x) {
  arb_sin(out, x, kPrecision);
  arb_pow_ui(out, out, 3, kPrecision);
}

int SignOf(const arb_t value) {
  if (arb_is_positive(value))
    return 1;
  if (arb_is_negative(value))
    return -1;
  return 0;  // not proven, or not finite
}

class Isolation {
 public:
  Isolation(const CertificationLimits& limits, Certification& result)
      : limits_(limits), result_(result) {}

  void Run(Extended a, Extended b) {
    struct Piece {
      Extended a, b;
      int depth;
    };
    std::vector<Piece> pieces = {{a, b, 0}};  // the last one is the leftmost
    while (!pieces.empty()) {
      const Piece piece = pieces.back();
      pieces.pop_back();
      if (result_.evaluations >= limits_.maxEvaluations || piece.depth > limits_.maxDepth) {
        Undecided(piece.a, piece.b);
        continue;
      }
      if (SignOver(piece.a, piece.b) != 0)
        continue;
      if (piece.a < piece.b && DerivativeKeepsSign(piece.a, piece.b)) {
        const int left = SignAt(piece.a);
        const int right = SignAt(piece.b);
        if (left != 0 && right != 0) {
          if (left != right)
            Narrow(piece.a, piece.b, left);
          continue;  // f is monotone: one root or none
        }
      }
      const Extended middle = SplitPoint(piece.a, piece.b);
      if (!(piece.a < middle && middle < piece.b)) {
        Undecided(piece.a, piece.b);
        continue;
      }
      pieces.push_back({middle, piece.b, piece.depth + 1});
      pieces.push_back({piece.a, middle, piece.depth + 1});
    }
  }

  void Undecided(Extended a, Extended b) {
    auto& undecided = result_.undecided;
    if (!undecided.empty() && undecided.back().high >= a)
      undecided.back().high = std::max(undecided.back().high, b);
    else
      undecided.push_back({a, b});
  }

 private:
  // The sign that f keeps over [a, b], or 0. T is bounded apart from below and from
  // above: one ball around both ends of a range such as [e^100, e^11000] would have a
  // radius whose rounding swallows the lower end.
  int SignOver(Extended a, Extended b) {
    ++result_.evaluations;
    Ball x, s, f;
    SetInterval(x, a, b);
    CubedSine(s, x);
    arb_add_ui(s, s, 2, kPrecision);  // S + 2, in [1, 3]
    TermLowerBound(f, a, b);
    arb_sub(f, f, s, kPrecision);
    if (arb_is_positive(f))
      return 1;
    if (b < 0)
      return -1;  // T < 0 there, so f < -(S + 2) <= -1
    // For x > 0 the largest T is at an end.
    for (const Extended end : {a, b}) {
      TermAt(f, end);
      arb_sub(f, f, s, kPrecision);
      if (!arb_is_negative(f))
        return 0;
    }
    return -1;
  }

  int SignAt(Extended x) {
    ++result_.evaluations;
    Ball f, s, point;
    TermAt(f, x);
    SetExact(point, x);
    CubedSine(s, point);
    arb_sub(f, f, s, kPrecision);
    arb_sub_ui(f, f, 2, kPrecision);
    return SignOf(f);
  }

  // Whether f' = e^x (x - 3) / x^4 - 3 sin^2 x cos x is proven to have no zero on [a, b].
  bool DerivativeKeepsSign(Extended a, Extended b) {
    ++result_.evaluations;
    Ball x, term, power, sine, cosine;
    SetInterval(x, a, b);
    arb_exp(term, x, kPrecision);
    arb_sub_ui(power, x, 3, kPrecision);
    arb_mul(term, term, power, kPrecision);
    arb_pow_ui(power, x, 4, kPrecision);
    arb_div(term, term, power, kPrecision);
    arb_sin_cos(sine, cosine, x, kPrecision);
    arb_sqr(sine, sine, kPrecision);
    arb_mul(sine, sine, cosine, kPrecision);
    arb_mul_ui(sine, sine, 3, kPrecision);
    arb_sub(term, term, sine, kPrecision);
    return SignOf(term) != 0;
  }

  static Extended SplitPoint(Extended a, Extended b) {
    const bool sameSide = (a > 0 && b > 0) || (a < 0 && b < 0);
    const Extended ratio = std::fabs(a) > std::fabs(b) ? a / b : b / a;
    if (sameSide && ratio > 4) {
      // Halfway in exponent: 2^((ea + eb) / 2), with the sign of the piece.
      const int exponent = (std::ilogb(a) + std::ilogb(b) + 1) / 2;
      const Extended split = std::ldexp(a > 0 ? Extended{1} : Extended{-1}, exponent);
      if (a < split && split < b)
        return split;
    }
    return a + (b - a) / 2;
  }

  // f in plain extended arithmetic, unchecked: only a guess for the narrowing, which the
  // ball evaluations then prove or refuse.
  static Extended RoughValue(Extended x) {
    const Extended s = std::sin(x);
    return std::exp(x) / (x * x * x) - s * s * s - 2;
  }

  // [a, b] holds exactly one root, with f of sign `left` at a: narrow it to the width
  // asked for.
  void Narrow(Extended a, Extended b, int left) {
    Extended low = a, high = b;
    for (int i = 0; i < 256; ++i) {
      const Extended middle = low + (high - low) / 2;
      const Extended value = RoughValue(middle);
      if (!(low < middle && middle < high) || !(value > 0 || value < 0))
        break;
      ((value > 0) == (left > 0) ? low : high) = middle;
    }
    const Extended guess = low + (high - low) / 2;
    const Extended scale = std::max(Extended{1}, std::fabs(guess));
    // Half-widths of 2^-54, 2^-53 and 2^-52 of the scale: all well within 1e-15 of it.
    for (int shift = 54; shift >= 52; --shift) {
      const Extended halfWidth = std::ldexp(scale, -shift);
      const Extended tryLow = std::max(a, guess - halfWidth);
      const Extended tryHigh = std::min(b, guess + halfWidth);
      if (SignAt(tryLow) == left && SignAt(tryHigh) == -left) {
        result_.roots.push_back({tryLow, tryHigh});
        return;
      }
    }
    // The guess was off: halve with proven signs instead.
    low = a, high = b;
    while (high - low > std::ldexp(scale, -51) && result_.evaluations < limits_.maxEvaluations) {
      const Extended middle = low + (high - low) / 2;
      if (!(low < middle && middle < high))
        break;
      const int sign = SignAt(middle);
      if (sign == 0)
        break;
      (sign == left ? low : high) = middle;
    }
    result_.roots.push_back({low, high});
  }

  const CertificationLimits& limits_;
  Certification& result_;
};

}  // namespace

bool PoleSignProven(Extended radius) {
  // For 0 < |x| <= d: |e^x / x^3| = e^x / |x|^3 >= e^-d / d^3, while sin^3 x + 2 lies in
  // [1, 3]. If e^-d / d^3 > 3, then f = e^x / x^3 - (sin^3 x + 2) takes the sign of
  // e^x / x^3, which is that of x: f > 0 on (0, d], f < 0 on [-d, 0), and the sign
  // change across 0 is the pole's jump, not a root.
  Ball bound, three;
  SetExact(bound, -radius);
  arb_exp(bound, bound, kPrecision);
  Ball cube;
  SetExact(cube, radius);
  arb_pow_ui(cube, cube, 3, kPrecision);
  arb_div(bound, bound, cube, kPrecision);
  arb_set_ui(three, 3);
  return arb_gt(bound, three) != 0;
}

Certification CertifyRoots(Extended low, Extended high, const CertificationLimits& limits) {
  Certification result;
  Isolation isolation(limits, result);
  if (low < -kPoleRadius)
    isolation.Run(low, std::min(high, -kPoleRadius));
  if (low < kPoleRadius && high > -kPoleRadius && !PoleSignProven())
    isolation.Undecided(std::max(low, -kPoleRadius), std::min(high, kPoleRadius));
  if (high > kPoleRadius)
    isolation.Run(std::max(low, kPoleRadius), high);
  return result;
}

}  // namespace rootscan

// ---- Typed equations -------------------------------------------------------------------
// The same bisection on any tree: f and f' come from one walk over the nodes in ball
// arithmetic, every node carrying its value and its derivative (forward differentiation):
//   (ab)' = a'b + ab',  (a/b)' = (a' - (a/b) b') / b,  (a^n)' = n a^(n-1) a',
//   (e^a)' = e^a a',  (a^b)' = a^b (b' ln a + b a'/a),  (g(a))' = g'(a) a'.
// A ball that meets a point where f is undefined (a divisor ball holding 0, ln of a ball
// reaching 0, tg at pi/2) is not finite: nothing is proven there, and the piece is halved
// until it is too narrow to halve. Such a narrow piece, where f is unbounded, is a pole.
// The literals are the extended numbers the evaluation uses (e and pi included).
namespace rootscan {

namespace {

class Balls {
 public:
  explicit Balls(std::size_t n) : n_(static_cast<slong>(n)), v_(_arb_vec_init(n_)) {}
  ~Balls() { _arb_vec_clear(v_, n_); }
  Balls(const Balls&) = delete;
  Balls& operator=(const Balls&) = delete;
  arb_ptr operator[](std::size_t i) { return v_ + i; }

 private:
  slong n_;
  arb_ptr v_;
};

// g'(a) for the function of a kFunction node whose value g(a) is `g`.
void FunctionDerivative(arb_t out, Function function, const arb_t a, const arb_t g) {
  Ball t;
  switch (function) {
    case Function::kSin:
      arb_cos(out, a, kPrecision);
      return;
    case Function::kCos:
      arb_sin(out, a, kPrecision);
      arb_neg(out, out);
      return;
    case Function::kTan:
    case Function::kCot:
      arb_sqr(out, g, kPrecision);
      arb_add_ui(out, out, 1, kPrecision);
      if (function == Function::kCot)
        arb_neg(out, out);
      return;
    case Function::kArcsin:
    case Function::kArccos:
      arb_sqr(t, a, kPrecision);
      arb_sub_ui(t, t, 1, kPrecision);
      arb_neg(t, t);
      arb_rsqrt(out, t, kPrecision);
      if (function == Function::kArccos)
        arb_neg(out, out);
      return;
    case Function::kArctan:
      arb_sqr(t, a, kPrecision);
      arb_add_ui(t, t, 1, kPrecision);
      arb_inv(out, t, kPrecision);
      return;
    case Function::kSinh:
      arb_cosh(out, a, kPrecision);
      return;
    case Function::kCosh:
      arb_sinh(out, a, kPrecision);
      return;
    case Function::kTanh:
      arb_sqr(out, g, kPrecision);
      arb_sub_ui(out, out, 1, kPrecision);
      arb_neg(out, out);
      return;
    case Function::kLn:
      arb_inv(out, a, kPrecision);
      return;
    case Function::kLg:
      arb_log_ui(t, 10, kPrecision);
      arb_mul(t, t, a, kPrecision);
      arb_inv(out, t, kPrecision);
      return;
    case Function::kSqrt:
      arb_mul_2exp_si(t, g, 1);
      arb_inv(out, t, kPrecision);
      return;
    case Function::kAbs:
      if (arb_is_positive(a))
        arb_one(out);
      else if (arb_is_negative(a))
        arb_set_si(out, -1);
      else
        arb_zero_pm_one(out);
      return;
  }
}

void FunctionValue(arb_t out, Function function, const arb_t a) {
  switch (function) {
    case Function::kSin:
      return arb_sin(out, a, kPrecision);
    case Function::kCos:
      return arb_cos(out, a, kPrecision);
    case Function::kTan:
      return arb_tan(out, a, kPrecision);
    case Function::kCot:
      return arb_cot(out, a, kPrecision);
    case Function::kArcsin:
      return arb_asin(out, a, kPrecision);
    case Function::kArccos:
      return arb_acos(out, a, kPrecision);
    case Function::kArctan:
      return arb_atan(out, a, kPrecision);
    case Function::kSinh:
      return arb_sinh(out, a, kPrecision);
    case Function::kCosh:
      return arb_cosh(out, a, kPrecision);
    case Function::kTanh:
      return arb_tanh(out, a, kPrecision);
    case Function::kLn:
      return arb_log(out, a, kPrecision);
    case Function::kLg: {
      Ball ten;
      arb_log_ui(ten, 10, kPrecision);
      arb_log(out, a, kPrecision);
      arb_div(out, out, ten, kPrecision);
      return;
    }
    case Function::kSqrt:
      return arb_sqrt(out, a, kPrecision);
    case Function::kAbs:
      return arb_abs(out, a);
  }
}

// v = a^n, d = n a^(n-1) a' (v and d may not alias a or da).
void NaturalPower(arb_t v, arb_t d, const arb_t a, const arb_t da, unsigned n) {
  Ball below;
  arb_pow_ui(v, a, n, kPrecision);
  arb_pow_ui(below, a, n - 1, kPrecision);
  arb_mul_ui(below, below, n, kPrecision);
  arb_mul(d, below, da, kPrecision);
}

// f over the ball x, and f' when `derivative` is given.
class TreeBalls {
 public:
  explicit TreeBalls(const EquationTree& tree)
      : tree_(tree), v_(tree.nodes.size()), d_(tree.nodes.size()) {}

  void Evaluate(const arb_t x, arb_t value, arb_t derivative) {
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
      Node(i, x);
    arb_set(value, v_[tree_.nodes.size() - 1]);
    arb_set(derivative, d_[tree_.nodes.size() - 1]);
  }

 private:
  void Node(std::size_t i, const arb_t x) {
    const EquationNode& node = tree_.nodes[i];
    arb_ptr v = v_[i], d = d_[i];
    arb_srcptr a = v_[node.a], da = d_[node.a], b = v_[node.b], db = d_[node.b];
    Ball t, u;
    switch (node.operation) {
      case Operation::kNumber:
      case Operation::kConstE:
        SetExact(v, node.number);
        arb_zero(d);
        return;
      case Operation::kVariable:
        arb_set(v, x);
        arb_one(d);
        return;
      case Operation::kNegate:
        arb_neg(v, a);
        arb_neg(d, da);
        return;
      case Operation::kAdd:
        arb_add(v, a, b, kPrecision);
        arb_add(d, da, db, kPrecision);
        return;
      case Operation::kSubtract:
        arb_sub(v, a, b, kPrecision);
        arb_sub(d, da, db, kPrecision);
        return;
      case Operation::kMultiply:
        arb_mul(t, da, b, kPrecision);
        arb_mul(u, a, db, kPrecision);
        arb_add(d, t, u, kPrecision);
        arb_mul(v, a, b, kPrecision);
        return;
      case Operation::kDivide:
        arb_div(v, a, b, kPrecision);
        arb_mul(t, v, db, kPrecision);
        arb_sub(t, da, t, kPrecision);
        arb_div(d, t, b, kPrecision);
        return;
      case Operation::kPowerN:
        NaturalPower(v, d, a, da, node.count);
        return;
      case Operation::kExp:
        arb_exp(v, a, kPrecision);
        arb_mul(d, v, da, kPrecision);
        return;
      case Operation::kPower:
        arb_pow(v, a, b, kPrecision);
        if (arb_is_zero(db)) {
          // A constant exponent: b a^(b-1) a', for a base of either sign where it is defined.
          arb_sub_ui(t, b, 1, kPrecision);
          arb_pow(t, a, t, kPrecision);
          arb_mul(t, t, b, kPrecision);
          arb_mul(d, t, da, kPrecision);
        } else {
          arb_log(t, a, kPrecision);
          arb_mul(t, t, db, kPrecision);
          arb_div(u, da, a, kPrecision);
          arb_mul(u, u, b, kPrecision);
          arb_add(t, t, u, kPrecision);
          arb_mul(d, v, t, kPrecision);
        }
        return;
      case Operation::kFunction: {
        FunctionValue(t, node.function, a);
        FunctionDerivative(u, node.function, a, t);
        arb_mul(u, u, da, kPrecision);
        if (node.count == 1) {
          arb_swap(v, t);
          arb_swap(d, u);
        } else {
          NaturalPower(v, d, t, u, node.count);
        }
        return;
      }
    }
  }

  const EquationTree& tree_;
  Balls v_, d_;
};

// A piece this narrow against its magnitude is not halved again.
bool TooNarrow(Extended a, Extended b) {
  return b - a <= std::ldexp(std::max({Extended{1}, std::fabs(a), std::fabs(b)}), -50);
}

class TypedIsolation {
 public:
  TypedIsolation(const Equation& equation, const CertificationLimits& limits, Certification& result)
      : equation_(equation), balls_(equation.Tree()), limits_(limits), result_(result) {}

  void Run(Extended a, Extended b) {
    struct Piece {
      Extended a, b;
      int depth;
    };
    std::vector<Piece> pieces = {{a, b, 0}};  // the last one is the leftmost
    while (!pieces.empty()) {
      const Piece piece = pieces.back();
      pieces.pop_back();
      if (result_.evaluations >= limits_.maxEvaluations || piece.depth > limits_.maxDepth) {
        Undecided(piece.a, piece.b);
        continue;
      }
      bool finite = true;
      const Signs over = SignsOver(piece.a, piece.b, &finite);
      if (over.f != 0)
        continue;
      if (over.derivative != 0 && piece.a < piece.b) {
        const int left = SignAt(piece.a);
        const int right = SignAt(piece.b);
        if (left != 0 && right != 0) {
          if (left != right)
            Narrow(piece.a, piece.b, left);
          continue;  // f is monotone: one root or none
        }
      }
      const Extended middle = SplitPoint(piece.a, piece.b);
      if (TooNarrow(piece.a, piece.b) || !(piece.a < middle && middle < piece.b)) {
        if (!finite)
          Pole(piece.a, piece.b);
        Undecided(piece.a, piece.b);
        continue;
      }
      pieces.push_back({middle, piece.b, piece.depth + 1});
      pieces.push_back({piece.a, middle, piece.depth + 1});
    }
  }

 private:
  struct Signs {
    int f, derivative;
  };

  static void Append(std::vector<Enclosure>& list, Extended a, Extended b) {
    if (!list.empty() && list.back().high >= a)
      list.back().high = std::max(list.back().high, b);
    else
      list.push_back({a, b});
  }
  void Undecided(Extended a, Extended b) { Append(result_.undecided, a, b); }
  void Pole(Extended a, Extended b) { Append(result_.poles, a, b); }

  Signs SignsOver(Extended a, Extended b, bool* finite) {
    ++result_.evaluations;
    Ball x, f, d;
    SetInterval(x, a, b);
    balls_.Evaluate(x, f, d);
    *finite = arb_is_finite(f) != 0;
    return {SignOf(f), SignOf(d)};
  }

  int SignAt(Extended x) {
    ++result_.evaluations;
    Ball point, f, d;
    SetExact(point, x);
    balls_.Evaluate(point, f, d);
    return SignOf(f);
  }

  static Extended SplitPoint(Extended a, Extended b) {
    const bool sameSide = (a > 0 && b > 0) || (a < 0 && b < 0);
    const Extended ratio = std::fabs(a) > std::fabs(b) ? a / b : b / a;
    if (sameSide && ratio > 4) {
      const int exponent = (std::ilogb(a) + std::ilogb(b) + 1) / 2;
      const Extended split = std::ldexp(a > 0 ? Extended{1} : Extended{-1}, exponent);
      if (a < split && split < b)
        return split;
    }
    return a + (b - a) / 2;
  }

  // f in extended arithmetic, a fault read as no value: only a guess for the narrowing.
  Extended RoughValue(Extended x) const {
    try {
      return equation_.Value(x);
    } catch (const EMathError&) {
      return std::numeric_limits<Extended>::quiet_NaN();
    }
  }

  void Narrow(Extended a, Extended b, int left) {
    Extended low = a, high = b;
    for (int i = 0; i < 256; ++i) {
      const Extended middle = low + (high - low) / 2;
      const Extended value = RoughValue(middle);
      if (!(low < middle && middle < high) || !(value > 0 || value < 0))
        break;
      ((value > 0) == (left > 0) ? low : high) = middle;
    }
    const Extended guess = low + (high - low) / 2;
    const Extended scale = std::max(Extended{1}, std::fabs(guess));
    for (int shift = 54; shift >= 52; --shift) {
      const Extended halfWidth = std::ldexp(scale, -shift);
      const Extended tryLow = std::max(a, guess - halfWidth);
      const Extended tryHigh = std::min(b, guess + halfWidth);
      if (SignAt(tryLow) == left && SignAt(tryHigh) == -left) {
        result_.roots.push_back({tryLow, tryHigh});
        return;
      }
    }
    low = a, high = b;
    while (high - low > std::ldexp(scale, -51) && result_.evaluations < limits_.maxEvaluations) {
      const Extended middle = low + (high - low) / 2;
      if (!(low < middle && middle < high))
        break;
      const int sign = SignAt(middle);
      if (sign == 0)
        break;
      (sign == left ? low : high) = middle;
    }
    result_.roots.push_back({low, high});
  }

  const Equation& equation_;
  TreeBalls balls_;
  const CertificationLimits& limits_;
  Certification& result_;
};

}  // namespace

Certification CertifyRoots(const Equation& equation, Extended low, Extended high,
                           const CertificationLimits& limits) {
  if (equation.IsBuiltIn())
    return CertifyRoots(low, high, limits);
  Certification result;
  result.poleAtZero = false;
  TypedIsolation(equation, limits, result).Run(low, high);
  return result;
}

}  // namespace rootscan
