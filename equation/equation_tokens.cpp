// Splits an equation's text into tokens; see equation_tokens.h for the rules.
#include "equation/equation_tokens.h"

#include <locale.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "equation/equation.h"

namespace rootscan {

namespace {

struct Name {
  std::string_view spelling;
  TokenKind kind;
  Function function = Function::kSin;
};

// Russian textbook names and international ones.
constexpr std::array kNames = {
    Name{"x", TokenKind::kVariable},
    Name{"X", TokenKind::kVariable},
    Name{"e", TokenKind::kConstE},
    Name{"pi", TokenKind::kConstPi},
    Name{"sin", TokenKind::kFunction, Function::kSin},
    Name{"cos", TokenKind::kFunction, Function::kCos},
    Name{"tg", TokenKind::kFunction, Function::kTan},
    Name{"tan", TokenKind::kFunction, Function::kTan},
    Name{"ctg", TokenKind::kFunction, Function::kCot},
    Name{"cot", TokenKind::kFunction, Function::kCot},
    Name{"arcsin", TokenKind::kFunction, Function::kArcsin},
    Name{"asin", TokenKind::kFunction, Function::kArcsin},
    Name{"arccos", TokenKind::kFunction, Function::kArccos},
    Name{"acos", TokenKind::kFunction, Function::kArccos},
    Name{"arctg", TokenKind::kFunction, Function::kArctan},
    Name{"atan", TokenKind::kFunction, Function::kArctan},
    Name{"sh", TokenKind::kFunction, Function::kSinh},
    Name{"sinh", TokenKind::kFunction, Function::kSinh},
    Name{"ch", TokenKind::kFunction, Function::kCosh},
    Name{"cosh", TokenKind::kFunction, Function::kCosh},
    Name{"th", TokenKind::kFunction, Function::kTanh},
    Name{"tanh", TokenKind::kFunction, Function::kTanh},
    Name{"exp", TokenKind::kExpFunction},
    Name{"ln", TokenKind::kFunction, Function::kLn},
    Name{"lg", TokenKind::kFunction, Function::kLg},
    Name{"sqrt", TokenKind::kFunction, Function::kSqrt},
    Name{"abs", TokenKind::kFunction, Function::kAbs},
};

constexpr std::string_view kPi = "\u03c0";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Walks the text by bytes and counts code points alongside.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }
  std::string_view Rest() const { return text_.substr(at_); }
  std::size_t Byte() const { return at_; }
  std::size_t Position() const { return position_; }
  // The bytes of one code point, for a message.
  std::string_view CodePoint() const {
    std::size_t length = 1;
    while (at_ + length < text_.size() &&
           (static_cast<unsigned char>(text_[at_ + length]) & 0xC0) == 0x80)
      ++length;
    return text_.substr(at_, length);
  }
  void Skip(std::size_t bytes) {
    for (std::size_t i = 0; i < bytes && at_ < text_.size(); ++i, ++at_) {
      if ((static_cast<unsigned char>(text_[at_]) & 0xC0) != 0x80)
        ++position_;
    }
  }
  std::string_view Slice(std::size_t fromByte) const {
    return text_.substr(fromByte, at_ - fromByte);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t position_ = 0;
};

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++count;
  }
  return count;
}

// The decimal text in the C locale's notation to the nearest extended number.
Extended NearestExtended(const std::string& plain, bool* inRange) {
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  errno = 0;
  const Extended value = strtold_l(plain.c_str(), nullptr, cLocale);
  *inRange = !std::isinf(value);
  return value;
}

class Tokenizer {
 public:
  Tokenizer(std::string_view text, char separator)
      : text_(text), cursor_(text), separator_(separator) {}

  std::vector<Token> Run() {
    std::vector<Token> tokens;
    for (;;) {
      while (cursor_.Peek() == ' ' || cursor_.Peek() == '\t')
        cursor_.Skip(1);
      if (cursor_.AtEnd())
        break;
      const char c = cursor_.Peek();
      if (IsDigit(c) || (IsSeparator(c) && IsDigit(cursor_.Peek(1)))) {
        tokens.push_back(NumberToken());
      } else if (IsLetter(c)) {
        NameTokens(tokens);
      } else if (cursor_.Rest().starts_with(kPi)) {
        tokens.push_back({TokenKind::kConstPi, cursor_.Position(), std::string(kPi)});
        cursor_.Skip(kPi.size());
      } else {
        tokens.push_back(SignToken());
      }
    }
    tokens.push_back({TokenKind::kEnd, cursor_.Position(), ""});
    return tokens;
  }

 private:
  bool IsSeparator(char c) const { return c == separator_ || c == '.'; }

  Token NumberToken() {
    const std::size_t start = cursor_.Byte();
    const std::size_t position = cursor_.Position();
    std::string plain;
    bool integral = true;
    while (IsDigit(cursor_.Peek())) {
      plain += cursor_.Peek();
      cursor_.Skip(1);
    }
    if (IsSeparator(cursor_.Peek())) {
      integral = false;
      plain += '.';
      cursor_.Skip(1);
      if (!IsDigit(cursor_.Peek()))
        Malformed(start, position);
      while (IsDigit(cursor_.Peek())) {
        plain += cursor_.Peek();
        cursor_.Skip(1);
      }
    }
    const char e = cursor_.Peek();
    if (e == 'e' || e == 'E') {
      const char next = cursor_.Peek(1);
      const bool signedExponent = (next == '+' || next == '-') && IsDigit(cursor_.Peek(2));
      if (IsDigit(next) || signedExponent) {
        integral = false;
        plain += 'e';
        cursor_.Skip(1);
        if (signedExponent) {
          plain += cursor_.Peek();
          cursor_.Skip(1);
        }
        while (IsDigit(cursor_.Peek())) {
          plain += cursor_.Peek();
          cursor_.Skip(1);
        }
      }
    }
    // A second separator, or digits glued to a separator: one malformed number.
    if (IsSeparator(cursor_.Peek()))
      Malformed(start, position);
    bool inRange = false;
    Token token{TokenKind::kNumber, position, std::string(cursor_.Slice(start))};
    token.number = NearestExtended(plain, &inRange);
    token.integral = integral;
    if (!inRange)
      throw EquationTextError("Число «" + token.text + "» вне диапазона", position);
    return token;
  }

  [[noreturn]] void Malformed(std::size_t start, std::size_t position) {
    while (IsDigit(cursor_.Peek()) || IsSeparator(cursor_.Peek()))
      cursor_.Skip(1);
    throw EquationTextError(
        "Неправильно записано число «" + std::string(cursor_.Slice(start)) + "»", position);
  }

  void NameTokens(std::vector<Token>& tokens) {
    const std::size_t runStart = cursor_.Byte();
    while (IsLetter(cursor_.Peek()))
      cursor_.Skip(1);
    const std::string_view run = cursor_.Slice(runStart);
    // Rewind to the run's start, then take names off it.
    Cursor names(text_);
    names.Skip(runStart);
    std::size_t used = 0;
    while (used < run.size()) {
      const Name* best = nullptr;
      for (const Name& name : kNames) {
        if (run.substr(used).starts_with(name.spelling) &&
            (best == nullptr || name.spelling.size() > best->spelling.size()))
          best = &name;
      }
      if (best == nullptr)
        throw EquationTextError("Неизвестное имя «" + std::string(run.substr(used)) + "»",
                                names.Position());
      Token token{best->kind, names.Position(), std::string(best->spelling)};
      token.function = best->function;
      tokens.push_back(token);
      names.Skip(best->spelling.size());
      used += best->spelling.size();
    }
  }

  Token SignToken() {
    static constexpr std::array<std::pair<char, TokenKind>, 8> kSigns = {{
        {'+', TokenKind::kPlus},
        {'-', TokenKind::kMinus},
        {'*', TokenKind::kTimes},
        {'/', TokenKind::kSlash},
        {'^', TokenKind::kCaret},
        {'(', TokenKind::kOpen},
        {')', TokenKind::kClose},
        {'=', TokenKind::kEquals},
    }};
    for (const auto& [sign, kind] : kSigns) {
      if (cursor_.Peek() == sign) {
        Token token{kind, cursor_.Position(), std::string(1, sign)};
        cursor_.Skip(1);
        return token;
      }
    }
    throw EquationTextError("Недопустимый символ «" + std::string(cursor_.CodePoint()) + "»",
                            cursor_.Position());
  }

  std::string_view text_;
  Cursor cursor_;
  char separator_;
};

}  // namespace

std::vector<Token> EquationTokens(std::string_view text, char decimalSeparator) {
  if (CodePoints(text) > kLongestEquationText)
    throw EquationTextError(
        "Уравнение длиннее " + std::to_string(kLongestEquationText) + " символов",
        kLongestEquationText);
  return Tokenizer(text, decimalSeparator).Run();
}

}  // namespace rootscan
