// A typed equation f(x) = 0: its text, the tree parsed from it, and its value in extended
// precision, one rounding per operation in the order the notation gives. Plain C++; no UI
// library, no locale. The notation is the one the window prints, e^x/x^3-sin^3(x)-2=0:
//
//   numbers      digits with the decimal separator (or '.') and an optional exponent:
//                1,5E-3; the exponent belongs to the number only when a digit follows
//                the E (after an optional sign): 2e3 is 2000, while 2e and 2ex are products
//   names        x; the constants e, pi (also π); the functions sin cos tg|tan ctg|cot
//                arcsin|asin arccos|acos arctg|atan arcctg|arccot sh|sinh ch|cosh th|tanh
//                exp ln lg sqrt abs, each with a parenthesised argument; name^n(u), n natural, is
//                name(u)^n
//   operators    + - * / ^ and parentheses; ^ binds tightest and groups from the right,
//                so -x^2 is -(x^2) and 2^3^2 is 2^9; a number, x, a constant or ')' right
//                before x, a constant, a function or '(' multiplies (2x, 3sin(x),
//                x(x-1)), as tightly as * and /: 1/2x is (1/2)*x
//   sides        an optional "= right side": f = left - right; without one, "=0" holds
//   pasted       − and the dashes for minus, × and · for *, superscript digits for a
//                natural power (x², sin³(x)), √( for sqrt(
//
// Blanks are ignored between the parts. A text holds at most 1000 characters and nests
// parentheses at most 100 deep.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "equation/extended.h"

namespace rootscan {

// A typed text that is no equation: the reason in Russian and where it went wrong.
class EquationTextError : public Exception {
 public:
  // The message reads "<reason> (позиция <Position() + 1>)".
  EquationTextError(const std::string& reason, std::size_t position);
  // 0-based, counted in characters (code points) of the text.
  std::size_t Position() const { return position_; }

 private:
  std::size_t position_;
};

// f, f' and f'' at one point, in extended precision (forward differentiation).
struct Derivatives {
  Extended value, first, second;
};

struct EquationTree;  // equation/equation_tree.h

// The two ways of evaluating an equation that Equation::Visit hands out: the built-in one's
// hand-written evaluation and sign proofs (equation/built_in/), or the tree of any other.
struct BuiltInForm {};
struct TreeForm {
  const EquationTree& tree;
};

// Lambdas joined into one visitor: Visit(Overloaded{[](BuiltInForm) {...}, [](TreeForm) {...}}).
template <class... Lambdas>
struct Overloaded : Lambdas... {
  using Lambdas::operator()...;
};
template <class... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

// A parsed equation: a value that can be copied, compared and evaluated from several
// threads at once.
class Equation {
 public:
  static Equation BuiltIn();  // e^x/x^3-sin^3(x)-2=0
  // Throws EquationTextError.
  static Equation Parse(std::string_view text, char decimalSeparator);

  const std::string& Text() const;  // as typed (BuiltIn: "e^x/x^3-sin^3(x)-2=0")
  std::string DisplayText() const;  // Text(), with "=0" appended when it has no '='
  bool IsBuiltIn() const;           // the built-in f, also when typed as its text
  // The points where f is known beforehand to be unbounded, ascending: x = 0 for the
  // built-in f; none for a typed one, whose poles only a certification can find.
  std::vector<Extended> KnownPoles() const;

  // f(x); the arithmetic faults (EInvalidOp, EZeroDivide, EOverflow) arise where the
  // checked extended arithmetic raises them, as in EquationValue.
  Extended Value(Extended x) const;
  Extended operator()(Extended x) const { return Value(x); }
  Derivatives ValueAndDerivatives(Extended x) const;  // may throw EMathError

  // The same tree: the same f, whatever blanks or spelling the texts had.
  friend bool operator==(const Equation& a, const Equation& b);

  const EquationTree& Tree() const { return *tree_; }

  // Calls `visitor` with the fastest form that evaluates this equation bit for bit: the
  // built-in form for the built-in equation (however it was typed), else the tree.
  template <class Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return builtIn_ ? visitor(BuiltInForm{}) : visitor(TreeForm{*tree_});
  }

 private:
  Equation(std::string text, std::shared_ptr<const EquationTree> tree);

  std::string text_;
  std::shared_ptr<const EquationTree> tree_;
  bool builtIn_ = false;
};

// The text of the built-in equation.
inline constexpr std::string_view kBuiltInEquationText = "e^x/x^3-sin^3(x)-2=0";

}  // namespace rootscan
