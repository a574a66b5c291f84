// Every line a table check can write, in English and in Russian: each shape of a row's
// verdict, each named formula and start, each stopping verdict and answer, each reading
// mistake. In English none holds a Cyrillic letter and each keeps its numbers; under C each
// is the Russian text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "solver/texts/check_texts.h"
#include "testkit/text_language.h"
#include "testkit/text_numbers.h"

namespace rootscan {
namespace {

// The text is a function rather than a finished string because its language depends on the
// TextLanguage alive at the moment of the call. The tests call the same shape once under each
// locale, and name only labels a failure.
struct Shape {
  std::string name;
  std::function<std::string()> text;
};

// Everything but status, expected and reason is fixed, so two rows differ only in what the caller
// varies. Without expected the field stays empty, which makes the line writer do without a
// computed value.
CheckedRow Row(RowStatus status, bool expected, const std::string& reason) {
  CheckedRow row;
  row.n = 7;
  row.given = "0,6190";
  // Half a unit of the last digit written: 0,6190 has four decimals, so 0.0001 / 2.
  row.givenHalfUnit = 0.00005L;
  row.status = status;
  row.reason = reason;
  if (expected)
    row.expected = 0.61906L;
  return row;
}

// Leaves rows empty, since only the closing lines are written from it. lastTested and root are set
// only on request, so that the wording for each one's absence is covered too.
TableCheck Ending(StoppingVerdict stopping, bool tested, bool root) {
  TableCheck check;
  check.stopping = stopping;
  check.stoppedAt = 4;
  check.lastGiven = "2,0946";
  if (tested)
    check.lastTested = 0.00993L;
  // An enclosure 1e-10 wide around a simple root. The last given value, 2,0946, lies about 0.00005
  // from it, within the 0.0001 that Shapes passes along.
  if (root)
    check.root = CertifiedRoot{2.0945514815L, 2.0945514816L, 1};
  return check;
}

// An ending that writes no lines gives an empty string, which then fails the test's demand for
// Cyrillic in the Russian text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

// Builds the list without writing any text: each entry must make its whole text inside its
// function, nested reasons included. A new kind of line is covered by both tests once it is added
// here.
std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  // A function, not a string: a reason written here would keep the language in force while Shapes
  // runs and carry it into both passes.
  const auto reason = [] { return SlipReason(); };
  for (const RowStatus status : {RowStatus::kOff, RowStatus::kMethod}) {
    for (const bool expected : {false, true}) {
      for (const bool withReason : {false, true}) {
        // The functions capture by copy, because they are called after these loops have ended and
        // their variables are gone.
        shapes.push_back({"verdict status " + std::to_string(static_cast<int>(status)) +
                              (expected ? " expected" : "") + (withReason ? " reason" : ""),
                          [=] {
                            return CheckedRowLine(Row(status, expected, withReason ? reason() : ""),
                                                  ',');
                          }});
      }
    }
  }
  shapes.push_back(
      {"verdict ok", [] { return CheckedRowLine(Row(RowStatus::kOk, true, ""), ','); }});
  for (const WrongFormula formula :
       {WrongFormula::kNewtonSlopeSign, WrongFormula::kNewtonSlopeAtStart,
        WrongFormula::kChordsFixedEnd, WrongFormula::kSecantPair, WrongFormula::kBisectionHalf,
        WrongFormula::kIterationLambdaSign})
    shapes.push_back({"formula " + std::to_string(static_cast<int>(formula)),
                      [=] { return WrongFormulaReason(formula); }});
  for (const StartRow start : {StartRow::kStart, StartRow::kLambda, StartRow::kBracketEnd,
                               StartRow::kFixedEnd, StartRow::kNoFixedEnd, StartRow::kUnchecked})
    shapes.push_back({"start " + std::to_string(static_cast<int>(start)),
                      [=] { return StartRowReason(start); }});
  // Three verdicts, with and without a tested value and a root, give 12 endings.
  for (const StoppingVerdict stopping :
       {StoppingVerdict::kOk, StoppingVerdict::kEarly, StoppingVerdict::kLate}) {
    for (const bool tested : {false, true}) {
      for (const bool root : {false, true}) {
        // An ending may take several lines, but a shape holds one text, so they are joined and
        // their numbers are compared as one sequence.
        shapes.push_back(
            {"end " + std::to_string(static_cast<int>(stopping)) + (tested ? " tested" : "") +
                 (root ? " root" : ""),
             [=] { return Joined(CheckEndLines(Ending(stopping, tested, root), 0.0001L, ',')); }});
      }
    }
  }
  // The three numbers differ, so a translation that swapped two it writes would change their order
  // and be caught.
  shapes.push_back({"bracket slip", [] { return BracketSlipReason(2.25L, 2.5L, 2, ','); }});
  shapes.push_back({"undefined step", [] { return UndefinedStepReason(); }});
  shapes.push_back({"digits", [] { return DigitsReason(0.005L, 0.001L, ','); }});
  for (const CheckedColumn column :
       {CheckedColumn::kValue, CheckedColumn::kSlope, CheckedColumn::kStep})
    shapes.push_back({"column " + std::to_string(static_cast<int>(column)),
                      [=] { return ColumnSlipReason(column, "1,86e-04"); }});
  // Mistakes about the method or the table as a whole carry 0; the others carry 3 to 7, each a
  // different number.
  shapes.push_back({"reading brent", [] {
                      return CheckReadingMistakeLine({0, CheckBrentMistakeText()});
                    }});
  shapes.push_back({"reading no row number", [] {
                      return CheckReadingMistakeLine({3, CheckNoRowNumberText("x1")});
                    }});
  shapes.push_back({"reading missing cell", [] {
                      return CheckReadingMistakeLine({4, CheckMissingCellText(3)});
                    }});
  shapes.push_back({"reading not a number", [] {
                      return CheckReadingMistakeLine({5, CheckNotANumberText("2,1a")});
                    }});
  shapes.push_back({"reading missing x", [] {
                      return CheckReadingMistakeLine({6, CheckMissingXText()});
                    }});
  shapes.push_back({"reading row number", [] {
                      return CheckReadingMistakeLine({7, CheckRowNumberText(5, 3)});
                    }});
  shapes.push_back({"reading no rows", [] {
                      return CheckReadingMistakeLine({0, CheckNoRowsText()});
                    }});
  shapes.push_back({"reading combined", [] {
                      return CheckReadingMistakeLine({0, CheckCombinedNeedsEndsText()});
                    }});
  shapes.push_back({"reading bracket", [] {
                      return CheckReadingMistakeLine({0, CheckBracketForOnePointMethodText()});
                    }});
  shapes.push_back({"tolerance", [] { return CheckToleranceMistakeText("-0,5"); }});
  return shapes;
}

TEST(CheckTextsInEnglish, EveryShapeIsTranslatedAndKeepsItsNumbers) {
  for (const Shape& shape : Shapes()) {
    std::string russian, english;
    {
      // The block ends this object's life before the English one is made, so the two settings
      // never overlap.
      const testkit::TextLanguage language("C");
      russian = shape.text();
    }
    {
      const testkit::TextLanguage language("en_US.UTF-8");
      english = shape.text();
    }
    // Guards the comparison itself: if both passes came out in English, the two checks below could
    // still pass.
    EXPECT_TRUE(testkit::HasCyrillic(russian)) << shape.name << ": " << russian;
    EXPECT_FALSE(testkit::HasCyrillic(english)) << shape.name << ": " << english;
    // Compares sequences, not sets: a translation must keep the numbers in the Russian order even
    // where its grammar would prefer another.
    EXPECT_EQ(testkit::NumbersInOrder(english), testkit::NumbersInOrder(russian))
        << shape.name << ": " << english;
  }
}

// The shapes differ from each other in English as they do in Russian: no two sentences fall
// onto one translation.
TEST(CheckTextsInEnglish, DistinctRussianLinesStayDistinct) {
  // One list serves both languages, so index i means the same shape in shapes, russian and
  // english.
  const std::vector<Shape> shapes = Shapes();
  std::vector<std::string> russian, english;
  for (const Shape& shape : shapes) {
    {
      const testkit::TextLanguage language("C");
      russian.push_back(shape.text());
    }
    const testkit::TextLanguage language("en_US.UTF-8");
    english.push_back(shape.text());
  }
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t j = i + 1; j < shapes.size(); ++j) {
      // Shapes that share a Russian text are skipped, since they may share the English one as
      // well.
      if (russian[i] != russian[j]) {
        EXPECT_NE(english[i], english[j]) << shapes[i].name << " / " << shapes[j].name;
      }
    }
  }
}

}  // namespace
}  // namespace rootscan
