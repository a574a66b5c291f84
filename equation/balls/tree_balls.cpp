// f and f' of a typed equation over a ball: see tree_balls.h for the rules of the walk.
#include "equation/balls/tree_balls.h"

#include "equation/functions/function_rules.h"

namespace rootscan {

namespace {

// a^n. Where the ball a keeps off 0, a^n is monotone over it, so the powers of its ends
// bound it; Arb's repeated products of a ball whose radius is a fair part of its midpoint
// would reach across 0, and lose the sign of (x - r)^3 just beside its root r.
void PowerOfBall(arb_t out, const arb_t a, unsigned n) {
  if (n == 0 || arb_is_exact(a) || !arb_is_finite(a) || arb_contains_zero(a)) {
    arb_pow_ui(out, a, n, kBallPrecision);
    return;
  }
  arf_t bound;
  arf_init(bound);
  Ball low, high;
  arb_get_lbound_arf(bound, a, kBallPrecision);
  arb_set_arf(low, bound);
  arb_get_ubound_arf(bound, a, kBallPrecision);
  arb_set_arf(high, bound);
  arf_clear(bound);
  arb_pow_ui(low, low, n, kBallPrecision);
  arb_pow_ui(high, high, n, kBallPrecision);
  arb_union(out, low, high, kBallPrecision);
}

// v = a^n, d = n a^(n-1) a' (v and d may not alias a or da).
void NaturalPower(arb_t v, arb_t d, const arb_t a, const arb_t da, unsigned n) {
  Ball below;
  PowerOfBall(v, a, n);
  PowerOfBall(below, a, n - 1);
  arb_mul_ui(below, below, n, kBallPrecision);
  arb_mul(d, below, da, kBallPrecision);
}

}  // namespace

void TreeBalls::Evaluate(const arb_t x, arb_t value, arb_t derivative) {
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
    Node(i, x);
  arb_set(value, v_[tree_.nodes.size() - 1]);
  arb_set(derivative, d_[tree_.nodes.size() - 1]);
}

void TreeBalls::Node(std::size_t i, const arb_t x) {
  const EquationNode& node = tree_.nodes[i];
  arb_ptr v = v_[i], d = d_[i];
  arb_srcptr a = v_[node.a], da = d_[node.a], b = v_[node.b], db = d_[node.b];
  Ball t, u;
  switch (node.operation) {
    case Operation::kNumber:
    case Operation::kConstE:
      SetExact(v, node.number);
      arb_zero(d);
      return;
    case Operation::kVariable:
      arb_set(v, x);
      arb_one(d);
      return;
    case Operation::kNegate:
      arb_neg(v, a);
      arb_neg(d, da);
      return;
    case Operation::kAdd:
      arb_add(v, a, b, kBallPrecision);
      arb_add(d, da, db, kBallPrecision);
      return;
    case Operation::kSubtract:
      arb_sub(v, a, b, kBallPrecision);
      arb_sub(d, da, db, kBallPrecision);
      return;
    case Operation::kMultiply:
      arb_mul(t, da, b, kBallPrecision);
      arb_mul(u, a, db, kBallPrecision);
      arb_add(d, t, u, kBallPrecision);
      arb_mul(v, a, b, kBallPrecision);
      return;
    case Operation::kDivide:
      arb_div(v, a, b, kBallPrecision);
      arb_mul(t, v, db, kBallPrecision);
      arb_sub(t, da, t, kBallPrecision);
      arb_div(d, t, b, kBallPrecision);
      return;
    case Operation::kPowerN:
      NaturalPower(v, d, a, da, node.count);
      return;
    case Operation::kExp:
      arb_exp(v, a, kBallPrecision);
      arb_mul(d, v, da, kBallPrecision);
      return;
    case Operation::kPower:
      arb_pow(v, a, b, kBallPrecision);
      if (arb_is_zero(db)) {
        // A constant exponent: b a^(b-1) a', for a base of either sign where it is defined.
        arb_sub_ui(t, b, 1, kBallPrecision);
        arb_pow(t, a, t, kBallPrecision);
        arb_mul(t, t, b, kBallPrecision);
        arb_mul(d, t, da, kBallPrecision);
      } else {
        arb_log(t, a, kBallPrecision);
        arb_mul(t, t, db, kBallPrecision);
        arb_div(u, da, a, kBallPrecision);
        arb_mul(u, u, b, kBallPrecision);
        arb_add(t, t, u, kBallPrecision);
        arb_mul(d, v, t, kBallPrecision);
      }
      return;
    case Operation::kFunction: {
      const FunctionRule& rule = RuleOf(node.function);
      rule.ball(t, a);
      rule.slopeBall(u, a, t);
      arb_mul(u, u, da, kBallPrecision);
      if (node.count == 1) {
        arb_swap(v, t);
        arb_swap(d, u);
      } else {
        NaturalPower(v, d, t, u, node.count);
      }
      return;
    }
  }
}

}  // namespace rootscan
