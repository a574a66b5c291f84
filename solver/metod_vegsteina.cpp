// Secant refinement (module Metod_Vegsteina).
//
//   r = q - fq * (q - p) / (fq - fp)
//
// The line through (p, F(p)) and (q, F(q)) replaces F; its zero r becomes the newer
// point. The iteration stops once the step |q - r| falls strictly below Eps, or after
// 500 iterations, and returns the last r. F is evaluated at every new point before the
// stop tests, so one call = 2 + iterations evaluations of F.
#include <cmath>

#include "solver/checked_arithmetic.h"
#include "solver/solver.h"

namespace rootscan {

namespace {
constexpr int kIterationCap = 500;
}

Extended RefineRoot(Extended (*F)(Extended), Extended X0, Extended X1, Extended Eps) {
  Extended fp = F(X0);
  Extended fq = F(X1);
  Extended p = X0;
  Extended q = X1;
  Extended r = 0;
  for (int i = 1;; ++i) {
    // The order d, m, s, t, r decides the last bit and which operation faults first.
    const Extended d = Sub(q, p);
    const Extended m = Mul(fq, d);
    const Extended s = Sub(fq, fp);
    const Extended t = Div(m, s);
    r = Sub(q, t);
    const Extended delta = std::fabs(Sub(q, r));
    p = q;
    fp = fq;
    q = r;
    fq = F(r);
    if (Eps > delta)
      break;
    if (i == kIterationCap)
      break;
  }
  return r;
}

}  // namespace rootscan
