/*
 * Checks which decimal separator a locale name gives, then which environment variable supplies
 * that name when several are set.
 */
#include "regional/locale_decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rootscan {
namespace {

TEST(DecimalSeparatorOfLocale, ReadsTheLocalesDecimalSymbol) {
  EXPECT_EQ(DecimalSeparatorOfLocale("ru_RU.UTF-8"), ',')
      << "is the ru_RU.UTF-8 locale generated? scripts/setup.sh does it";
  EXPECT_EQ(DecimalSeparatorOfLocale("C"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("C.UTF-8"), '.');
  // An empty name, an unknown locale and a path in place of a name all yield the point.
  EXPECT_EQ(DecimalSeparatorOfLocale(""), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("xx_YY.UTF-8"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("../../etc/passwd"), '.');
}

TEST(LocaleDecimalSeparator, TakesLcAllThenLcNumericThenLang) {
  struct Row {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char separator;
  };
  // Row two gives a comma because LC_NUMERIC outranks LANG; row three gives a point because LC_ALL
  // outranks both.
  const Row rows[] = {
      {nullptr, nullptr, "ru_RU.UTF-8", ','},
      {nullptr, "ru_RU.UTF-8", "C", ','},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", '.'},
      {"", "", "ru_RU.UTF-8", ','},  // empty variables are passed over
      {nullptr, nullptr, nullptr, '.'},
  };
  // Null removes the variable, while "" leaves it set but empty, a separate case in the rows.
  auto set = [](const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      // The 1 overwrites, so no value from an earlier row or the inherited environment survives.
      setenv(name, value, 1);
    }
  };
  for (const Row& row : rows) {
    set("LC_ALL", row.lcAll);
    set("LC_NUMERIC", row.lcNumeric);
    set("LANG", row.lang);
    // Null becomes "-" since streaming a null char pointer is undefined.
    EXPECT_EQ(LocaleDecimalSeparator(), row.separator)
        << (row.lcAll ? row.lcAll : "-") << ' ' << (row.lcNumeric ? row.lcNumeric : "-") << ' '
        << (row.lang ? row.lang : "-");
  }
}

}  // namespace
}  // namespace rootscan
