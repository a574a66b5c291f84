/*
 * Checks how an exception becomes the text of an error box, and which base classes catch it.
 * ErrorBoxText decides on a closing period from the last byte of the message, so the rows probe
 * both sides of the period's code, 46.
 */
#include <gtest/gtest.h>

#include <string>

#include "solver/solver.h"

namespace rootscan {
namespace {

struct Row {
  std::string message;
  std::string shown;
};

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveThePeriod) {
  // An empty message has no last byte and stays empty. A blank (32) and a quote (39) fall below 46
  // and get nothing. The Cyrillic row needs an unsigned comparison: its last byte is 140, which a
  // signed char would hold as -116.
  const Row rows[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"", ""},
      {"ends with a period.", "ends with a period."},
      {"ends with a bang!", "ends with a bang!"},     // 33
      {"ends with a minus-", "ends with a minus-"},   // 45
      {"ends with a slash/", "ends with a slash/."},  // 47
      {"ends with a blank ", "ends with a blank "},
      {"'1.5' is not a valid floating point value", "'1.5' is not a valid floating point value."},
      {"'1,2,3' is not a valid floating point value'",
       "'1,2,3' is not a valid floating point value'"},
      {"корень", "корень."},  // the last byte of a Cyrillic letter is above 46 too
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ErrorBoxText(EConvertError(row.message)), row.shown) << row.message;
  }
}

TEST(ErrorBoxText, ShowsEveryArithmeticFaultAsASentence) {
  EXPECT_EQ(ErrorBoxText(EZeroDivide()), "Floating point division by zero.");
  EXPECT_EQ(ErrorBoxText(EInvalidOp()), "Invalid floating point operation.");
  EXPECT_EQ(ErrorBoxText(EOverflow()), "Floating point overflow.");
}

TEST(ErrorClasses, FollowTheErrorHierarchy) {
  // Callers catch by the middle classes; a fault must be reachable through each of them.
  EXPECT_THROW(throw EZeroDivide(), EMathError);
  EXPECT_THROW(throw EInvalidOp(), EExternal);
  EXPECT_THROW(throw EOverflow(), Exception);
  EXPECT_THROW(throw EConvertError("x"), Exception);
  try {
    throw EOverflow();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  // Kept in a variable because the macro would split the template arguments at their comma. A
  // handler for EMathError must not catch conversion errors.
  const bool convertIsMath = std::is_base_of_v<EMathError, EConvertError>;
  EXPECT_FALSE(convertIsMath);
}

}  // namespace
}  // namespace rootscan
