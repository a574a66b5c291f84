// A text that is no equation is refused the same way in every language: at the same place,
// with the same piece of the user's text quoted, and in English without a Cyrillic letter
// of the program's own (the user's quoted text may hold some). Random equations with random
// damage are read once in Russian and once in English, and the two refusals compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "equation/equation.h"
#include "testkit/random_equations.h"
#include "testkit/text_language.h"

namespace rootscan {
namespace {

struct Refusal {
  std::string message;
  std::size_t position = 0;
};

std::optional<Refusal> Refused(const std::string& text, const char* locale) {
  const testkit::TextLanguage language(locale);
  try {
    Equation::Parse(text, ',');
  } catch (const EquationTextError& e) {
    return Refusal{e.message(), e.Position()};
  }
  return std::nullopt;
}

// The pieces of the user's text a message quotes, between `open` and `close`.
std::vector<std::string> Quoted(const std::string& message, const std::string& open,
                                const std::string& close) {
  std::vector<std::string> pieces;
  for (std::size_t at = message.find(open); at != std::string::npos;
       at = message.find(open, at + 1)) {
    const std::size_t end = message.find(close, at + open.size());
    if (end == std::string::npos)
      break;
    pieces.push_back(message.substr(at + open.size(), end - at - open.size()));
  }
  return pieces;
}

// The message without what it quotes: the program's own words.
std::string OwnWords(std::string message) {
  static const std::regex quoted("“[^”]*”");
  return std::regex_replace(message, quoted, "“”");
}

// Reads `text` in both languages and compares the two outcomes.
void ExpectTheSameRefusal(const std::string& text) {
  const std::optional<Refusal> russian = Refused(text, "C");
  const std::optional<Refusal> english = Refused(text, "en_US.UTF-8");
  ASSERT_EQ(russian.has_value(), english.has_value()) << text;
  if (!russian)
    return;
  EXPECT_EQ(english->position, russian->position) << text;
  const std::string place = std::to_string(russian->position + 1);
  EXPECT_TRUE(russian->message.ends_with(" (позиция " + place + ")")) << russian->message;
  EXPECT_TRUE(english->message.ends_with(" (position " + place + ")")) << english->message;
  EXPECT_EQ(Quoted(english->message, "“", "”"), Quoted(russian->message, "«", "»"))
      << english->message << " / " << russian->message;
  EXPECT_FALSE(testkit::HasCyrillic(OwnWords(english->message))) << english->message;
}

TEST(EquationErrorsInEnglish, EveryReasonIsTranslatedAtItsPlace) {
  const std::vector<std::string> texts = {
      "",          // no equation
      "x^2+",      // an operand missing at the end
      "x*/2",      // two operators
      "2 3",       // an operator missing
      "sin(x+1",   // a parenthesis not closed
      "x)+1",      // one closed too many
      "x=1=2",     // a second "="
      "sin x",     // a function without its parenthesis
      "sin^0(x)",  // a function's power that is no natural number
      std::string(101, '(') + "x" + std::string(101, ')'),  // too deep
      "x-1e99999",                                          // a number beyond the range
      "x^2-1,2,3",                                          // a malformed number
      "foo(x)",                                             // an unknown name
      "x$1",                                                // a character of no token
      "x" + std::string(1000, '+'),                         // too long
  };
  std::vector<std::string> englishReasons;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    ExpectTheSameRefusal(text);
    const std::optional<Refusal> english = Refused(text, "en_US.UTF-8");
    ASSERT_TRUE(english.has_value());
    englishReasons.push_back(OwnWords(english->message.substr(0, english->message.rfind(" ("))));
  }
  // A character the notation does not know, quoted as typed, Cyrillic or not.
  ExpectTheSameRefusal("x+жук");
  // Fifteen texts, fifteen reasons: no two fall onto one English sentence.
  std::sort(englishReasons.begin(), englishReasons.end());
  EXPECT_EQ(std::unique(englishReasons.begin(), englishReasons.end()), englishReasons.end());
}

// Random equations, each damaged at a random place: a character dropped, doubled, or one of
// the notation's troublemakers put in.
TEST(EquationErrorsInEnglish, RandomDamageIsRefusedAtTheSamePlaceInBothLanguages) {
  const std::vector<std::string> inserts = {"(",   ")", "=", "+", "*",   "^",  ",", ",5,", "1e9999",
                                            "foo", "$", "ж", "€", "sin", "^0", " ", "x",   "2"};
  testkit::RandomEquations random(32);
  std::mt19937_64& dice = random.Random();
  int refused = 0;
  for (int n = 0; n < 400; ++n) {
    std::string text = testkit::Text(random.Generate(3)) + "=0";
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(dice);
    // Stay off the middle of a multi-byte character.
    std::size_t cut = at;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
      ++cut;
    switch (std::uniform_int_distribution<int>(0, 2)(dice)) {
      case 0:
        if (cut < text.size())
          text.erase(cut, 1);
        break;
      case 1:
        if (cut < text.size())
          text.insert(cut, 1, text[cut]);
        break;
      default:
        text.insert(
            cut, inserts[std::uniform_int_distribution<std::size_t>(0, inserts.size() - 1)(dice)]);
        break;
    }
    SCOPED_TRACE(text);
    ExpectTheSameRefusal(text);
    refused += Refused(text, "C").has_value() ? 1 : 0;
  }
  // The damage must reach the errors for the comparison to mean anything.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace rootscan
