// f, f' and f'' at one point by forward differentiation: every node carries its value and
// its first two derivatives with respect to x, and each operation combines its operands'
// by the chain rule. For a function g of u:
//   (g(u))' = g'(u) u',   (g(u))'' = g''(u) u'^2 + g'(u) u''
// and for the operations
//   (ab)' = a'b + ab'                  (ab)'' = a''b + 2a'b' + ab''
//   (a/b)' = (a' - q b') / b           (a/b)'' = (a'' - 2 q' b' - q b'') / b,  q = a/b
//   (a^n)' = n a^(n-1) a'              (a^n)'' = n(n-1) a^(n-2) a'^2 + n a^(n-1) a''
//   (a^b)' = a^b g',  (a^b)'' = a^b (g'^2 + g''),  g = b ln a
// The values are those of Value(x), bit for bit; the derivatives use the same checked
// arithmetic, so a derivative beyond the range faults as a value would.
#include <cmath>
#include <vector>

#include "equation/built_in/built_in_value.h"
#include "equation/checked_arithmetic.h"
#include "equation/equation.h"
#include "equation/equation_tree.h"
#include "equation/equation_value.h"
#include "equation/functions/function_rules.h"

namespace rootscan {

namespace {

using D = Derivatives;

// g(u) with g'(u) and g''(u) given.
D Chain(Extended g, Extended g1, Extended g2, const D& u) {
  return {g, Mul(g1, u.first), Add(Mul(g2, Mul(u.first, u.first)), Mul(g1, u.second))};
}

D Product(const D& a, const D& b) {
  return {Mul(a.value, b.value), Add(Mul(a.first, b.value), Mul(a.value, b.first)),
          Add(Add(Mul(a.second, b.value), Mul(2 * a.first, b.first)), Mul(a.value, b.second))};
}

D Quotient(const D& a, const D& b) {
  const Extended q = Div(a.value, b.value);
  const Extended q1 = Div(Sub(a.first, Mul(q, b.first)), b.value);
  const Extended q2 = Div(Sub(Sub(a.second, Mul(2 * q1, b.first)), Mul(q, b.second)), b.value);
  return {q, q1, q2};
}

// a^n for a natural n, the value as Value forms it.
D PowerN(const D& a, int n, Extended value) {
  if (n == 1)
    return {value, a.first, a.second};
  const Extended below = CheckedPowerN(a.value, n - 1);
  const Extended twoBelow = n == 2 ? Extended{1} : CheckedPowerN(a.value, n - 2);
  return Chain(value, Mul(n, below), Mul(Extended(n) * (n - 1), twoBelow), a);
}

D FunctionOf(Function function, const D& u) {
  const FunctionRule& rule = RuleOf(function);
  const Extended g = rule.value(u.value);
  const Slopes slopes = rule.slopes(u.value, g);
  return Chain(g, slopes.first, slopes.second, u);
}

D Power(const D& a, const D& b) {
  const Extended value = CheckedPower(a.value, b.value);
  if (b.first == 0 && b.second == 0) {
    // A constant exponent: a base of any sign that the power admits. A factor n or n - 1
    // of 0 leaves its power out, so x^0 and x^1 at 0 have their derivatives, not a fault.
    const Extended n = b.value;
    const Extended below = n == 0 ? 0 : CheckedPower(a.value, n - 1);
    const Extended twoBelow = n == 0 || n == 1 ? 0 : CheckedPower(a.value, n - 2);
    return Chain(value, Mul(n, below), Mul(Mul(n, n - 1), twoBelow), a);
  }
  if (a.value <= 0)
    throw EInvalidOp();  // x^x and the like are taken for a positive base only
  const Extended ln = std::log(a.value);
  const Extended ratio = Div(a.first, a.value);
  const Extended g1 = Add(Mul(b.first, ln), Mul(b.value, ratio));
  const Extended g2 = Add(Add(Mul(b.second, ln), Mul(2 * b.first, ratio)),
                          Mul(b.value, Sub(Div(a.second, a.value), Mul(ratio, ratio))));
  return {value, Mul(value, g1), Mul(value, Add(Mul(g1, g1), g2))};
}

D NodeDerivatives(const EquationNode& node, const std::vector<D>& d, Extended x) {
  switch (node.operation) {
    case Operation::kNumber:
    case Operation::kConstE:
      return {node.number, 0, 0};
    case Operation::kVariable:
      return {x, 1, 0};
    case Operation::kNegate:
      return {-d[node.a].value, -d[node.a].first, -d[node.a].second};
    case Operation::kAdd:
      return {Add(d[node.a].value, d[node.b].value), Add(d[node.a].first, d[node.b].first),
              Add(d[node.a].second, d[node.b].second)};
    case Operation::kSubtract:
      return {Sub(d[node.a].value, d[node.b].value), Sub(d[node.a].first, d[node.b].first),
              Sub(d[node.a].second, d[node.b].second)};
    case Operation::kMultiply:
      return Product(d[node.a], d[node.b]);
    case Operation::kDivide:
      return Quotient(d[node.a], d[node.b]);
    case Operation::kPowerN:
      return PowerN(d[node.a], node.count, CheckedPowerN(d[node.a].value, node.count));
    case Operation::kExp: {
      const Extended e = CheckedResult(std::exp(d[node.a].value));
      return Chain(e, e, e, d[node.a]);
    }
    case Operation::kPower:
      return Power(d[node.a], d[node.b]);
    case Operation::kFunction: {
      const D g = FunctionOf(node.function, d[node.a]);
      return PowerN(g, node.count, CheckedPowerN(g.value, node.count));
    }
  }
  return {0, 0, 0};
}

}  // namespace

Derivatives Equation::ValueAndDerivatives(Extended x) const {
  std::vector<D> d;
  d.reserve(tree_->nodes.size());
  for (const EquationNode& node : tree_->nodes)
    d.push_back(NodeDerivatives(node, d, x));
  Derivatives result = d.back();
  // The value every solve of the built-in equation takes, bit for bit.
  if (builtIn_)
    result.value = EquationValue(x);
  return result;
}

}  // namespace rootscan
