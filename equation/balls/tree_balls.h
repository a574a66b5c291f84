// A typed f and its derivative f' over a ball, from one walk over the tree's nodes in ball
// arithmetic, every node carrying its value and its derivative (forward differentiation):
//   (ab)' = a'b + ab',  (a/b)' = (a' - (a/b) b') / b,  (a^n)' = n a^(n-1) a',
//   (e^a)' = e^a a',  (a^b)' = a^b (b' ln a + b a'/a),  (g(a))' = g'(a) a'.
// A ball that meets a point where f is undefined (a divisor ball holding 0, ln of a ball
// reaching 0, tg at pi/2) is not finite. The literals are the extended numbers the
// evaluation in extended precision uses (e and pi included).
#pragma once

#include <cstddef>

#include "equation/balls/ball.h"
#include "equation/equation_tree.h"

namespace rootscan {

class TreeBalls {
 public:
  // `tree` must outlive this object.
  explicit TreeBalls(const EquationTree& tree)
      : tree_(tree), v_(tree.nodes.size()), d_(tree.nodes.size()) {}

  // f and f' over the ball x.
  void Evaluate(const arb_t x, arb_t value, arb_t derivative);

 private:
  void Node(std::size_t i, const arb_t x);

  const EquationTree& tree_;
  BallVector v_, d_;
};

}  // namespace rootscan
