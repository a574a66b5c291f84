// A number as a student writes it stands for every value that rounds to it: 0,6191 for
// [0,61905; 0,61915]. A step computed from such numbers is a range too, and a written
// result is right when its own range meets the step's.
#pragma once

#include <optional>
#include <string_view>

#include "solver/check/table_check.h"

namespace rootscan {

// The values a written number, or a step computed from written numbers, may stand for.
struct Span {
  Extended low = 0;
  Extended high = 0;
  Extended Middle() const { return low + (high - low) / 2; }
};

// Digits with one optional decimal separator and an optional exponent ("1,5e-3"), an
// optional sign ("-" or "−"); half a unit of the last written digit goes with it (never
// less than two units of the extended number's last place). Nothing for any other text.
std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text, char decimalSeparator);

// A number of the program's own CSV: its 21 digits are more than it holds ("%.21Lg" drops
// the trailing zeros, and Qt's formatting goes through a double on the way), so it stands
// for a unit of a double's last place around it, whatever digits it shows.
void TakeAsWrittenByTheProgram(WrittenNumber& number);
// A number of the task itself (x_0, the first bracket), typed in: exact, as far as reading
// it into an extended number allows.
void TakeAsGiven(WrittenNumber& number);

Span SpreadOf(const WrittenNumber& number);
bool Meet(const Span& a, const Span& b);

// The decimals a half unit stands for: 0,00005 -> 4.
int DecimalsOfHalfUnit(Extended halfUnit);

}  // namespace rootscan
