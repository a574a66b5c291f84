// What the isolation asks of f, in ball arithmetic: its sign at a point and over a piece,
// and the Taylor tests at an exact root that both equations' oracles share.
//
// An oracle (BuiltInBalls, TypedBalls) counts its evaluations in the certification and has
//   kExactPoints            whether f can be exactly 0 at a representable point
//   RangeValue Over(a, b, withDerivative)
//   PointValue At(x)
//   Extended Rough(x)       f in extended arithmetic, NaN for a fault: a guess, never proof
//   int Multiplicity(x)     at an exact root
//   bool NoRootBeside(k, a, b)   the Taylor test below, for an end of multiplicity k
#pragma once

#include "equation/balls/tree_taylor.h"
#include "equation/extended.h"

namespace rootscan::certification {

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
bool TaylorTermKeepsSign(TreeTaylor& taylor, int multiplicity, Extended a, Extended b);

// The multiplicity of an exact root x, as CertifiedRoot tells it.
int TaylorMultiplicity(TreeTaylor& taylor, Extended x);

}  // namespace rootscan::certification
