// Secant refinement (module Metod_Vegsteina): the iteration of secant_iteration.h, watched
// by nobody.
#include "solver/secant_iteration.h"
#include "solver/solver.h"

namespace rootscan {

Extended RefineRoot(Extended (*F)(Extended), Extended X0, Extended X1, Extended Eps) {
  UnobservedSecant nobody;
  return SecantIteration(F, X0, X1, Eps, nobody);
}

}  // namespace rootscan
