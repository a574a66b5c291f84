// The refinement methods rootscan knows. The secant from the scan point and the interval's
// end is the program's own and the default; the others are the textbook methods a course
// compares it with, run only when asked.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace rootscan {

enum class MethodId {
  kSecant,         // secant from X and B: the report lines' method
  kSecantBracket,  // secant from X and X'
  kBisection,      // halving [X, X']
  kChords,         // false position with one end fixed
  kNewton,         // tangents
  kCombined,       // chords and tangents from the two ends
  kIteration,      // simple iteration x = x - f(x) / M1
  kBrent,          // a safeguarded bracketing method (Boost.Math's TOMS 748)
};

inline constexpr std::array kAllMethods = {
    MethodId::kSecant, MethodId::kSecantBracket, MethodId::kBisection, MethodId::kChords,
    MethodId::kNewton, MethodId::kCombined,      MethodId::kIteration, MethodId::kBrent,
};

// "secant", "secant_bracket", "bisection", "chords", "newton", "combined", "iteration",
// "brent".
const char* MethodKey(MethodId method);
std::optional<MethodId> MethodFromKey(std::string_view key);

// As a Russian reader names them (UTF-8): "секущих (от X и B)", "половинного деления", ...
// A file written in Russian names its methods so, whatever the reader's language.
const char* MethodRussianName(MethodId method);
// The same in the reader's language: "bisection", "Newton's method", ... in English.
const char* MethodName(MethodId method);

// The order of convergence a textbook gives the method on a simple root: 2 for Newton's
// (and the combined method's tangents), (1 + sqrt 5) / 2 for the secants, 1 for bisection,
// the chords and simple iteration; none for Brent's mix of steps.
std::optional<double> TextbookOrder(MethodId method);
// The methods that converge linearly, e_(n+1) ~ C e_n, whose rate C is worth showing.
bool ConvergesLinearly(MethodId method);

// The same at a root of `multiplicity` m: at a multiple root (m >= 2) f' vanishes with f,
// and every method but Brent's, whose mix of steps has no textbook law, converges only
// linearly. Newton's rate there is the classic (m - 1) / m, bisection's stays 1/2.
std::optional<double> TextbookOrderAt(MethodId method, int multiplicity);
bool ConvergesLinearlyAt(MethodId method, int multiplicity);
// (numerator, denominator) of the textbook rate C where it is known: 1/2 for bisection,
// (m - 1)/m for Newton's method at a root of multiplicity m >= 2.
std::optional<std::pair<int, int>> TextbookRate(MethodId method, int multiplicity);

}  // namespace rootscan
