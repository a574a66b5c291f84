// What a method's points are measured against: a certified root ξ narrowed in ball
// arithmetic far below extended precision, so that an error counts down to the rounding
// floor of the points themselves.
//
// Narrowing: the interval Newton step on [a, b], which holds exactly one root,
//
//   N = m - f(m) / f'([a, b]),   [a, b] := [a, b] ∩ N,   m the midpoint,
//
// keeps the root (f(m) = f'(c)(m - ξ) for some c in [a, b]) and squares the width; a
// bisection by the proven sign of f(m) takes over where it would not shrink. It stops below
// 2^-150·max(1, |ξ|), about 7e-46 of the root: the error of a point next to ξ, some 1e-19 of
// it, is then exact to its last bit.
//
// The error bound of a point x (the textbook a-posteriori estimate):
//
//   |x - ξ| <= |f(x)| / m1,   m1 = min |f'| over the stretch between x and ξ,
//
// since f(x) = f(x) - f(ξ) = f'(c)(x - ξ) for some c there. |f(x)| is bounded above and m1
// below in ball arithmetic and the quotient rounded upwards, so the bound is never below
// the true error; where m1 is not proven positive there is none.
#pragma once

#include <memory>
#include <optional>

#include "equation/equation.h"
#include "solver/certification/root_certification.h"

namespace rootscan {

namespace balls {
class TaylorEvaluator;
}

// ξ lies within `radius` of value + correction; value is the extended number nearest ξ.
struct PreciseRoot {
  Extended value = 0;
  Extended correction = 0;
  Extended radius = 0;
};

class RootMeasure {
 public:
  // Narrows `certified`, an enclosure of exactly one simple root of `equation`, which must
  // outlive the measure. Should the narrowing fail, the root is the enclosure's midpoint
  // with its half-width as radius, and Narrowed() is false.
  RootMeasure(const Equation& equation, const Enclosure& certified);
  ~RootMeasure();
  RootMeasure(RootMeasure&&) noexcept;
  RootMeasure& operator=(RootMeasure&&) noexcept;

  const PreciseRoot& Root() const { return root_; }
  bool Narrowed() const { return narrowed_; }

  // |x - ξ|, to nearest.
  Extended Error(Extended x) const;
  // |f(x)| / m1 rounded upwards, or nothing where it cannot be proven.
  std::optional<Extended> Bound(Extended x) const;
  // |fx - f(x)|, rounded upwards: how far a value of f that a method computed in extended
  // arithmetic lies from the exact one.
  Extended RoundingOfF(Extended x, Extended fx) const;
  // min |f'| over the root's enclosure, rounded down; 0 when not proven positive.
  Extended SlopeAtRoot() const;
  // min |c_k| = |f^(k)| / k! over the root's enclosure, rounded down, for 1 <= k <=
  // TreeTaylor::kHighestOrder: what f grows by beyond a root of multiplicity k; 0 when not
  // proven positive.
  Extended TaylorTermAtRoot(int k) const;

 private:
  std::unique_ptr<balls::TaylorEvaluator> evaluator_;
  PreciseRoot root_;
  bool narrowed_ = false;
};

}  // namespace rootscan
