// The tree of a parsed equation, kept flat: nodes in postfix order, so every node's
// operands come before it and the last node is f. Each evaluator walks the nodes once,
// front to back, keeping one value per node; nothing recurses, however deep the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "equation/extended.h"

namespace rootscan {

enum class Operation : std::uint8_t {
  kNumber,    // `number`, exact (a literal, or the constant pi)
  kConstE,    // the constant e; as a base it makes the exponential
  kVariable,  // x
  kNegate,    // -a
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kPowerN,    // a^n for a natural literal n <= 64: ((a*a)*a)... left to right
  kExp,       // e^a and exp(a)
  kPower,     // a^b, any other power
  kFunction,  // function(a)^count, the value taken once and multiplied left to right
};

// Each has its rule in functions/function_rules.cpp; kAbs stays last.
enum class Function : std::uint8_t {
  kSin,
  kCos,
  kTan,
  kCot,
  kArcsin,
  kArccos,
  kArctan,
  kArccot,  // in (0, pi), as the course's textbooks take it
  kSinh,
  kCosh,
  kTanh,
  kLn,
  kLg,
  kSqrt,
  kAbs,
};

struct EquationNode {
  Operation operation;
  Function function = Function::kSin;  // kFunction only
  std::uint8_t count = 1;              // n of kPowerN, the power of kFunction
  std::uint32_t a = 0, b = 0;          // operand indices
  Extended number = 0;                 // kNumber only

  friend bool operator==(const EquationNode&, const EquationNode&) = default;
};

inline constexpr int kLargestNaturalPower = 64;

struct EquationTree {
  std::vector<EquationNode> nodes;  // postfix; the last one is f
  friend bool operator==(const EquationTree&, const EquationTree&) = default;
};

}  // namespace rootscan
