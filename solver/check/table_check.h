// A student's iteration table checked row by row against the method it claims to follow.
//
// Each row is judged by the method's own step computed from the student's previous row(s),
// not from the program's run: an error counts once, where it was made, and the rows after it
// are judged from the student's own values. A written number stands for every value that
// rounds to it (half a unit of its last written digit), and that spread is carried through
// the step, so a row is wrong only when no reading of the digits the student wrote gives it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "equation/equation.h"
#include "solver/certification/root_certification.h"
#include "solver/methods/method_id.h"
#include "solver/solver.h"

namespace rootscan {

// A number as the student wrote it: its value, and half a unit of its last written digit.
struct WrittenNumber {
  std::string text;  // as written
  Extended value = 0;
  Extended halfUnit = 0;
};

// One row of the table, as read: the columns the layout names, each missing where the
// layout has no such column.
struct StudentRow {
  int line = 0;  // 1-based line of the file
  int n = 0;
  std::optional<WrittenNumber> a, b;  // the bracket, for the layouts that give it
  WrittenNumber x;
  std::optional<WrittenNumber> fx, slope, step;  // f(x), f'(x), |x_n - x_(n-1)|
};

struct StudentTable {
  std::vector<StudentRow> rows;
  bool bracketed = false;  // the rows carry a and b
};

// A line that is no row: its 1-based number and what is wrong with it.
struct TableReadingMistake {
  int line = 0;
  std::string message;
};

// Reads a table pasted from a spreadsheet or typed: one row per line, numbers separated by
// tabs, semicolons or spaces (commas too where `decimalSeparator` is '.'), an optional
// header line. The layouts: "n x"; "n a b x" for the bracketing methods; the program's own
// iteration table (n, x, f(x), |Δx|, ... as «Подробности» shows it and its CSV writes it).
// Brent's method mixes steps that cannot be told from a row, so its tables are a mistake
// (line 0); so is a table of the combined method without its two ends (a and b).
std::variant<StudentTable, TableReadingMistake> ReadStudentTable(std::string_view text,
                                                                 MethodId method,
                                                                 char decimalSeparator);

enum class RowStatus {
  kOk,      // the method's step, within the rounding of the written digits
  kOff,     // an arithmetic slip: `expected` holds the right value
  kMethod,  // the step of a known wrong formula: `reason` names it
  kDigits,  // too few digits kept for the tolerance to be decided
};

struct CheckedRow {
  int line = 0;
  int n = 0;
  std::string given;                 // the student's x_n as written
  std::optional<Extended> expected;  // the method's x_n from the student's previous row(s)
  RowStatus status = RowStatus::kOk;
  std::string reason;  // UTF-8, in the explanation's style; empty for kOk
  // False for the rows the method starts from (x_0, the secants' x_(-1)) and for a row the
  // start is read from (simple iteration's lambda, the fixed end of the chords): nothing
  // there can be recomputed, and `reason` says what the row gave.
  bool judged = true;
  Extended givenHalfUnit = 0;  // of `given`: the expected value is written as finely
};

enum class StoppingVerdict {
  kOk,
  kEarly,  // the method's stopping test is not met at the last row
  kLate,   // it was met at an earlier row (`stoppedAt`)
};

struct TableCheck {
  std::vector<CheckedRow> rows;
  std::optional<int> firstError;  // n of the first row that is not kOk
  StoppingVerdict stopping = StoppingVerdict::kOk;
  std::optional<int> stoppedAt;  // n of the row where the stopping test first held
  // The certified root within the tolerance of the last value, when there is one.
  std::optional<CertifiedRoot> root;
  // What the stopping test compared with the tolerance at the last row (|x_n - x_(n-1)|,
  // the combined method's |b_n - a_n|, half the bisection's interval); none when the table
  // is too short to have one.
  std::optional<Extended> lastTested;
  std::string lastGiven;  // the last row's x_n, as written
};

// `separator` is the decimal separator of the numbers the reasons name.
TableCheck CheckStudentTable(const Equation& equation, MethodId method, const StudentTable& table,
                             Extended tolerance, char separator = ',');

}  // namespace rootscan
