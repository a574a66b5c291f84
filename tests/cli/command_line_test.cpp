#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace rootscan {
namespace {

TEST(ParseCommandLine, TakesTheFiveFieldsExactlyAsGiven) {
  const auto parsed =
      ParseCommandLine({"--chart", "out.txt", " 4 ", "-7", "--", "", "--separator"});
  // "--" ends the options, so the fourth and fifth texts may look like options.
  ASSERT_FALSE(parsed.has_value()) << "only four fields before --";

  const auto fields = ParseCommandLine({"--chart=out.txt", " 4 ", "-7", "--", "", "--x", "0,1"});
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->chartFile, "out.txt");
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
  EXPECT_FALSE(ParseCommandLine({"--chart=", "1", "2", "3", "4", "5"}).has_value());
}

TEST(ParseCommandLine, JsonAndExplainAreFlagsAnywhereBeforeTheDoubleDash) {
  const auto parsed = ParseCommandLine({"4", "--json", "-7", "1", "--explain", "2", "3"});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->json);
  EXPECT_TRUE(parsed->explain);
  EXPECT_EQ(parsed->fields, (std::array<std::string, 5>{"4", "-7", "1", "2", "3"}));

  const auto plain = ParseCommandLine({"1", "2", "3", "4", "--", "--json"});
  ASSERT_TRUE(plain.has_value());
  EXPECT_FALSE(plain->json);
  EXPECT_EQ(plain->fields[4], "--json");
}

}  // namespace
}  // namespace rootscan
