// An equation pasted from a task sheet against the same equation typed by hand. The input
// is the hand-typed text in plain ASCII; the target spells it as a word processor would,
// replacing, where the choice bytes say so, each "-" by the minus sign or a dash, each "*"
// by the cross or a dot, each blank by a no-break or thin space, "^" and a whole number by
// superscript digits (x^2 as x²), "sqrt(" by "√(" and "pi" by "π". Both texts must then
// mean the same: either both parse, to the same tree, with the same value (or the same
// fault) at a few points, or both are refused for the same reason at the same place, the
// place in the pasted text being where the typed one's went.
//
// Input: the first byte chooses the decimal separator ("," when it is a comma, else "."),
// the next two seed the choices; the rest is the typed text. Texts with other bytes than
// printable ASCII and blanks, and texts longer than an equation may be, are passed over.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "equation/equation.h"
#include "equation/equation_tokens.h"
#include "fuzz/fuzz_support.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

constexpr std::array<std::string_view, 6> kDashes = {"\u2212", "\u2010", "\u2011",
                                                     "\u2012", "\u2013", "\u2014"};
constexpr std::array<std::string_view, 4> kTimesSigns = {"\u00d7", "\u00b7", "\u22c5", "\u2219"};
constexpr std::array<std::string_view, 3> kBlanks = {"\u00a0", "\u2009", "\u202f"};
constexpr std::array<std::string_view, 10> kSuperscripts = {"\u2070", "\u00b9", "\u00b2", "\u00b3",
                                                            "\u2074", "\u2075", "\u2076", "\u2077",
                                                            "\u2078", "\u2079"};

// The choices, drawn from the input's seed (xorshift): 0 keeps the typed spelling.
class Choices {
 public:
  explicit Choices(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  std::size_t Next(std::size_t options) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % (options + 1);
  }

 private:
  std::uint32_t state_;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The pasted text, and for each character of the typed one (and its end) the place in
// characters of the pasted text that a token starting there starts at.
struct Pasted {
  std::string text;
  std::vector<std::size_t> places;
};

class Paster {
 public:
  Paster(std::string_view typed, char separator, Choices& choices)
      : typed_(typed), separator_(separator), choices_(choices) {}

  Pasted Run() {
    bool afterSuperscript = false;
    for (std::size_t i = 0; i < typed_.size();) {
      const char c = typed_[i];
      const std::size_t digits = WholePower(i);
      const bool superscript = digits > 0 && !afterSuperscript && Choose(1);
      afterSuperscript = superscript;
      if (superscript) {
        // "^" and the number both sit at the run's place, as the reader puts them.
        Map(1);
        for (std::size_t d = 1; d <= digits; ++d)
          Write(kSuperscripts[static_cast<std::size_t>(typed_[i + d] - '0')]);
        i += 1 + digits;
      } else if (c == '-' && Choose(kDashes.size())) {
        Write(kDashes[last_ - 1]);
        ++i;
      } else if (c == '*' && Choose(kTimesSigns.size())) {
        Write(kTimesSigns[last_ - 1]);
        ++i;
      } else if (c == ' ' && Choose(kBlanks.size())) {
        Write(kBlanks[last_ - 1]);
        ++i;
      } else if (WholeName(i, "sqrt(") && Choose(1)) {
        Map(3);
        Write("\u221a");
        Write("(");
        i += 5;
      } else if (WholeName(i, "pi") && Choose(1)) {
        Map(1);
        Write("\u03c0");
        i += 2;
      } else {
        Write(typed_.substr(i, 1));
        ++i;
      }
    }
    pasted_.places.push_back(characters_);
    return std::move(pasted_);
  }

 private:
  bool Choose(std::size_t options) {
    last_ = choices_.Next(options);
    return last_ != 0;
  }

  // `count` typed characters that start where the next pasted character does, and are
  // written with it.
  void Map(std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
      pasted_.places.push_back(characters_);
  }
  // The next typed character, written as `spelling` (one character).
  void Write(std::string_view spelling) {
    Map(1);
    pasted_.text += spelling;
    ++characters_;
  }

  // The digits of "^n" at `i` when the typed reader takes n as a whole number: digits not
  // followed by a decimal separator or an exponent. 0 where there is no such power.
  std::size_t WholePower(std::size_t i) const {
    if (typed_[i] != '^')
      return 0;
    std::size_t end = i + 1;
    while (end < typed_.size() && IsDigit(typed_[end]))
      ++end;
    const auto at = [&](std::size_t k) { return k < typed_.size() ? typed_[k] : '\0'; };
    const char next = at(end);
    if (next == separator_ || next == '.')
      return 0;
    if ((next == 'e' || next == 'E') &&
        (IsDigit(at(end + 1)) ||
         ((at(end + 1) == '+' || at(end + 1) == '-') && IsDigit(at(end + 2)))))
      return 0;
    return end - i - 1;
  }

  // `name` at `i`, not the tail of a longer run of letters.
  bool WholeName(std::size_t i, std::string_view name) const {
    return typed_.substr(i).starts_with(name) && (i == 0 || !IsLetter(typed_[i - 1]));
  }

  std::string_view typed_;
  char separator_;
  Choices& choices_;
  Pasted pasted_;
  std::size_t characters_ = 0;
  std::size_t last_ = 0;
};

struct Reading {
  std::optional<rootscan::Equation> equation;
  std::string reason;  // of a refusal, without its place
  std::size_t place = 0;
};

Reading Read(std::string_view text, char separator) {
  try {
    return {rootscan::Equation::Parse(text, separator), "", 0};
  } catch (const rootscan::EquationTextError& error) {
    const std::string& message = error.message();
    return {std::nullopt, message.substr(0, message.rfind(" (")), error.Position()};
  }
}

std::optional<Extended> ValueOrNothing(const rootscan::Equation& equation, Extended x) {
  try {
    return equation.Value(x);
  } catch (const rootscan::EMathError&) {
    return std::nullopt;
  }
}

// A reason quotes a malformed number as written, its exponent's sign included.
std::string WithPlainMinus(std::string text) {
  for (const std::string_view dash : kDashes) {
    for (std::size_t at; (at = text.find(dash)) != std::string::npos;)
      text.replace(at, dash.size(), "-");
  }
  return text;
}

[[noreturn]] void Fail(const std::string& what, std::string_view typed, const Pasted& pasted) {
  fz::Fail(what + "\n  typed: \"" + fz::Printable(typed) + "\"\n  pasted: \"" +
           fz::Printable(pasted.text) + "\"");
}

void Compare(std::string_view typed, const Pasted& pasted, char separator) {
  const Reading byHand = Read(typed, separator);
  const Reading fromSheet = Read(pasted.text, separator);
  if (byHand.equation.has_value() != fromSheet.equation.has_value())
    Fail(byHand.equation ? "the pasted text is refused: " + fromSheet.reason
                         : "the pasted text is taken, the typed one refused: " + byHand.reason,
         typed, pasted);
  if (!byHand.equation) {
    if (WithPlainMinus(fromSheet.reason) != byHand.reason)
      Fail("refused for another reason: " + fromSheet.reason + " instead of " + byHand.reason,
           typed, pasted);
    if (fromSheet.place != pasted.places[byHand.place])
      Fail("refused at character " + std::to_string(fromSheet.place) + " instead of " +
               std::to_string(pasted.places[byHand.place]),
           typed, pasted);
    return;
  }
  if (!(*fromSheet.equation == *byHand.equation))
    Fail("another equation", typed, pasted);
  constexpr Extended kPoints[] = {-3.5L, -1, -0.25L, 0, 0.5L, 1, 2, 10};
  for (const Extended x : kPoints) {
    const auto a = ValueOrNothing(*byHand.equation, x);
    const auto b = ValueOrNothing(*fromSheet.equation, x);
    if (a.has_value() != b.has_value() || (a && !fz::SameBits(*a, *b)))
      Fail("another value at " + std::to_string(static_cast<double>(x)), typed, pasted);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3)
    return -1;
  const char separator = data[0] == ',' ? ',' : '.';
  Choices choices(static_cast<std::uint32_t>(data[1]) << 8 | data[2]);
  const std::string_view typed(reinterpret_cast<const char*>(data + 3), size - 3);
  if (typed.size() > rootscan::kLongestEquationText)
    return -1;
  for (const char c : typed) {
    if (!(c == '\t' || (c >= ' ' && c < 127)))
      return -1;
  }
  const Pasted pasted = Paster(typed, separator, choices).Run();
  Compare(typed, pasted, separator);
  return 0;
}
