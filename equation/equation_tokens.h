// The tokens of an equation's text, each with its position in characters (code points),
// so that an error can point at the place where the text went wrong.
//
// A run of letters is split into names from the left, the longest known name first, so
// that "2ex" is 2, e, x and "sinh" is one name; a run that starts with no known name is an
// unknown name. A number is digits with one optional decimal separator (the given one or
// '.') and an optional exponent, E or e with an optional sign (a pasted minus sign too),
// taken only when a digit follows it.
//
// Text pasted from a task sheet is read as typed by hand: the minus sign and the dashes
// set for it are "-", the cross and the dots of multiplication "*", a run of superscript
// digits "^" and that natural number (x² is x^2), the root sign the name sqrt, and the
// no-break and thin spaces are blanks. Every token keeps the text it was read from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "equation/equation_tree.h"

namespace rootscan {

enum class TokenKind {
  kNumber,
  kVariable,
  kConstE,
  kConstPi,
  kFunction,
  kExpFunction,  // exp, which shares its node with e^u
  kPlus,
  kMinus,
  kTimes,
  kSlash,
  kCaret,
  kOpen,
  kClose,
  kEquals,
  kEnd,
};

struct Token {
  TokenKind kind;
  std::size_t position;                // in code points
  std::string text;                    // as typed
  Extended number = 0;                 // kNumber
  Function function = Function::kSin;  // kFunction
  bool integral = false;               // kNumber written with digits alone
};

inline constexpr std::size_t kLongestEquationText = 1000;

// Throws EquationTextError for a character or name that belongs to no token, for a
// malformed number, and for a text over kLongestEquationText characters.
std::vector<Token> EquationTokens(std::string_view text, char decimalSeparator);

}  // namespace rootscan
