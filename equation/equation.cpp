// A parsed equation: its text as typed and its tree, shared between copies (the tree never
// changes once parsed, so copies and threads may read it at once).
#include "equation/equation.h"

#include "equation/built_in/built_in_value.h"
#include "equation/equation_parser.h"
#include "equation/equation_tree.h"
#include "equation/equation_value.h"

namespace rootscan {

namespace {

const std::shared_ptr<const EquationTree>& BuiltInTree() {
  static const auto tree =
      std::make_shared<const EquationTree>(ParseEquationTree(kBuiltInEquationText, '.'));
  return tree;
}

}  // namespace

Equation::Equation(std::string text, std::shared_ptr<const EquationTree> tree)
    : text_(std::move(text)), tree_(std::move(tree)) {
  builtIn_ = *tree_ == *BuiltInTree();
}

Equation Equation::BuiltIn() {
  return Equation(std::string(kBuiltInEquationText), BuiltInTree());
}

Equation Equation::Parse(std::string_view text, char decimalSeparator) {
  return Equation(std::string(text),
                  std::make_shared<const EquationTree>(ParseEquationTree(text, decimalSeparator)));
}

const std::string& Equation::Text() const {
  return text_;
}

std::string Equation::DisplayText() const {
  return text_.find('=') == std::string::npos ? text_ + "=0" : text_;
}

bool Equation::IsBuiltIn() const {
  return builtIn_;
}

std::vector<Extended> Equation::KnownPoles() const {
  if (builtIn_)
    return {0};
  return {};
}

Extended Equation::Value(Extended x) const {
  // The hand-written evaluation gives the tree's bits (tested), only faster.
  return builtIn_ ? EquationValue(x) : TreeValue(*tree_, x);
}

bool operator==(const Equation& a, const Equation& b) {
  return a.tree_ == b.tree_ || *a.tree_ == *b.tree_;
}

}  // namespace rootscan
