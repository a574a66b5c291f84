#include "solver/texts/number_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace rootscan {
namespace {

struct ExactCase {
  Extended x;
  char separator;
  std::string text;
};

// A pole the equation knows is an exact number: "x = 0", never "x = 0,0000000000".
TEST(ExactNumberText, DropsTheZerosAfterTheLastDigit) {
  const ExactCase cases[] = {
      {0, ',', "0"},
      {1.5L, ',', "1,5"},
      {-2, '.', "-2"},
      {100, ',', "100"},
      {0.125L, '.', "0.125"},
      // Ten decimals, as a certified root: what lies beyond them is rounded, not dropped.
      {1.0L / 3, ',', "0,3333333333"},
  };
  for (const ExactCase& c : cases)
    EXPECT_EQ(ExactNumberText(c.x, c.separator), c.text) << static_cast<double>(c.x);
}

}  // namespace
}  // namespace rootscan
