// The texts' language: the catalogue of the locale's language, the Russian text without one.
#include "regional/translation.h"

#include <gtest/gtest.h>

#include <string>

#include "solver/texts/counted_words.h"
#include "testkit/text_language.h"

namespace rootscan {
namespace {

TEST(Filled, PutsEachArgumentWhereItsNumberStands) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* filled;
  };
  const Case cases[] = {
      {"%1-й корень= %2", {"12", "4,5"}, "12-й корень= 4,5"},
      {"%2 of %1", {"a", "b"}, "b of a"},
      // An argument's own placeholder is text, not a second substitution.
      {"%1 и %2", {"%2", "x"}, "%2 и x"},
      // A percent sign that is no placeholder stays: no such argument, or no digit after.
      {"100% за %1, %3", {"1 с"}, "100% за 1 с, %3"},
      {"%", {}, "%"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Filled(c.pattern, c.arguments), c.filled) << c.pattern;
}

struct LanguageCase {
  const char* locale;
  const char* language;       // TextLanguage()
  const char* reportLine;     // the first root's line pattern
  const char* iterations[4];  // after 1, 3, 12, 21
};

class TextsInLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TextsInLanguage, FollowTheLocaleAndFallBackOnRussian) {
  const LanguageCase& c = GetParam();
  const testkit::TextLanguage language(c.locale);
  EXPECT_EQ(TextLanguage(), c.language);
  EXPECT_STREQ(Translated("%1-й корень= %2"), c.reportLine);
  // A text no catalogue holds is shown as it is written.
  EXPECT_STREQ(Translated("нет такого текста"), "нет такого текста");
  const CountedForms iterations = Noun("N iterations (done)", "итерацию", "итерации", "итераций");
  const long long counts[] = {1, 3, 12, 21};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(CountedText(counts[i], iterations), c.iterations[i]) << c.locale;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TextsInLanguage,
    ::testing::Values(LanguageCase{"en_US.UTF-8",
                                   "en",
                                   "Root %1 = %2",
                                   {"1 iteration", "3 iterations", "12 iterations",
                                    "21 iterations"}},
                      LanguageCase{"ru_RU.UTF-8",
                                   "",
                                   "%1-й корень= %2",
                                   {"1 итерацию", "3 итерации", "12 итераций", "21 итерацию"}},
                      LanguageCase{"C",
                                   "",
                                   "%1-й корень= %2",
                                   {"1 итерацию", "3 итерации", "12 итераций", "21 итерацию"}}),
    [](const auto& info) {
      return std::string(info.param.language).empty() ? std::string(info.param.locale).substr(0, 1)
                                                      : std::string(info.param.language);
    });

// The user's explicit choice wins over the environment, the C locale's included.
TEST(ChosenLanguage, WinsOverTheLocale) {
  struct Case {
    const char* locale;
    const char* chosen;
    const char* language;
  };
  const Case cases[] = {
      {"C", "en", "en"},
      {"ru_RU.UTF-8", "en", "en"},
      {"en_US.UTF-8", "ru", ""},
      // No catalogue for German: Russian, the program's own language.
      {"en_US.UTF-8", "de", ""},
  };
  for (const Case& c : cases) {
    const testkit::TextLanguage scoped(c.locale);
    ASSERT_TRUE(UseLanguageForTexts(c.chosen)) << c.chosen;
    EXPECT_EQ(TextLanguage(), c.language) << c.locale << " --language " << c.chosen;
    unsetenv("LANGUAGE");
  }
  for (const char* wrong : {"", "e", "english", "EN", "en_us", "en_USA", "../en", "en.UTF-8"})
    EXPECT_FALSE(UseLanguageForTexts(wrong)) << wrong;
}

TEST(HasCyrillic, FindsRussianLettersOnly) {
  EXPECT_TRUE(testkit::HasCyrillic("Root 1 = 4.5; корень"));
  EXPECT_TRUE(testkit::HasCyrillic("Ё"));
  EXPECT_FALSE(testkit::HasCyrillic("x ∈ [1; 2], α ≤ 0.5 – «quoted»"));
  EXPECT_FALSE(testkit::HasCyrillic(""));
}

}  // namespace
}  // namespace rootscan
