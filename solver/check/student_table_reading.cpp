// Reading a student's table. A line is split at tabs, else at semicolons, else at commas
// (only where the decimal separator is a point), else at runs of blanks; the first three
// keep empty cells, so a column stays a column where a cell is empty (the program's CSV
// leaves the first rows' |Δx| empty, «Подробности» writes "—"). A first line whose first
// cell is no whole number is a header: it names the columns when it uses their names,
// else the count of columns and the method decide the layout.
#include <algorithm>
#include <cctype>
#include <string>

#include "solver/check/table_check.h"
#include "solver/check/written_number.h"
#include "solver/texts/check_texts.h"

namespace rootscan {

namespace {

// The header of the program's own CSV (window/explain/iteration_csv.cpp): its numbers have
// a decimal point whatever the separator asked for.
constexpr std::string_view kProgramCsvHeader = "n,x,f(x),step,error,bound";

enum class Column { kN, kA, kB, kX, kFx, kSlope, kStep, kOther };

struct Layout {
  std::vector<Column> columns;
};

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; };
  while (!s.empty() && blank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && blank(s.back()))
    s.remove_suffix(1);
  return s;
}

std::vector<std::string> Cells(std::string_view line, char decimalSeparator) {
  char delimiter = 0;
  if (line.find('\t') != std::string_view::npos)
    delimiter = '\t';
  else if (line.find(';') != std::string_view::npos)
    delimiter = ';';
  else if (decimalSeparator == '.' && line.find(',') != std::string_view::npos)
    delimiter = ',';
  std::vector<std::string> cells;
  if (delimiter != 0) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = line.find(delimiter, start);
      cells.emplace_back(Trim(line.substr(start, end - start)));
      if (end == std::string_view::npos)
        break;
      start = end + 1;
    }
    // A trailing delimiter, as spreadsheets write, adds no column.
    while (!cells.empty() && cells.back().empty())
      cells.pop_back();
    return cells;
  }
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\r' || line[i] == '\f'))
      ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\r' && line[i] != '\f')
      ++i;
    if (i > start)
      cells.emplace_back(line.substr(start, i - start));
  }
  return cells;
}

std::optional<int> WholeNumber(std::string_view cell) {
  static constexpr std::string_view kMinusSign = "\u2212";
  bool negative = false;
  if (cell.starts_with(kMinusSign)) {
    negative = true;
    cell.remove_prefix(kMinusSign.size());
  } else if (cell.starts_with("-")) {
    negative = true;
    cell.remove_prefix(1);
  }
  if (cell.empty() || cell.size() > 6)
    return std::nullopt;
  int n = 0;
  for (char c : cell) {
    if (c < '0' || c > '9')
      return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return negative ? -n : n;
}

std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A column by its name in a header: the plain names, the program's own («Подробности»
// and its CSV) and the usual subscripts.
Column ColumnNamed(std::string_view cell) {
  const std::string name = Lower(Trim(cell));
  const auto any = [&](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (any({"n", "№", "k", "i", "n.", "шаг n"}))
    return Column::kN;
  if (any({"a", "aₙ", "a_n", "an", "a_k", "aₖ"}))
    return Column::kA;
  if (any({"b", "bₙ", "b_n", "bn", "b_k", "bₖ"}))
    return Column::kB;
  if (any({"x", "xₙ", "x_n", "xn", "x_k", "xₖ", "c", "cₙ", "c_n"}))
    return Column::kX;
  if (any({"f(x)", "f(xₙ)", "f(x_n)", "f(xn)", "f(xₖ)", "f(x_k)", "f(c)", "f(cₙ)", "f"}))
    return Column::kFx;
  if (any({"f'(x)", "f′(x)", "f′(xₙ)", "f'(x_n)", "f'(xn)", "f'", "f′"}))
    return Column::kSlope;
  if (any({"step", "|xₙ − xₙ₋₁|", "|x_n - x_(n-1)|", "|δx|", "δx", "|Δx|", "Δx", "|dx|", "dx"}))
    return Column::kStep;
  return Column::kOther;
}

bool BracketingMethod(MethodId method) {
  return method == MethodId::kBisection || method == MethodId::kChords ||
         method == MethodId::kCombined;
}

// Without a header that names them: "n a b x [f(x)]" for the bracketing methods when a row
// has four cells or more, else "n x [f(x) [|Δx|]]".
Layout LayoutByCount(std::size_t cells, MethodId method) {
  if (BracketingMethod(method) && cells >= 4)
    return {{Column::kN, Column::kA, Column::kB, Column::kX, Column::kFx}};
  return {{Column::kN, Column::kX, Column::kFx, Column::kStep}};
}

std::optional<Layout> LayoutOfHeader(const std::vector<std::string>& cells) {
  Layout layout;
  for (const std::string& cell : cells)
    layout.columns.push_back(ColumnNamed(cell));
  const auto has = [&](Column c) {
    return std::find(layout.columns.begin(), layout.columns.end(), c) != layout.columns.end();
  };
  if (!has(Column::kN) || !has(Column::kX))
    return std::nullopt;
  return layout;
}

bool Missing(std::string_view cell) {
  return cell.empty() || cell == "—" || cell == "-" || cell == "–";
}

}  // namespace

std::variant<StudentTable, TableReadingMistake> ReadStudentTable(std::string_view text,
                                                                 MethodId method,
                                                                 char decimalSeparator) {
  if (method == MethodId::kBrent)
    return TableReadingMistake{0, CheckBrentMistakeText()};
  StudentTable table;
  std::optional<Layout> layout;
  bool headerSeen = false;
  bool programsCsv = false;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty())
      continue;
    if (!headerSeen && table.rows.empty() && line == kProgramCsvHeader) {
      headerSeen = true;
      programsCsv = true;
      decimalSeparator = '.';
      layout = LayoutOfHeader(Cells(line, decimalSeparator));
      continue;
    }
    const std::vector<std::string> cells = Cells(line, decimalSeparator);
    const std::optional<int> n = WholeNumber(cells.front());
    if (!n) {
      if (headerSeen || !table.rows.empty())
        return TableReadingMistake{lineNumber, CheckNoRowNumberText(cells.front())};
      headerSeen = true;
      layout = LayoutOfHeader(cells);
      continue;
    }
    headerSeen = true;
    if (!layout)
      layout = LayoutByCount(cells.size(), method);
    StudentRow row;
    row.line = lineNumber;
    row.n = *n;
    bool hasX = false;
    for (std::size_t c = 1; c < cells.size() && c < layout->columns.size(); ++c) {
      const Column column = layout->columns[c];
      if (column == Column::kOther || column == Column::kN)
        continue;
      if (Missing(cells[c])) {
        if (column == Column::kX || column == Column::kA || column == Column::kB)
          return TableReadingMistake{lineNumber, CheckMissingCellText(c + 1)};
        continue;
      }
      std::optional<WrittenNumber> number = ReadWrittenNumber(cells[c], decimalSeparator);
      if (!number)
        return TableReadingMistake{lineNumber, CheckNotANumberText(cells[c])};
      if (programsCsv)
        TakeAsWrittenByTheProgram(*number);
      switch (column) {
        case Column::kA:
          row.a = number;
          break;
        case Column::kB:
          row.b = number;
          break;
        case Column::kX:
          row.x = *number;
          hasX = true;
          break;
        case Column::kFx:
          row.fx = number;
          break;
        case Column::kSlope:
          row.slope = number;
          break;
        case Column::kStep:
          row.step = number;
          break;
        case Column::kN:
        case Column::kOther:
          break;
      }
    }
    if (!hasX)
      return TableReadingMistake{lineNumber, CheckMissingXText()};
    if (row.a.has_value() != row.b.has_value())
      return TableReadingMistake{lineNumber, CheckMissingCellText(row.a ? 3 : 2)};
    if (!table.rows.empty()) {
      if (row.n != table.rows.back().n + 1)
        return TableReadingMistake{lineNumber, CheckRowNumberText(row.n, table.rows.back().n)};
      if (row.a.has_value() != table.rows.back().a.has_value())
        return TableReadingMistake{lineNumber, CheckMissingCellText(2)};
    }
    table.bracketed = row.a.has_value();
    table.rows.push_back(std::move(row));
  }
  if (table.rows.empty())
    return TableReadingMistake{0, CheckNoRowsText()};
  if (method == MethodId::kCombined && !table.bracketed)
    return TableReadingMistake{0, CheckCombinedNeedsEndsText()};
  if (table.bracketed && !BracketingMethod(method))
    return TableReadingMistake{0, CheckBracketForOnePointMethodText()};
  return table;
}

}  // namespace rootscan
