// Reads an equation by recursive descent, one function per level of binding:
//
//   equation  = sum [ "=" sum ]
//   sum       = term { ("+" | "-") term }
//   term      = signed { ("*" | "/") signed | implied }
//   signed    = [ "+" | "-" ] power           -- one sign only: -x^2 is -(x^2)
//   power     = primary [ "^" signed ]        -- from the right: 2^3^2 is 2^9
//   primary   = number | x | e | pi | "(" sum ")"
//             | function [ "^" natural ] "(" sum ")"       -- exp and sqrt's "√" included
//
// "implied" is a power right after an operand when it starts with x, a constant, a
// function or "(": 2x, 3sin(x), x(x-1). Nodes are made bottom-up, so every node comes
// after its operands. e^u becomes the exponential, a^n with a natural literal n <= 64 the
// chain of products, and "=0" on the right is dropped: f is then the left side itself.
#include <string>
#include <vector>

#include "equation/equation.h"
#include "equation/equation_parser.h"
#include "equation/equation_tokens.h"
#include "regional/translation.h"

namespace rootscan {

namespace {

constexpr int kDeepestNesting = 100;
// e and pi, rounded to the nearest extended number.
constexpr Extended kE = 2.718281828459045235360287471352662498L;
constexpr Extended kPi = 3.141592653589793238462643383279502884L;

// The reasons, translated where they are thrown: the reader's language is chosen in main,
// after constants like these are made.
const char* const kMissingOperand = N_("Пропущено число или выражение");
const char* const kTwoOperators = N_("Два знака операций подряд");
const char* const kMissingOperator = N_("Пропущен знак операции");
const char* const kMissingClose = N_("Не хватает закрывающей скобки");
const char* const kExtraClose = N_("Лишняя закрывающая скобка");
const char* const kSecondEquals = N_("Второй знак «=»");
const char* const kFunctionNeedsParenthesis = N_("После имени функции нужна скобка «(»");
const char* const kFunctionPowerNotNatural =
    N_("Степень функции должна быть натуральным числом от 1 до 64");
const char* const kEmpty = N_("Уравнение не задано");

[[noreturn]] void Refuse(const char* reason, std::size_t position) {
  throw EquationTextError(Translated(reason), position);
}

[[noreturn]] void RefuseTooDeep(std::size_t position) {
  throw EquationTextError(
      Filled(Translated("Скобки вложены глубже %1 раз"), {std::to_string(kDeepestNesting)}),
      position);
}

bool IsOperator(TokenKind kind) {
  return kind == TokenKind::kPlus || kind == TokenKind::kMinus || kind == TokenKind::kTimes ||
         kind == TokenKind::kSlash || kind == TokenKind::kCaret;
}

bool StartsImpliedFactor(TokenKind kind) {
  return kind == TokenKind::kVariable || kind == TokenKind::kConstE ||
         kind == TokenKind::kConstPi || kind == TokenKind::kFunction ||
         kind == TokenKind::kExpFunction || kind == TokenKind::kOpen;
}

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  EquationTree Run() {
    if (Peek().kind == TokenKind::kEnd)
      Refuse(kEmpty, 0);
    std::uint32_t f = Sum();
    if (Peek().kind == TokenKind::kEquals) {
      Next();
      rightSide_ = true;
      const std::size_t rightStart = tree_.nodes.size();
      const std::uint32_t right = Sum();
      Finish();
      const EquationNode& r = tree_.nodes[right];
      if (right == rightStart && r.operation == Operation::kNumber && r.number == 0)
        tree_.nodes.pop_back();  // f - 0 is f, bit for bit
      else
        f = Make({Operation::kSubtract, Function::kSin, 1, f, right});
    } else {
      Finish();
    }
    (void)f;
    return std::move(tree_);
  }

 private:
  const Token& Peek() const { return tokens_[at_]; }
  const Token& Next() { return tokens_[at_++]; }
  const Token* Previous() const { return at_ > 0 ? &tokens_[at_ - 1] : nullptr; }

  std::uint32_t Make(EquationNode node) {
    tree_.nodes.push_back(node);
    return static_cast<std::uint32_t>(tree_.nodes.size() - 1);
  }
  std::uint32_t Binary(Operation operation, std::uint32_t a, std::uint32_t b) {
    return Make({operation, Function::kSin, 1, a, b});
  }

  // The whole text has been read, or a token is left over that fits nowhere.
  void Finish() {
    const Token& token = Peek();
    switch (token.kind) {
      case TokenKind::kEnd:
        return;
      case TokenKind::kEquals:
        Refuse(kSecondEquals, token.position);
      case TokenKind::kClose:
        Refuse(kExtraClose, token.position);
      default:
        Refuse(kMissingOperator, token.position);
    }
  }

  // Where an operand should start but `token` stands.
  [[noreturn]] void NoOperand(const Token& token) {
    const Token* previous = Previous();
    if (IsOperator(token.kind) && previous != nullptr && IsOperator(previous->kind))
      Refuse(kTwoOperators, token.position);
    if (token.kind == TokenKind::kEquals && rightSide_)
      Refuse(kSecondEquals, token.position);
    if (token.kind == TokenKind::kClose && depth_ == 0)
      Refuse(kExtraClose, token.position);
    Refuse(kMissingOperand, token.position);
  }

  std::uint32_t Sum() {
    std::uint32_t value = Term();
    for (;;) {
      const TokenKind kind = Peek().kind;
      if (kind != TokenKind::kPlus && kind != TokenKind::kMinus)
        return value;
      Next();
      const std::uint32_t right = Term();
      value =
          Binary(kind == TokenKind::kPlus ? Operation::kAdd : Operation::kSubtract, value, right);
    }
  }

  std::uint32_t Term() {
    std::uint32_t value = Signed();
    for (;;) {
      const TokenKind kind = Peek().kind;
      if (kind == TokenKind::kTimes || kind == TokenKind::kSlash) {
        Next();
        const std::uint32_t right = Signed();
        value = Binary(kind == TokenKind::kTimes ? Operation::kMultiply : Operation::kDivide, value,
                       right);
      } else if (StartsImpliedFactor(kind)) {
        const std::uint32_t right = Power();
        value = Binary(Operation::kMultiply, value, right);
      } else {
        return value;
      }
    }
  }

  std::uint32_t Signed() {
    const TokenKind kind = Peek().kind;
    if (kind != TokenKind::kPlus && kind != TokenKind::kMinus)
      return Power();
    Next();
    if (IsOperator(Peek().kind))
      Refuse(kTwoOperators, Peek().position);
    const std::uint32_t value = Power();
    return kind == TokenKind::kMinus ? Make({Operation::kNegate, Function::kSin, 1, value, 0})
                                     : value;
  }

  std::uint32_t Power() {
    if (Peek().kind == TokenKind::kConstE && tokens_[at_ + 1].kind == TokenKind::kCaret) {
      Next();
      Next();
      const std::uint32_t exponent = Signed();
      return Make({Operation::kExp, Function::kSin, 1, exponent, 0});
    }
    const std::uint32_t base = Primary();
    if (Peek().kind != TokenKind::kCaret)
      return base;
    Next();
    const std::size_t exponentToken = at_;
    const std::size_t exponentStart = tree_.nodes.size();
    const std::uint32_t exponent = Signed();
    const Token& literal = tokens_[exponentToken];
    const bool natural = exponent == exponentStart && literal.kind == TokenKind::kNumber &&
                         literal.integral && literal.number >= 1 &&
                         literal.number <= kLargestNaturalPower;
    if (natural) {
      tree_.nodes.pop_back();
      return Make(
          {Operation::kPowerN, Function::kSin, static_cast<std::uint8_t>(literal.number), base, 0});
    }
    return Binary(Operation::kPower, base, exponent);
  }

  std::uint32_t Primary() {
    const Token& token = Peek();
    switch (token.kind) {
      case TokenKind::kNumber:
        Next();
        return Make({Operation::kNumber, Function::kSin, 1, 0, 0, token.number});
      case TokenKind::kVariable:
        Next();
        return Make({Operation::kVariable});
      case TokenKind::kConstE:
        Next();
        return Make({Operation::kConstE, Function::kSin, 1, 0, 0, kE});
      case TokenKind::kConstPi:
        Next();
        return Make({Operation::kNumber, Function::kSin, 1, 0, 0, kPi});
      case TokenKind::kOpen:
        return Parenthesised();
      case TokenKind::kExpFunction:
      case TokenKind::kFunction:
        return FunctionCall();
      default:
        NoOperand(token);
    }
  }

  // exp shares its node with e^u, so exp^n(u) is that node to the natural power n: the
  // same products, left to right, as any other function's power.
  std::uint32_t FunctionCall() {
    const bool exp = Peek().kind == TokenKind::kExpFunction;
    const Function function = Next().function;
    int count = 1;
    if (Peek().kind == TokenKind::kCaret) {
      Next();
      const Token& power = Peek();
      if (power.kind != TokenKind::kNumber || !power.integral || power.number < 1 ||
          power.number > kLargestNaturalPower)
        Refuse(kFunctionPowerNotNatural, power.position);
      count = static_cast<int>(power.number);
      Next();
    }
    if (Peek().kind != TokenKind::kOpen)
      Refuse(kFunctionNeedsParenthesis, Peek().position);
    const std::uint32_t argument = Parenthesised();
    if (!exp)
      return Make({Operation::kFunction, function, static_cast<std::uint8_t>(count), argument, 0});
    const std::uint32_t value = Make({Operation::kExp, Function::kSin, 1, argument, 0});
    return count == 1 ? value
                      : Make({Operation::kPowerN, Function::kSin, static_cast<std::uint8_t>(count),
                              value, 0});
  }

  std::uint32_t Parenthesised() {
    const Token& open = Next();
    if (++depth_ > kDeepestNesting)
      RefuseTooDeep(open.position);
    const std::uint32_t value = Sum();
    if (Peek().kind != TokenKind::kClose) {
      if (Peek().kind == TokenKind::kEnd || Peek().kind == TokenKind::kEquals)
        Refuse(kMissingClose, Peek().position);
      Refuse(kMissingOperator, Peek().position);
    }
    Next();
    --depth_;
    return value;
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool rightSide_ = false;
  EquationTree tree_;
};

}  // namespace

EquationTree ParseEquationTree(std::string_view text, char decimalSeparator) {
  return Parser(EquationTokens(text, decimalSeparator)).Run();
}

}  // namespace rootscan
