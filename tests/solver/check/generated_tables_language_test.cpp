// Students' tables generated from random equations, right ones, ones with a slip, with a
// method's wrong formula and with too few digits, each read and checked once in Russian and
// once in English: the judgements are the same, every line of the English check is free of
// Cyrillic and writes the numbers of the Russian line in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "solver/check/table_check.h"
#include "solver/texts/check_texts.h"
#include "testkit/text_language.h"
#include "testkit/text_numbers.h"
#include "tests/solver/check/student_tables.h"

namespace rootscan {
namespace {

using testing::Planted;
using testing::Student;
using testing::TableRow;
using testing::TableText;
using testing::Variant;
using testing::Working;

struct Checked {
  std::vector<RowStatus> statuses;
  std::vector<std::string> lines;
};

Checked CheckIn(const char* locale, const Variant& v, MethodId method, const std::string& text) {
  const testkit::TextLanguage language(locale);
  const auto table = ReadStudentTable(text, method, ',');
  if (const auto* mistake = std::get_if<TableReadingMistake>(&table))
    return {{}, {CheckReadingMistakeLine(*mistake)}};
  const TableCheck check =
      CheckStudentTable(v.equation, method, std::get<StudentTable>(table), v.start.tolerance);
  Checked checked;
  for (const CheckedRow& row : check.rows)
    checked.statuses.push_back(row.status);
  checked.lines = CheckLines(check, v.start.tolerance, ',');
  return checked;
}

struct Layout {
  MethodId method;
  bool bracketed;
};

TEST(GeneratedTablesInEnglish, AreJudgedAsInRussianAndToldWithTheSameNumbers) {
  const std::vector<Layout> layouts = {
      {MethodId::kNewton, false},        {MethodId::kSecant, false},
      {MethodId::kSecantBracket, false}, {MethodId::kIteration, false},
      {MethodId::kBisection, true},      {MethodId::kChords, false},
      {MethodId::kChords, true},         {MethodId::kCombined, true},
  };
  std::mt19937 random(32);
  int compared = 0;
  std::vector<bool> statusSeen(4, false);
  for (const Variant& v : testing::Variants(3232, 6)) {
    for (const Layout& layout : layouts) {
      for (const Planted planted : {Planted::kNothing, Planted::kSlip, Planted::kWrongFormula}) {
        Working w;
        w.planted = planted;
        w.at = 2;
        w.cap = 8;
        // Now and then fewer digits than the tolerance needs.
        w.decimals = std::uniform_int_distribution<int>(3, 10)(random);
        std::vector<TableRow> rows;
        try {
          rows = Student(v, layout.method, layout.bracketed, w).Rows();
        } catch (const Exception&) {
          continue;
        }
        const std::string text = TableText(rows, w.decimals, 0);
        SCOPED_TRACE(v.text + ", " + MethodKey(layout.method) + ":\n" + text);
        const Checked russian = CheckIn("C", v, layout.method, text);
        const Checked english = CheckIn("en_US.UTF-8", v, layout.method, text);
        EXPECT_EQ(english.statuses, russian.statuses);
        ASSERT_EQ(english.lines.size(), russian.lines.size());
        for (std::size_t i = 0; i < english.lines.size(); ++i) {
          EXPECT_FALSE(testkit::HasCyrillic(english.lines[i])) << english.lines[i];
          EXPECT_TRUE(testkit::HasCyrillic(russian.lines[i])) << russian.lines[i];
          EXPECT_EQ(testkit::NumbersInOrder(english.lines[i]),
                    testkit::NumbersInOrder(russian.lines[i]))
              << english.lines[i] << "\n"
              << russian.lines[i];
        }
        for (const RowStatus status : russian.statuses)
          statusSeen[static_cast<std::size_t>(status)] = true;
        ++compared;
      }
    }
  }
  EXPECT_GE(compared, 100);
  // Right rows, slips, wrong formulas and too few digits were all among them.
  EXPECT_EQ(statusSeen, std::vector<bool>(4, true));
}

}  // namespace
}  // namespace rootscan
