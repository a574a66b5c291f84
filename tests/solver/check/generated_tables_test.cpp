// Tables generated from random equations, as students of a course would hand them in, each
// checked row by row: the program's own run written with 6 to 12 decimals is right in every
// row; a slip is told at its row and no other; each named wrong formula at its first row;
// too few digits, a table stopped one row early or continued after the test held, and a last
// value away from every root are each told as such.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "solver/check/table_check.h"
#include "solver/texts/check_texts.h"
#include "tests/solver/check/student_tables.h"

namespace rootscan {
namespace {

using testing::ProgramRows;
using testing::ProgramRun;
using testing::Student;
using testing::TableRow;
using testing::TableText;
using testing::Variant;
using testing::Working;

struct Layout {
  MethodId method;
  bool bracketed;
};

// Every method with every layout it is checked in; Brent's cannot be.
const std::vector<Layout> kLayouts = {
    {MethodId::kNewton, false},    {MethodId::kSecant, false},    {MethodId::kSecantBracket, false},
    {MethodId::kIteration, false}, {MethodId::kBisection, false}, {MethodId::kBisection, true},
    {MethodId::kChords, false},    {MethodId::kChords, true},     {MethodId::kCombined, true},
};

const std::vector<Variant>& Course() {
  static const std::vector<Variant> variants = testing::Variants(3303, 14);
  return variants;
}

std::string Name(const Layout& layout) {
  return std::string(MethodKey(layout.method)) + (layout.bracketed ? " (n a b x)" : " (n x)");
}

TableCheck Check(const Variant& v, const Layout& layout, const std::string& text) {
  const auto table = ReadStudentTable(text, layout.method, ',');
  if (const auto* mistake = std::get_if<TableReadingMistake>(&table)) {
    ADD_FAILURE() << CheckReadingMistakeLine(*mistake) << "\n" << text;
    return {};
  }
  return CheckStudentTable(v.equation, layout.method, std::get<StudentTable>(table),
                           v.start.tolerance);
}

std::string Lines(const TableCheck& check, const Variant& v) {
  std::ostringstream out;
  for (const std::string& line : CheckLines(check, v.start.tolerance, ','))
    out << line << "\n";
  return out.str();
}

// The trace of a failure: the variant, the layout and the table.
std::string Trace(const Variant& v, const Layout& layout, const std::string& text) {
  std::ostringstream out;
  out << v.text << " on [" << static_cast<double>(v.start.X) << "; "
      << static_cast<double>(v.start.XNext) << "], tolerance "
      << static_cast<double>(v.start.tolerance) << ", " << Name(layout) << ":\n"
      << text;
  return out.str();
}

bool Usable(const MethodRun& run) {
  return run.start && run.stopped == RefinementStop::kTolerance && run.steps.size() >= 2 &&
         !run.leftBracketAt;
}

TEST(GeneratedTables, TheCourseHasEnoughVariants) {
  EXPECT_GE(Course().size(), 10u);
}

TEST(GeneratedTables, TheProgramsOwnRunIsRightInEveryRow) {
  std::mt19937 random(1);
  int checked = 0;
  for (const Variant& v : Course()) {
    for (const Layout& layout : kLayouts) {
      const MethodRun run = ProgramRun(v, layout.method);
      if (!Usable(run))
        continue;
      const int decimals = std::uniform_int_distribution<int>(6, 12)(random);
      const std::vector<TableRow> rows = ProgramRows(v, layout.method, layout.bracketed, run);
      const std::string text = TableText(rows, decimals, 0);
      SCOPED_TRACE(Trace(v, layout, text));
      const TableCheck check = Check(v, layout, text);
      ASSERT_EQ(check.rows.size(), rows.size());
      for (const CheckedRow& row : check.rows)
        EXPECT_EQ(row.status, RowStatus::kOk) << Lines(check, v);
      EXPECT_FALSE(check.firstError);
      EXPECT_EQ(check.stopping, StoppingVerdict::kOk) << Lines(check, v);
      EXPECT_EQ(check.stoppedAt, rows.back().n);
      const Extended last = rows.back().x;
      if (std::fabs(last - v.root) < v.start.tolerance * 0.9L) {
        ASSERT_TRUE(check.root) << Lines(check, v);
        // Proven apart from the variant's own proof: the two enclosures agree, not the bits.
        EXPECT_NEAR(static_cast<double>(check.root->low), static_cast<double>(v.root),
                    1e-12 * (1 + std::fabs(static_cast<double>(v.root))));
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 60);
}

TEST(GeneratedTables, ASlipIsToldAtItsRowAndTheRowsAfterItAreRight) {
  std::mt19937 random(2);
  int checked = 0;
  for (const Variant& v : Course()) {
    for (const Layout& layout : kLayouts) {
      Working clean;
      clean.decimals = std::uniform_int_distribution<int>(6, 12)(random);
      const std::vector<TableRow> right = Student(v, layout.method, layout.bracketed, clean).Rows();
      // A row the method computes (after the rows that give its start), early enough
      // that the bracketing layouts' interval is still wide against the slip.
      const std::size_t first = layout.method == MethodId::kSecant ||
                                        layout.method == MethodId::kSecantBracket ||
                                        (!layout.bracketed && layout.method != MethodId::kNewton)
                                    ? 2
                                    : 1;
      if (right.size() < first + 2)
        continue;
      Working slip = clean;
      slip.planted = testing::Planted::kSlip;
      slip.at = std::uniform_int_distribution<std::size_t>(
          first, layout.bracketed ? first + 1 : right.size() - 2)(random);
      slip.slipSign = std::uniform_int_distribution<int>(0, 1)(random) ? 1 : -1;
      const std::vector<TableRow> rows = Student(v, layout.method, layout.bracketed, slip).Rows();
      const std::string text = TableText(rows, slip.decimals, 0);
      SCOPED_TRACE(Trace(v, layout, text) + "slip at row " + std::to_string(rows[slip.at].n));
      const TableCheck check = Check(v, layout, text);
      ASSERT_EQ(check.rows.size(), rows.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(check.rows[i].status, i == slip.at ? RowStatus::kOff : RowStatus::kOk)
            << "row " << rows[i].n << "\n"
            << Lines(check, v);
      }
      EXPECT_EQ(check.firstError, rows[slip.at].n);
      ASSERT_TRUE(check.rows[slip.at].expected);
      EXPECT_EQ(check.rows[slip.at].reason, SlipReason());
      ++checked;
    }
  }
  EXPECT_GE(checked, 60);
}

struct WrongCase {
  Layout layout;
  WrongFormula formula;
  bool slopeFromStart = false;
  std::size_t at = 0;  // bisection's wrong half: the row
};

TEST(GeneratedTables, EachWrongFormulaIsToldWithItsReasonAtItsFirstRow) {
  const std::vector<WrongCase> cases = {
      {{MethodId::kNewton, false}, WrongFormula::kNewtonSlopeSign},
      {{MethodId::kNewton, false}, WrongFormula::kNewtonSlopeAtStart, true},
      {{MethodId::kSecant, false}, WrongFormula::kSecantPair},
      {{MethodId::kSecantBracket, false}, WrongFormula::kSecantPair},
      {{MethodId::kIteration, false}, WrongFormula::kIterationLambdaSign},
      {{MethodId::kBisection, false}, WrongFormula::kBisectionHalf, false, 3},
      {{MethodId::kBisection, true}, WrongFormula::kBisectionHalf, false, 2},
      {{MethodId::kChords, false}, WrongFormula::kChordsFixedEnd},
      {{MethodId::kChords, true}, WrongFormula::kChordsFixedEnd, false, 1},
  };
  std::mt19937 random(3);
  for (const WrongCase& c : cases) {
    int checked = 0;
    for (const Variant& v : Course()) {
      Working w;
      w.planted = testing::Planted::kWrongFormula;
      w.slopeFromStart = c.slopeFromStart;
      w.at = c.at;
      w.cap = 8;
      // Digits enough that the wrong step is seen: f' at x_0 differs from f' at x_1 by
      // about f'' (x_1 - x_0), a small change of a small step.
      w.decimals = std::uniform_int_distribution<int>(10, 12)(random);
      std::vector<TableRow> rows;
      try {
        rows = Student(v, c.layout.method, c.layout.bracketed, w).Rows();
      } catch (const Exception&) {
        continue;  // the wrong formula ran into a fault of f
      }
      const std::size_t first = Student::FirstWrongRow(c.layout.method, c.layout.bracketed, w);
      if (rows.size() <= first)
        continue;
      // Near the root the wrong step may land where the right one does, to every digit
      // written: the two secants through x_1 both meet the axis next to the root.
      Working right = w;
      right.planted = testing::Planted::kNothing;
      right.cap = first + 1;
      right.ignoreStopping = true;
      const std::vector<TableRow> rightRows =
          Student(v, c.layout.method, c.layout.bracketed, right).Rows();
      const Extended h = 0.5L * std::pow(10.0L, -w.decimals);
      if (c.formula != WrongFormula::kIterationLambdaSign &&
          c.formula != WrongFormula::kChordsFixedEnd && rightRows.size() > first &&
          std::fabs(rightRows[first].x - rows[first].x) < 100 * h)
        continue;
      const std::string text = TableText(rows, w.decimals, 0);
      SCOPED_TRACE(Trace(v, c.layout, text));
      const TableCheck check = Check(v, c.layout, text);
      ASSERT_EQ(check.rows.size(), rows.size());
      for (std::size_t i = 0; i < first; ++i)
        EXPECT_EQ(check.rows[i].status, RowStatus::kOk) << Lines(check, v);
      EXPECT_EQ(check.rows[first].status, RowStatus::kMethod) << Lines(check, v);
      EXPECT_EQ(check.rows[first].reason, WrongFormulaReason(c.formula)) << Lines(check, v);
      EXPECT_EQ(check.firstError, rows[first].n);
      ++checked;
    }
    EXPECT_GE(checked, 8) << Name(c.layout);
  }
}

TEST(GeneratedTables, TooFewDigitsForTheToleranceAreTold) {
  int checked = 0;
  for (const Variant& v : Course()) {
    for (const Layout& layout : kLayouts) {
      const MethodRun run = ProgramRun(v, layout.method);
      if (!Usable(run))
        continue;
      // Half a unit of the last digit at least the tolerance.
      const int decimals = v.start.tolerance < 5e-5L ? 4 : 3;
      const std::vector<TableRow> rows = ProgramRows(v, layout.method, layout.bracketed, run);
      const std::size_t given =
          layout.bracketed ? 0 : Student(v, layout.method, false, {}).GivenRows();
      const std::string text = TableText(rows, decimals, given);
      SCOPED_TRACE(Trace(v, layout, text));
      const TableCheck check = Check(v, layout, text);
      ASSERT_EQ(check.rows.size(), rows.size());
      int digits = 0, judged = 0;
      for (const CheckedRow& row : check.rows) {
        judged += row.judged;
        EXPECT_NE(row.status, RowStatus::kOff) << Lines(check, v);
        EXPECT_NE(row.status, RowStatus::kMethod) << Lines(check, v);
        if (row.judged) {
          EXPECT_EQ(row.status, RowStatus::kDigits) << Lines(check, v);
        }
        digits += row.status == RowStatus::kDigits;
      }
      // The chords in "n x" may find no fixed end from so few digits, and judge nothing.
      EXPECT_EQ(digits, judged) << Lines(check, v);
      EXPECT_TRUE(judged > 0 || layout.method == MethodId::kChords) << Lines(check, v);
      ++checked;
    }
  }
  EXPECT_GE(checked, 60);
}

// What the stopping test compares with the tolerance at row i of a student's rows.
Extended TestedAt(const std::vector<TableRow>& rows, std::size_t i, MethodId method) {
  if (method == MethodId::kBisection && rows[i].a)
    return std::fabs(*rows[i].b - *rows[i].a) / 2;
  if (method == MethodId::kCombined)
    return std::fabs(*rows[i].b - *rows[i].a);
  return std::fabs(rows[i].x - rows[i - 1].x);
}

TEST(GeneratedTables, ATableStoppedARowEarlyOrLateIsTold) {
  std::mt19937 random(4);
  int early = 0, late = 0;
  for (const Variant& v : Course()) {
    for (const Layout& layout : kLayouts) {
      Working w;
      w.decimals = std::uniform_int_distribution<int>(6, 12)(random);
      const Extended h = 0.5L * std::pow(10.0L, -w.decimals);
      const std::vector<TableRow> rows = Student(v, layout.method, layout.bracketed, w).Rows();
      const std::size_t last = rows.size() - 1;
      if (rows.size() < 5 || TestedAt(rows, last, layout.method) > v.start.tolerance - 4 * h)
        continue;
      // Early: the row before the last, where the test must fail for every reading.
      if (TestedAt(rows, last - 1, layout.method) > v.start.tolerance + 4 * h) {
        std::vector<TableRow> shorter(rows.begin(), rows.end() - 1);
        const std::string text = TableText(shorter, w.decimals, 0);
        SCOPED_TRACE(Trace(v, layout, text));
        const TableCheck check = Check(v, layout, text);
        EXPECT_EQ(check.stopping, StoppingVerdict::kEarly) << Lines(check, v);
        EXPECT_FALSE(check.stoppedAt);
        EXPECT_FALSE(check.firstError);
        ++early;
      }
      // Late: one row more, the student going on past the test.
      Working unstopped = w;
      unstopped.ignoreStopping = true;
      unstopped.cap = rows.size() + 1;
      std::vector<TableRow> more;
      try {
        more = Student(v, layout.method, layout.bracketed, unstopped).Rows();
      } catch (const Exception&) {
        continue;  // the points met: the next step is 0/0
      }
      if (more.size() != rows.size() + 1)
        continue;
      const std::string text = TableText(more, w.decimals, 0);
      SCOPED_TRACE(Trace(v, layout, text));
      const TableCheck check = Check(v, layout, text);
      EXPECT_EQ(check.stopping, StoppingVerdict::kLate) << Lines(check, v);
      EXPECT_EQ(check.stoppedAt, rows.back().n) << Lines(check, v);
      EXPECT_FALSE(check.firstError) << Lines(check, v);
      ++late;
    }
  }
  EXPECT_GE(early, 40);
  EXPECT_GE(late, 40);
}

TEST(GeneratedTables, ATableEndingAwayFromEveryRootIsNoRoot) {
  int checked = 0;
  for (const Variant& v : Course()) {
    for (const Layout& layout : kLayouts) {
      Working w;
      w.decimals = 8;
      std::vector<TableRow> rows = Student(v, layout.method, layout.bracketed, w).Rows();
      // Cut after the first row the method computes whose value is far from every root.
      const std::size_t given =
          layout.bracketed ? 1 : Student(v, layout.method, false, w).GivenRows();
      std::optional<std::size_t> cut;
      for (std::size_t i = given; i < rows.size() && !cut; ++i) {
        bool far = true;
        for (Extended root : v.otherRoots)
          far = far && std::fabs(rows[i].x - root) > 10 * v.start.tolerance;
        if (far)
          cut = i;
      }
      if (!cut)
        continue;
      rows.resize(*cut + 1);
      const std::string text = TableText(rows, w.decimals, 0);
      SCOPED_TRACE(Trace(v, layout, text));
      const TableCheck check = Check(v, layout, text);
      EXPECT_FALSE(check.root) << Lines(check, v);
      EXPECT_EQ(Lines(check, v).find("не корень") != std::string::npos, true) << Lines(check, v);
      ++checked;
    }
  }
  EXPECT_GE(checked, 30);
}

}  // namespace
}  // namespace rootscan
