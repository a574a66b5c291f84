// The textbook secant on the bracket: the same iteration as the program's (secant.h),
//
//   x_(n+1) = x_n - f(x_n) (x_n - x_(n-1)) / (f(x_n) - f(x_(n-1))),
//
// but from x_(-1) = X and x_0 = X', the two scan points that enclose the sign change. The
// points are still not kept in the bracket; starting close to the root, they seldom leave it.
#pragma once

#include "solver/methods/secant.h"

namespace rootscan {

struct SecantBracket {
  template <class Function>
  static void Run(const Function& f, const MethodStart& start, MethodRun& run) {
    RunSecantFrom(f, start.XNext, start, run);
  }
};

}  // namespace rootscan
