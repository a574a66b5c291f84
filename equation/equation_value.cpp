// f(x) in extended precision, one rounding per operation, operands before the operation
// that uses them, left before right. Every operation that can fault is checked as in the
// built-in EquationValue, so the faults are those of an x87 unit with invalid operation,
// division by zero and overflow unmasked:
//
//   a / 0, ln 0, lg 0, ctg 0, 0^b for b < 0      division by zero
//   0 / 0, ln or lg or sqrt of a negative,
//   arcsin or arccos beyond +-1, a negative base
//   to a power that is not an integer            invalid operation
//   any result beyond the extended range         overflow
//
// a^n (a natural literal n <= 64) is ((a*a)*a)..., e^u the extended exponential, any other
// power the extended pow; function^n(u) takes function(u) once (it is a pure function) and
// multiplies it n times, left to right, as if evaluated n times.
#include "equation/equation_value.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "equation/checked_arithmetic.h"
#include "equation/functions/function_rules.h"

namespace rootscan {

Extended CheckedPowerN(Extended a, int n) {
  Extended product = a;
  for (int i = 1; i < n; ++i)
    product = Mul(product, a);
  return product;
}

Extended CheckedPower(Extended a, Extended b) {
  if (a == 0 && b < 0)
    throw EZeroDivide();
  return CheckedResult(std::pow(a, b));
}

Extended Arccot(Extended u) {
  if (u == 0)
    return std::numbers::pi_v<Extended> / 2;
  const Extended angle = std::atan(1 / u);
  return u > 0 ? angle : angle + std::numbers::pi_v<Extended>;
}

Extended NodeValue(const EquationNode& node, const Extended* values, Extended x) {
  // Read only by the operations that have operands: the first node has none to read.
  const auto operand = [&] { return values[node.a]; };
  switch (node.operation) {
    case Operation::kNumber:
    case Operation::kConstE:
      return node.number;
    case Operation::kVariable:
      return x;
    case Operation::kNegate:
      return -operand();
    case Operation::kAdd:
      return Add(operand(), values[node.b]);
    case Operation::kSubtract:
      return Sub(operand(), values[node.b]);
    case Operation::kMultiply:
      return Mul(operand(), values[node.b]);
    case Operation::kDivide:
      return Div(operand(), values[node.b]);
    case Operation::kPowerN:
      return CheckedPowerN(operand(), node.count);
    case Operation::kExp:
      return CheckedResult(std::exp(operand()));
    case Operation::kPower:
      return CheckedPower(operand(), values[node.b]);
    case Operation::kFunction:
      return CheckedPowerN(RuleOf(node.function).value(operand()), node.count);
  }
  return 0;
}

Extended TreeValue(const EquationTree& tree, Extended x) {
  const std::size_t size = tree.nodes.size();
  constexpr std::size_t kOnStack = 64;
  Extended onStack[kOnStack];
  std::vector<Extended> onHeap;
  Extended* values = onStack;
  if (size > kOnStack) {
    onHeap.resize(size);
    values = onHeap.data();
  }
  values[0] = NodeValue(tree.nodes[0], values, x);  // a tree has a node at least
  for (std::size_t i = 1; i < size; ++i)
    values[i] = NodeValue(tree.nodes[i], values, x);
  return values[size - 1];
}

}  // namespace rootscan
