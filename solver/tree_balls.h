// A typed f and its derivative f' over a ball, from one walk over the tree's nodes in ball
// arithmetic, every node carrying its value and its derivative (forward differentiation):
//   (ab)' = a'b + ab',  (a/b)' = (a' - (a/b) b') / b,  (a^n)' = n a^(n-1) a',
//   (e^a)' = e^a a',  (a^b)' = a^b (b' ln a + b a'/a),  (g(a))' = g'(a) a'.
// A ball that meets a point where f is undefined (a divisor ball holding 0, ln of a ball
// reaching 0, tg at pi/2) is not finite. The literals are the extended numbers the
// evaluation in extended precision uses (e and pi included).
#pragma once

#include <cstddef>

#include "equation/equation_tree.h"
#include "solver/ball.h"

namespace rootscan {

// A vector of balls that frees itself.
class BallVector {
 public:
  explicit BallVector(std::size_t n) : n_(static_cast<slong>(n)), v_(_arb_vec_init(n_)) {}
  ~BallVector() { _arb_vec_clear(v_, n_); }
  BallVector(const BallVector&) = delete;
  BallVector& operator=(const BallVector&) = delete;
  arb_ptr operator[](std::size_t i) { return v_ + i; }

 private:
  slong n_;
  arb_ptr v_;
};

// g(a) for the function of a kFunction node, and g'(a) given that value `g`.
void FunctionBall(arb_t out, Function function, const arb_t a);
void FunctionDerivativeBall(arb_t out, Function function, const arb_t a, const arb_t g);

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
