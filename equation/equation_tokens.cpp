// Splits an equation's text into tokens; see equation_tokens.h for the rules.
#include "equation/equation_tokens.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "equation/equation.h"
#include "equation/functions/function_rules.h"
#include "regional/translation.h"

namespace rootscan {

namespace {

struct Name {
  std::string_view spelling;
  TokenKind kind;
  Function function = Function::kSin;
};

// The variable and the constants; the functions' names come with their rules.
constexpr std::array kOwnNames = {
    Name{"x", TokenKind::kVariable},      Name{"X", TokenKind::kVariable},
    Name{"e", TokenKind::kConstE},        Name{"pi", TokenKind::kConstPi},
    Name{"exp", TokenKind::kExpFunction},
};

// Every name the notation knows.
const std::vector<Name>& AllNames() {
  static const std::vector<Name> names = [] {
    std::vector<Name> all(kOwnNames.begin(), kOwnNames.end());
    for (const FunctionRule& rule : FunctionRules()) {
      for (std::string_view spelling : rule.names) {
        if (!spelling.empty())
          all.push_back(Name{spelling, TokenKind::kFunction, rule.function});
      }
    }
    return all;
  }();
  return names;
}

constexpr std::string_view kPi = "\u03c0";

// What a text pasted from a task sheet or a word processor holds instead of the plain
// signs: the minus sign and the dashes set for it, the cross and the dots of
// multiplication, and the root sign, which reads as sqrt before its parenthesis.
struct PastedSign {
  std::string_view spelling;
  TokenKind kind;
};
constexpr std::array kPastedSigns = {
    PastedSign{"\u2212", TokenKind::kMinus},     // − minus sign
    PastedSign{"\u2010", TokenKind::kMinus},     // ‐ hyphen
    PastedSign{"\u2011", TokenKind::kMinus},     // ‑ non-breaking hyphen
    PastedSign{"\u2012", TokenKind::kMinus},     // ‒ figure dash
    PastedSign{"\u2013", TokenKind::kMinus},     // – en dash
    PastedSign{"\u2014", TokenKind::kMinus},     // — em dash
    PastedSign{"\u00d7", TokenKind::kTimes},     // × multiplication sign
    PastedSign{"\u00b7", TokenKind::kTimes},     // · middle dot
    PastedSign{"\u22c5", TokenKind::kTimes},     // ⋅ dot operator
    PastedSign{"\u2219", TokenKind::kTimes},     // ∙ bullet operator
    PastedSign{"\u221a", TokenKind::kFunction},  // √ square root
};

// Blanks besides the space and the tab that pasted text brings: the no-break space and
// the thin spaces set between a number and a sign.
constexpr std::array<std::string_view, 3> kPastedBlanks = {"\u00a0", "\u2009", "\u202f"};

// The superscript digits 0..9: a run of them after an operand is a natural power, x² = x^2.
constexpr std::array<std::string_view, 10> kSuperscriptDigits = {
    "\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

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
      SkipBlanks();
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
      } else if (SuperscriptDigit() >= 0) {
        SuperscriptPower(tokens);
      } else if (const PastedSign* pasted = Pasted()) {
        Token token{pasted->kind, cursor_.Position(), std::string(pasted->spelling)};
        token.function = Function::kSqrt;  // read only for the root sign
        tokens.push_back(token);
        cursor_.Skip(pasted->spelling.size());
      } else {
        tokens.push_back(SignToken());
      }
    }
    tokens.push_back({TokenKind::kEnd, cursor_.Position(), ""});
    return tokens;
  }

 private:
  bool IsSeparator(char c) const { return c == separator_ || c == '.'; }

  void SkipBlanks() {
    for (;;) {
      if (cursor_.Peek() == ' ' || cursor_.Peek() == '\t') {
        cursor_.Skip(1);
        continue;
      }
      const auto blank =
          std::find_if(kPastedBlanks.begin(), kPastedBlanks.end(),
                       [&](std::string_view b) { return cursor_.Rest().starts_with(b); });
      if (blank == kPastedBlanks.end())
        return;
      cursor_.Skip(blank->size());
    }
  }

  const PastedSign* Pasted() const {
    for (const PastedSign& sign : kPastedSigns) {
      if (cursor_.Rest().starts_with(sign.spelling))
        return &sign;
    }
    return nullptr;
  }

  // The bytes of the sign that `text` starts with when it is an exponent's: "+", "-", or a
  // pasted minus sign, as in 1,5E−3 copied from a task sheet; 0 for anything else.
  static std::size_t ExponentSignBytes(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-'))
      return 1;
    for (const PastedSign& sign : kPastedSigns) {
      if (sign.kind == TokenKind::kMinus && text.starts_with(sign.spelling))
        return sign.spelling.size();
    }
    return 0;
  }

  // The digit of the superscript at the cursor, or -1.
  int SuperscriptDigit() const {
    for (std::size_t digit = 0; digit < kSuperscriptDigits.size(); ++digit) {
      if (cursor_.Rest().starts_with(kSuperscriptDigits[digit]))
        return static_cast<int>(digit);
    }
    return -1;
  }

  // A run of superscript digits reads as "^" and the number they spell, both at the run's
  // place, so the parser treats x² exactly as x^2 and sin²(x) as sin^2(x).
  void SuperscriptPower(std::vector<Token>& tokens) {
    const std::size_t start = cursor_.Byte();
    const std::size_t position = cursor_.Position();
    std::string plain;
    for (int digit; (digit = SuperscriptDigit()) >= 0;) {
      plain += static_cast<char>('0' + digit);
      cursor_.Skip(kSuperscriptDigits[static_cast<std::size_t>(digit)].size());
    }
    tokens.push_back({TokenKind::kCaret, position, ""});
    bool inRange = false;
    Token power{TokenKind::kNumber, position, std::string(cursor_.Slice(start))};
    power.number = NearestExtended(plain, &inRange);
    power.integral = true;
    if (!inRange)
      throw EquationTextError(Filled(Translated("Число «%1» вне диапазона"), {power.text}),
                              position);
    tokens.push_back(std::move(power));
  }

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
      const std::string_view afterE = cursor_.Rest().substr(1);
      const std::size_t sign = ExponentSignBytes(afterE);
      const bool signedExponent = sign > 0 && sign < afterE.size() && IsDigit(afterE[sign]);
      if (IsDigit(cursor_.Peek(1)) || signedExponent) {
        integral = false;
        plain += 'e';
        cursor_.Skip(1);
        if (signedExponent) {
          plain += afterE[0] == '+' ? '+' : '-';
          cursor_.Skip(sign);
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
      throw EquationTextError(Filled(Translated("Число «%1» вне диапазона"), {token.text}),
                              position);
    return token;
  }

  [[noreturn]] void Malformed(std::size_t start, std::size_t position) {
    while (IsDigit(cursor_.Peek()) || IsSeparator(cursor_.Peek()))
      cursor_.Skip(1);
    throw EquationTextError(
        Filled(Translated("Неправильно записано число «%1»"), {cursor_.Slice(start)}), position);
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
      for (const Name& name : AllNames()) {
        if (run.substr(used).starts_with(name.spelling) &&
            (best == nullptr || name.spelling.size() > best->spelling.size()))
          best = &name;
      }
      if (best == nullptr)
        throw EquationTextError(Filled(Translated("Неизвестное имя «%1»"), {run.substr(used)}),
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
    throw EquationTextError(Filled(Translated("Недопустимый символ «%1»"), {cursor_.CodePoint()}),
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
        Filled(Translated("Уравнение длиннее %1 символов"), {std::to_string(kLongestEquationText)}),
        kLongestEquationText);
  return Tokenizer(text, decimalSeparator).Run();
}

}  // namespace rootscan
