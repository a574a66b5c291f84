/*
 * Checks the argument parser directly, without starting a process: a valid list yields a result
 * holding the options and five untouched field texts, and a bad one yields no value plus an
 * optional message. Fields are only counted and stored here, so texts that are not numbers pass.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace rootscan {
namespace {

TEST(ParseCommandLine, TakesTheFiveFieldsExactlyAsGiven) {
  const auto parsed =
      ParseCommandLine({"--chart", "out.txt", " 4 ", "-7", "--", "", "--separator"});
  // "--" ends the options, so the fourth and fifth texts may look like options.
  ASSERT_FALSE(parsed.has_value()) << "only four fields before --";

  // Before "--", "-7" already counts as a field despite its dash; after it, "--x" does too. Spaces
  // and the empty text survive, giving exactly five.
  const auto fields = ParseCommandLine({"--chart=out.txt", " 4 ", "-7", "--", "", "--x", "0,1"});
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->chartFile, "out.txt");
  // An absent separator stays distinguishable from a given one.
  EXPECT_FALSE(fields->separator.has_value());
  EXPECT_EQ(fields->fields, (std::array<std::string, 5>{" 4 ", "-7", "", "--x", "0,1"}));
}

TEST(ParseCommandLine, HelpNeedsNoFields) {
  const auto parsed = ParseCommandLine({"--help"});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->help);
}

TEST(ParseCommandLine, SeparatorIsOneCharacter) {
  const auto parsed = ParseCommandLine({"--separator", ";", "1", "2", "3", "4", "5"});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->separator, ';');
  EXPECT_FALSE(ParseCommandLine({"--separator", "ab", "1", "2", "3", "4", "5"}).has_value());
  // An empty file name is refused even though the option has its equals sign.
  EXPECT_FALSE(ParseCommandLine({"--chart=", "1", "2", "3", "4", "5"}).has_value());
}

TEST(ParseCommandLine, VersionNeedsNoFields) {
  const auto parsed = ParseCommandLine({"--version"});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->version);
  EXPECT_FALSE(parsed->help);
}

// Pins the exact wording. An unknown option is reported without its "=yes" part and before a later
// --help can take effect. A trailing --chart fails for lack of a value although five fields are
// present.
TEST(ParseCommandLine, NamesTheUsageMistake) {
  const struct {
    std::vector<std::string> arguments;
    std::string mistake;
  } cases[] = {
      {{"--verbose", "1", "2", "3", "4", "5"}, "unknown option '--verbose'"},
      {{"--verbose=yes", "--help"}, "unknown option '--verbose'"},
      {{"1", "2", "3", "4", "5", "--chart"}, "option '--chart' needs a value"},
      {{"--separator"}, "option '--separator' needs a value"},
      {{"--separator", ",,", "1", "2", "3", "4", "5"}, "--separator takes one character, not ',,'"},
      {{"--separator=", "1", "2", "3", "4", "5"}, "--separator takes one character, not ''"},
      {{"--chart=", "1", "2", "3", "4", "5"}, "--chart needs a file name"},
      {{}, "expected 5 field texts (START END STEP TOLERANCE TABLE_STEP), got 0"},
      {{"1", "2", "3", "4", "5", "6"},
       "expected 5 field texts (START END STEP TOLERANCE TABLE_STEP), got 6"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that no text from an earlier case can satisfy a later one.
    std::string mistake;
    EXPECT_FALSE(ParseCommandLine(c.arguments, &mistake).has_value())
        << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(mistake, c.mistake) << ::testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace rootscan
