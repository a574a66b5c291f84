// A student's iteration table (rootscan-cli --check, «Проверка таблицы») on arbitrary
// bytes: read for a method, then checked row by row.
//
// Input: the first byte chooses the method; the second the decimal separator (its low bit:
// "," or ".") and the equation (the rest, from a few textbook ones); the third the tolerance
// (10^-1 to 10^-12, times 1 or 5). The rest is the table's text.
//
// A table that is not read names its mistake, at a line of the text (0 for the whole table).
// A table that is read has rows at lines of the text, in order, numbered one after the
// other. Its check gives every row a judgement, at the row's own line and number: right
// (without a reason, where it was judged), or wrong with a reason; the first error is the
// first row that is not right, the row where the stopping test held is one of the rows, and
// the lines the check writes are UTF-8 whenever the table's text is.
#include <utf8.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "solver/check/table_check.h"
#include "solver/texts/check_texts.h"

using rootscan::Extended;
namespace fz = rootscan::fuzz;

namespace {

// The equations of the tasks, and the degenerate ones: a line (f'' = 0), a double root,
// a domain that ends (ln, sqrt), a pole.
constexpr std::array<std::string_view, 8> kEquations = {
    "",  // the built-in f
    "x^3-2x-5", "cos(x)-x", "x^2-2", "ln(x)+x", "2x-1", "(x-1)^2", "1/(x-1)+sqrt(x)-2"};

const rootscan::Equation& EquationNumber(std::size_t k) {
  static const std::vector<rootscan::Equation> equations = [] {
    std::vector<rootscan::Equation> all;
    for (const std::string_view text : kEquations)
      all.push_back(text.empty() ? rootscan::Equation::BuiltIn()
                                 : rootscan::Equation::Parse(text, '.'));
    return all;
  }();
  return equations[k % equations.size()];
}

std::size_t LineCount(std::string_view text) {
  std::size_t count = 1;
  for (const char c : text)
    count += c == '\n';
  return count;
}

std::string Account(rootscan::MethodId method, char separator, Extended tolerance) {
  return std::string("method ") + rootscan::MethodKey(method) + ", separator '" + separator +
         "', tolerance " + std::to_string(static_cast<double>(tolerance));
}

void CheckTable(std::string_view text, rootscan::MethodId method, const rootscan::Equation& f,
                char separator, Extended tolerance) {
  const std::string setting = Account(method, separator, tolerance);
  const auto fail = [&](const std::string& what) { fz::Fail(what + "; " + setting, text); };
  const std::size_t lines = LineCount(text);
  const auto read = rootscan::ReadStudentTable(text, method, separator);
  if (const auto* mistake = std::get_if<rootscan::TableReadingMistake>(&read)) {
    if (mistake->line < 0 || static_cast<std::size_t>(mistake->line) > lines)
      fail("a mistake at line " + std::to_string(mistake->line) + " of " + std::to_string(lines));
    if (mistake->message.empty())
      fail("a mistake without a message");
    return;
  }
  const rootscan::StudentTable& table = std::get<rootscan::StudentTable>(read);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const rootscan::StudentRow& row = table.rows[i];
    if (row.line < 1 || static_cast<std::size_t>(row.line) > lines)
      fail("a row at line " + std::to_string(row.line) + " of " + std::to_string(lines));
    if (i > 0 && (row.line <= table.rows[i - 1].line || row.n != table.rows[i - 1].n + 1))
      fail("row " + std::to_string(i) + " out of order");
  }

  const rootscan::TableCheck check =
      rootscan::CheckStudentTable(f, method, table, tolerance, separator);
  if (check.rows.size() != table.rows.size())
    fail(std::to_string(check.rows.size()) + " rows judged of " +
         std::to_string(table.rows.size()));
  std::optional<int> firstError;
  for (std::size_t i = 0; i < check.rows.size(); ++i) {
    const rootscan::CheckedRow& row = check.rows[i];
    if (row.line != table.rows[i].line || row.n != table.rows[i].n)
      fail("the judgement of row " + std::to_string(i) + " is at another line or number");
    const bool right = row.status == rootscan::RowStatus::kOk;
    if (!right && row.reason.empty())
      fail("row " + std::to_string(i) + " is wrong without a reason");
    if (right && row.judged && !row.reason.empty())
      fail("row " + std::to_string(i) + " is right with a reason");
    if (row.expected && !std::isfinite(*row.expected))
      fail("row " + std::to_string(i) + " expects a value that is not finite");
    if (!right && !firstError)
      firstError = row.n;
  }
  if (check.firstError != firstError)
    fail("the first error is not the first row that is wrong");
  if (check.stoppedAt && (table.rows.empty() || *check.stoppedAt < table.rows.front().n ||
                          *check.stoppedAt > table.rows.back().n))
    fail("the stopping test held at row " + std::to_string(*check.stoppedAt) +
         ", which the table does not have");
  const std::vector<std::string> written = rootscan::CheckLines(check, tolerance, separator);
  if (written.size() < check.rows.size())
    fail("fewer lines written than rows");
  if (utf8::is_valid(text.begin(), text.end())) {
    for (const std::string& line : written) {
      if (!utf8::is_valid(line.begin(), line.end()))
        fail("a line written that is not UTF-8: \"" + fz::Printable(line) + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3)
    return -1;
  const rootscan::MethodId method = rootscan::kAllMethods[data[0] % rootscan::kAllMethods.size()];
  const char separator = data[1] & 1 ? '.' : ',';
  const rootscan::Equation& f = EquationNumber(data[1] >> 1);
  const Extended tolerance = ((data[2] & 0x10) != 0 ? 5 : 1) * std::pow(10.0L, -1 - data[2] % 12);
  CheckTable(fz::AsText(data + 3, size - 3), method, f, separator, tolerance);
  return 0;
}
