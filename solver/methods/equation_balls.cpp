// The tree's own series evaluator (equation/balls/tree_taylor.h), kept for one precision at
// a time: f'' needs no hand-written second derivative of arcsin or th.
#include "solver/methods/equation_balls.h"

#include "equation/balls/tree_taylor.h"

namespace rootscan::balls {

TaylorEvaluator::TaylorEvaluator(const Equation& equation) : equation_(equation) {}

TaylorEvaluator::~TaylorEvaluator() = default;

bool TaylorEvaluator::Evaluate(const arb_t x, slong length, arb_ptr coefficients, slong precision) {
  if (!taylor_ || precision_ != precision) {
    taylor_ = std::make_unique<TreeTaylor>(equation_.Tree(), precision);
    precision_ = precision;
  }
  taylor_->Evaluate(x, static_cast<int>(length) - 1);
  for (slong k = 0; k < length; ++k)
    taylor_->Coefficient(static_cast<int>(k), coefficients + k);
  return _arb_vec_is_finite(coefficients, length) != 0;
}

}  // namespace rootscan::balls
