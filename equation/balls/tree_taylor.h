// The Taylor coefficients of a typed f about a ball x, c_k = f^(k)(x) / k! for k = 0..n, from
// one walk over the tree's nodes in power-series ball arithmetic (Arb's arb_poly_*_series):
// each node carries its own series truncated after order n, and an operation combines its
// operands' series as the series of a product, a quotient, exp, sin, ... do.
//
// When x is a ball over [a, b], each c_k holds f^(k)(xi) / k! for every xi in [a, b]: the
// form that the remainder of Taylor's theorem asks for. A coefficient that Arb cannot bound
// (a pole, ln of a series that reaches 0, abs at 0 beyond its value) is not finite.
#pragma once

#include <arb_poly.h>

#include <cstddef>
#include <memory>

#include "equation/balls/ball.h"
#include "equation/equation_tree.h"

namespace rootscan {

class TreeTaylor {
 public:
  // The highest order asked for: the multiplicity of a root is sought up to it.
  static constexpr int kHighestOrder = 8;

  // `tree` must outlive this object. The balls carry `precision` bits.
  explicit TreeTaylor(const EquationTree& tree, slong precision = kBallPrecision);
  ~TreeTaylor();
  TreeTaylor(const TreeTaylor&) = delete;
  TreeTaylor& operator=(const TreeTaylor&) = delete;

  // c_0 .. c_order of f about the ball x; order <= kHighestOrder.
  void Evaluate(const arb_t x, int order);
  // c_k of the latest evaluation (0 beyond its order).
  void Coefficient(int k, arb_t out) const;

 private:
  void Node(std::size_t i, const arb_t x, slong length);

  const EquationTree& tree_;
  slong precision_;
  std::unique_ptr<arb_poly_struct[]> series_;  // one per node
};

}  // namespace rootscan
