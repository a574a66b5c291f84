// The secant iteration of RefineRoot, with a hook for whoever wants to watch it.
//
//   r = q - fq * (q - p) / (fq - fp)
//
// The line through (p, F(p)) and (q, F(q)) replaces F; its zero r becomes the newer
// point. The iteration stops once the step |q - r| falls strictly below Eps, or after
// 500 iterations, and returns the last r. F is evaluated at every new point before the
// stop tests, so one call = 2 + iterations evaluations of F.
//
// The observer only looks: it is told every value of F and every new point, and how the
// iteration ended; it cannot change a bit of the arithmetic. RefineRoot passes one whose
// hooks are empty, so the plain refinement compiles to the loop alone.
#pragma once

#include <cmath>

#include "equation/checked_arithmetic.h"
#include "solver/solver.h"

namespace rootscan {

inline constexpr int kIterationCap = 500;

enum class SecantStop { kTolerance, kCap };

// What an observer offers; every hook may be an empty inline function.
template <class Observer>
concept SecantObserver = requires(Observer& o, Extended x, int i, SecantStop stop) {
  o.Evaluated(x, x);  // F(x) came out as the second argument
  o.NewPoint(i, x);   // iteration i computed its new point
  o.Stopped(stop);
};

struct UnobservedSecant {
  void Evaluated(Extended, Extended) {}
  void NewPoint(int, Extended) {}
  void Stopped(SecantStop) {}
};

// F is anything callable on an extended number: a plain function, or an Equation.
template <class Function, SecantObserver Observer>
Extended SecantIteration(const Function& F, Extended X0, Extended X1, Extended Eps,
                         Observer& observer) {
  Extended fp = F(X0);
  observer.Evaluated(X0, fp);
  Extended fq = F(X1);
  observer.Evaluated(X1, fq);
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
    observer.NewPoint(i, r);
    const Extended delta = std::fabs(Sub(q, r));
    p = q;
    fp = fq;
    q = r;
    fq = F(r);
    observer.Evaluated(r, fq);
    if (Eps > delta) {
      observer.Stopped(SecantStop::kTolerance);
      break;
    }
    if (i == kIterationCap) {
      observer.Stopped(SecantStop::kCap);
      break;
    }
  }
  return r;
}

}  // namespace rootscan
