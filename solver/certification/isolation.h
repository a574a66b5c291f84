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
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <vector>

#include "solver/certification/ball_oracle.h"
#include "solver/certification/root_certification.h"
#include "solver/certification/simplest_number.h"

namespace rootscan::certification {

// A piece this narrow against its magnitude is not halved again.
inline bool TooNarrow(Extended a, Extended b) {
  return b - a <= std::ldexp(std::max({Extended{1}, std::fabs(a), std::fabs(b)}), -50);
}

// Halfway in exponent, 2^((ea + eb) / 2) with the sign of the piece, when the ends lie
// orders of magnitude apart on one side of 0.
inline std::optional<Extended> ExponentSplit(Extended a, Extended b) {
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
inline std::optional<Extended> SimplestInside(Extended a, Extended b) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  return SimplestNumber(std::nextafter(a, inf), std::nextafter(b, -inf));
}

// `Balls` is the oracle of ball_oracle.h.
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
      if (result_.evaluations >= Budget() || Stopped()) {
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

  // The caller's wish to end, asked before each piece; once it said so, it is not asked again.
  bool Stopped() {
    if (!result_.stopped && limits_.keepGoing && !limits_.keepGoing())
      result_.stopped = true;
    return result_.stopped;
  }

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

}  // namespace rootscan::certification
