// Reading a student's table: the separators a spreadsheet or a hand writes, the decimal
// comma or point, a header or none, the program's own iteration table as «Подробности» and
// its CSV write it; and every line that is no row told with its number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "solver/check/table_check.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/run_method.h"
#include "solver/solve_tables.h"

namespace rootscan {
namespace {

// Feeds literal tables to ReadStudentTable and compares the rows it gives, or the line and message
// with which it refuses them. The later tests go the whole way round: a method runs on one cubic,
// DetailsText or CsvText writes that run as text, and CheckText reads the text back and passes it
// to CheckStudentTable with the same equation and tolerance. The last test spoils one column and
// expects the blame on that row alone. The reader answers with a variant, so which alternative it
// holds is tested before either is taken out.
struct ReadCase {
  std::string name;
  std::string text;
  MethodId method;
  // The decimal mark handed to the reader, not the mark between columns.
  char separator;
  // Sets the number of rows expected; x and halfUnits are indexed alongside it and must be as
  // long.
  std::vector<int> n;
  std::vector<Extended> x;
  // Half a unit of the last written place, so it depends on the text and not on the value alone:
  // "2,1" gives 0.05 and "2,09457" gives 0.000005. An exponent scales it: "2E1" gives 5.
  std::vector<Extended> halfUnits;  // of x
  bool bracketed = false;
  bool withFx = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase; without it a failure would print the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheRowsAsWritten) {
  const ReadCase& c = GetParam();
  const auto read = ReadStudentTable(c.text, c.method, c.separator);
  // Has to be an ASSERT, since std::get below throws on the wrong alternative. The streamed
  // message is evaluated only on failure, when the variant does hold the mistake.
  ASSERT_TRUE(std::holds_alternative<StudentTable>(read))
      << std::get<TableReadingMistake>(read).line << ": "
      << std::get<TableReadingMistake>(read).message;
  const StudentTable& table = std::get<StudentTable>(read);
  // The loop below indexes table.rows by the expected count, so a difference in length must end
  // the test here.
  ASSERT_EQ(table.rows.size(), c.n.size());
  EXPECT_EQ(table.bracketed, c.bracketed);
  for (std::size_t i = 0; i < c.n.size(); ++i) {
    EXPECT_EQ(table.rows[i].n, c.n[i]);
    // Read as the entry fields read numbers, which may differ from the compiler's reading in
    // the last bit.
    EXPECT_NEAR(static_cast<double>(table.rows[i].x.value), static_cast<double>(c.x[i]),
                1e-15 * (1 + std::fabs(static_cast<double>(c.x[i]))))
        << "row " << i;
    // The tolerance is relative because half units run from 5 down to about 1e-16; one absolute
    // tolerance would be too strict for the first or meaningless for the last.
    EXPECT_NEAR(static_cast<double>(table.rows[i].x.halfUnit), static_cast<double>(c.halfUnits[i]),
                1e-9 * static_cast<double>(c.halfUnits[i]))
        << "row " << i;
    // The flag for the whole table and the cells of each row must agree: a is present in every row
    // of a bracketed table and in none of the others.
    EXPECT_EQ(table.rows[i].a.has_value(), c.bracketed);
    EXPECT_EQ(table.rows[i].fx.has_value(), c.withFx) << "row " << i;
  }
}

// Cases that leave out the last two fields expect neither a bracket nor an f(x) column. In the
// exponent case n has an ASCII minus and x a typographic one, and "1,5e-3" has its last place at
// 1e-4, hence the half unit 0.05e-3. The lambda turns the case's name into the test's name, so
// names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Reading,
    ::testing::Values(
        ReadCase{"tabs_decimal_comma_header",
                 "n\tx\n0\t2,1\n1\t2,09457\n",
                 MethodId::kNewton,
                 ',',
                 {0, 1},
                 {2.1L, 2.09457L},
                 {0.05L, 0.000005L}},
        ReadCase{"semicolons_and_a_trailing_one",
                 "0;2,1;\n1;2,0946;\n",
                 MethodId::kNewton,
                 ',',
                 {0, 1},
                 {2.1L, 2.0946L},
                 {0.05L, 0.00005L}},
        ReadCase{"blanks_decimal_point_blank_lines_and_crlf",
                 "\r\n  0   2.1\r\n\r\n1 2.09457\r\n",
                 MethodId::kNewton,
                 '.',
                 {0, 1},
                 {2.1L, 2.09457L},
                 {0.05L, 0.000005L}},
        ReadCase{"commas_between_columns_with_a_decimal_point",
                 "n,x,f(x)\n0,2.1,0.061\n1,2.0945681,0.000186\n",
                 MethodId::kNewton,
                 '.',
                 {0, 1},
                 {2.1L, 2.0945681L},
                 {0.05L, 0.00000005L},
                 false,
                 true},
        ReadCase{"exponent_and_minus_sign",
                 "n x\n-1 −1,5e-3\n0 2E1\n",
                 MethodId::kSecant,
                 ',',
                 {-1, 0},
                 {-1.5e-3L, 20},
                 {0.05e-3L, 5}},
        ReadCase{"n_a_b_x_for_bisection",
                 "n\ta\tb\tx\tf(x)\n1\t2\t3\t2,5\t5,6\n2\t2\t2,5\t2,25\t1,8\n",
                 MethodId::kBisection,
                 ',',
                 {1, 2},
                 {2.5L, 2.25L},
                 {0.05L, 0.005L},
                 true,
                 true},
        ReadCase{"n_a_b_x_without_a_header",
                 "1 2 3 2,5\n2 2 2,5 2,25\n",
                 MethodId::kChords,
                 ',',
                 {1, 2},
                 {2.5L, 2.25L},
                 {0.05L, 0.005L},
                 true},
        // The program's CSV: commas between columns and decimal points, whatever separator
        // the check was asked for; the first rows' |Δx| empty.
        ReadCase{"the_programs_csv",
                 "n,x,f(x),step,error,bound\n"
                 "-1,2.10000000000000000004,0.0610000000000000000208,,0.00544851845767352,\n"
                 "0,3,16,,0.905448518457673525,0.91\n"
                 "1,2.09455148154232659148,1.9e-18,0.905,1.2e-19,1.3e-19\n",
                 MethodId::kSecant,
                 ',',
                 {-1, 0, 1},
                 {2.10000000000000000004L, 3, 2.09455148154232659148L},
                 // A unit of a double's last place, however many digits: even "3".
                 {std::ldexp(2.10000000000000000004L, -52), std::ldexp(3.0L, -52),
                  std::ldexp(2.09455148154232659148L, -52)},
                 false,
                 true},
        ReadCase{"details_table_copied",
                 "n\txₙ\tf(xₙ)\t|xₙ − xₙ₋₁|\tПогрешность\tОценка\n"
                 "0\t2,100000000000\t6,10e-02\t—\t5,45e-03\t5,47e-03\n"
                 "1\t2,094568121104\t1,86e-04\t5,43e-03\t1,66e-05\t—\n",
                 MethodId::kNewton,
                 ',',
                 {0, 1},
                 {2.1L, 2.094568121104L},
                 {0.5e-12L, 0.5e-12L},
                 false,
                 true}),
    [](const auto& info) { return info.param.name; });

struct MistakeCase {
  std::string name;
  std::string text;
  MethodId method;
  int line;
  // Compared as a whole, so rewording a message in the reader means changing it here too.
  std::string message;
};

void PrintTo(const MistakeCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadingMistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(ReadingMistake, IsToldWithItsLine) {
  const MistakeCase& c = GetParam();
  // The decimal mark is a comma for every case here, which is what makes "2.1" a mistake.
  const auto read = ReadStudentTable(c.text, c.method, ',');
  ASSERT_TRUE(std::holds_alternative<TableReadingMistake>(read));
  EXPECT_EQ(std::get<TableReadingMistake>(read).line, c.line);
  EXPECT_EQ(std::get<TableReadingMistake>(read).message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadingMistake,
    ::testing::Values(
        MistakeCase{"words_after_the_rows", "n x\n0 2,1\n\n1 2,09\nИтого: 2,09\n",
                    MethodId::kNewton, 5, "«Итого:» — не номер строки таблицы (целое число)"},
        MistakeCase{"no_number", "0\t2,1\n1\t2,0x9\n", MethodId::kNewton, 2, "«2,0x9» — не число"},
        MistakeCase{"a_decimal_point_where_a_comma_is_asked", "0;2.1\n", MethodId::kNewton, 1,
                    "«2.1» — не число"},
        MistakeCase{"no_x", "n x\n0 2,1\n1\n", MethodId::kNewton, 3, "нет значения x"},
        MistakeCase{"a_skipped_row_number", "0 2,1\n1 2,09\n3 2,0945\n", MethodId::kNewton, 3,
                    "номер 3 не следует за 1"},
        MistakeCase{"an_empty_x_cell", "0;2,1\n1;;5\n", MethodId::kNewton, 2, "пустой столбец 2"},
        MistakeCase{"nothing_but_a_header", "n x\n\n", MethodId::kNewton, 0, "в таблице нет строк"},
        MistakeCase{"brent", "0 2,1\n1 2,09\n", MethodId::kBrent, 0,
                    "метод Брента не проверяется по строкам: его шаги (секущая, обратная "
                    "квадратичная интерполяция, деление пополам) не видны из таблицы"},
        MistakeCase{"combined_without_its_ends", "0 2,1\n1 2,09\n", MethodId::kCombined, 0,
                    "комбинированный метод проверяется по таблице «n a b x»: концы a и b "
                    "нужны для условия остановки"},
        MistakeCase{"a_bracket_for_newton", "n a b x\n1 2 3 2,5\n", MethodId::kNewton, 0,
                    "таблица «n a b x» — для методов половинного деления, хорд и "
                    "комбинированного"}),
    [](const auto& info) { return info.param.name; });

// x^3-2x-5 is -1 at 2 and 1.248 at 2.2, so its root, about 2.09455, lies between them. Up to 3 the
// derivatives 3x^2-2 and 6x stay positive, so the same start suits every method run below.
const MethodStart kCubicStart{2, 2.2L, 3, 1e-6L};

Equation Cubic() {
  return Equation::Parse("x^3-2x-5=0", ',');
}

// «Подробности» as it is copied: its cells apart by tabs, its header first.
std::string DetailsText(MethodId method) {
  MethodReport report;
  // The temporary equation lives to the end of this statement, which covers the whole run. Only
  // the report's run is filled in before the table is made.
  report.run = RunMethodKeepingFaults(method, EquationFunction(Cubic()), kCubicStart);
  const TextTable details = IterationTable(report, ',');
  std::string text;
  std::vector<std::vector<std::string>> lines = {details.header};
  lines.insert(lines.end(), details.rows.begin(), details.rows.end());
  for (const auto& row : lines) {
    // The tab goes before each cell but the first, so an empty cell still keeps its column.
    for (std::size_t c = 0; c < row.size(); ++c)
      text += (c ? "\t" : "") + row[c];
    text += "\n";
  }
  return text;
}

// The CSV as window/explain/iteration_csv.cpp writes it: its header, 21 significant digits
// with a point, the start's |Δx| left empty (error and bound left empty here).
std::string CsvText(MethodId method) {
  const MethodRun run = RunMethodKeepingFaults(method, EquationFunction(Cubic()), kCubicStart);
  // The L in the format requires a long double argument. The 21 digits with sign, point and
  // exponent fit well within 64 characters.
  const auto cell = [](Extended x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", x);
    return std::string(text);
  };
  std::string csv = "n,x,f(x),step,error,bound\n";
  // Only a run with a point before its start has a row -1. The three closing commas leave step,
  // error and bound empty, keeping the six columns of the header.
  if (run.beforeStart)
    csv += "-1," + cell(run.beforeStart->x) + "," + cell(run.beforeStart->fx) + ",,,\n";
  csv += "0," + cell(run.start->x) + "," + cell(run.start->fx) + ",,,\n";
  // Each step must carry its f(x), which is dereferenced unchecked; two commas close the row here
  // because the step is written.
  for (const MethodStep& step : run.steps) {
    csv += std::to_string(step.n) + "," + cell(step.x) + "," + cell(*step.fx) + "," +
           cell(step.step) + ",,\n";
  }
  return csv;
}

TableCheck CheckText(const std::string& text, MethodId method) {
  const auto read = ReadStudentTable(text, method, ',');
  if (!std::holds_alternative<StudentTable>(read)) {
    // ADD_FAILURE is used because the ASSERT macros return without a value and so do not compile
    // in a function that returns one. The caller goes on with a default check, and has to assert
    // its row count before indexing.
    ADD_FAILURE() << std::get<TableReadingMistake>(read).message << "\n" << text;
    return {};
  }
  // The tolerance must be the one the run stopped by, or the stopping verdict would judge a
  // different condition.
  return CheckStudentTable(Cubic(), method, std::get<StudentTable>(read), kCubicStart.tolerance);
}

// Brent's and the combined method are left out: the reader refuses both for an "n x" table, as the
// mistake cases above show.
const std::vector<MethodId> kPointMethods = {MethodId::kNewton,        MethodId::kSecant,
                                             MethodId::kSecantBracket, MethodId::kIteration,
                                             MethodId::kBisection,     MethodId::kChords};

// The program's own tables read back right in every row and every column, for each method
// that shows its points there.
TEST(ProgramsOwnTable, ChecksRightInEveryRowAndColumn) {
  for (const MethodId method : kPointMethods) {
    for (const std::string& text : {DetailsText(method), CsvText(method)}) {
      SCOPED_TRACE(std::string(MethodKey(method)) + ":\n" + text);
      const TableCheck check = CheckText(text, method);
      // Without a minimum of rows the loop below could pass by checking nothing.
      ASSERT_GT(check.rows.size(), 3u);
      for (const CheckedRow& row : check.rows)
        EXPECT_EQ(row.status, RowStatus::kOk) << "row " << row.n << ": " << row.reason;
      EXPECT_EQ(check.stopping, StoppingVerdict::kOk);
      EXPECT_TRUE(check.root);
    }
  }
}

// A wrong f(x_n) or |Δx| is a slip at its row even where x_n is right, told with the value.
TEST(ProgramsOwnTable, AWrongColumnIsASlipAtItsRow) {
  std::string text = DetailsText(MethodId::kNewton);
  // Row 2 (the fourth line): f(x_2) with its sign turned.
  std::size_t line = 0;
  // Each pass moves to the start of the next line: past the header, row 0 and row 1, to row 2.
  for (int k = 0; k < 3; ++k)
    line = text.find('\n', line) + 1;
  // The second tab of the line ends the x cell, so f(x) begins right after it.
  const std::size_t fx = text.find('\t', text.find('\t', line) + 1) + 1;
  // Inserting a minus turns the sign only if there is none yet; before a negative value it would
  // make an unreadable number instead.
  ASSERT_NE(text[fx], '-');
  text.insert(fx, "-");
  const TableCheck check = CheckText(text, MethodId::kNewton);
  ASSERT_GT(check.rows.size(), 3u);
  EXPECT_EQ(check.rows[2].status, RowStatus::kOff) << text;
  // rfind from position 0 tests for a prefix, so the corrected value that follows is left open.
  EXPECT_EQ(check.rows[2].reason.rfind("f(xₙ) записано неверно: должно быть ", 0), 0u)
      << check.rows[2].reason;
  // The next row stays right because x_2 itself was not touched, and the following step is worked
  // from x alone.
  EXPECT_EQ(check.rows[3].status, RowStatus::kOk);
  EXPECT_EQ(check.firstError, 2);

  // The x column is right: f(2,1) = 0,061 and f'(2,1) = 11,23 give a step of 0,005432 and x_1 =
  // 2,094568. Only the written 0,0045 is wrong, by far more than its half unit of 0,00005. Row 0
  // ends in a tab, leaving its |Δx| empty.
  const TableCheck step =
      CheckText("n\tx\t|Δx|\n0\t2,1\t\n1\t2,094568\t0,0045\n", MethodId::kNewton);
  ASSERT_EQ(step.rows.size(), 2u);
  EXPECT_EQ(step.rows[1].status, RowStatus::kOff);
  EXPECT_EQ(step.rows[1].reason, "|xₙ − xₙ₋₁| записано неверно: должно быть 5,43e-03");
}

}  // namespace
}  // namespace rootscan
