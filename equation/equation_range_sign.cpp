#include "equation/equation_range_sign.h"

namespace rootscan {

int EquationSignOver(const Equation&, Extended, Extended) {
  return 0;
}

}  // namespace rootscan
