// A teacher's list of variants, one per line:
//
//   name; equation; A; B; search step; tolerance; table step[; method]
//
// separated by semicolons (or by tabs, as a spreadsheet copies its cells, when the line has
// no semicolon), blanks around a field ignored. A first line none of whose five number
// fields is a number is a header; blank lines are passed over. An empty equation is the
// built-in f; any other text is read as the window's entry reads it (the built-in f's own
// text is that f again). The numbers are read as the window's fields read them, with the
// decimal separator given. The method is a key ("newton") or the window's name of it
// («касательных»); the secant from X and B when missing. The name becomes the file NAME.pdf
// in the folder the reports go to, so it must be a plain file name there.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "equation/equation.h"
#include "solver/methods/method_id.h"

namespace rootscan {

struct Variant {
  std::string name;
  Equation equation = Equation::BuiltIn();
  std::array<std::string, 5> fields;  // start, end, search step, tolerance, table step
  MethodId method = MethodId::kSecant;
};

// One line of the list that holds a variant, or what is wrong with it (a Russian sentence
// without the line's number).
struct VariantLine {
  int number = 0;  // counted from 1, as an editor counts lines
  std::variant<Variant, std::string> content;
};

// The answer key's files share the folder with the reports: no variant may take their name.
inline constexpr std::string_view kAnswerKeyName = "answers";

// Why `name` cannot name a variant's report file, or none when it can.
std::optional<std::string> VariantNameProblem(std::string_view name);

// Every line that holds a variant or should, in order; a name given twice is a problem of
// its second line.
std::vector<VariantLine> ReadVariantList(std::string_view text, char decimalSeparator);

}  // namespace rootscan
