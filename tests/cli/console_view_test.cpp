#include "cli/console_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rootscan {
namespace {

// The texts come from a temporary that is gone once the view is made, as when a caller
// builds them in the constructor's argument list.
ConsoleView ViewOfTemporaryTexts() {
  return ConsoleView(std::array<std::string, 5>{"4", "7", "0,01", "0,0001", "0,1"},
                     Equation::BuiltIn(), nullptr);
}

TEST(ConsoleView, KeepsTheFieldTextsItWasGiven) {
  ConsoleView view = ViewOfTemporaryTexts();
  EXPECT_EQ(view.FieldText(1), "4");
  EXPECT_EQ(view.FieldText(5), "0,1");
  Solve(view, ',', Equation::BuiltIn());
  EXPECT_EQ(view.report(),
            (std::vector<std::string>{"1-й корень= 4,5952970", "2-й корень= 5,1605590",
                                      "3-й корень= 6,1320010"}));
}

// The records are explained for the equation the view was given, not the built-in one:
// x^3-2x-5 has one root, near 2,0946, and no pole.
TEST(ConsoleView, ExplainsTheEquationItWasGiven) {
  const Equation typed = Equation::Parse("x^3-2x-5", ',');
  ConsoleView view({"-3", "3", "0,01", "0,0001", "0,1"}, typed, nullptr, true);
  Solve(view, ',', typed);
  const SolveExplanation explanation = view.log().Explain();
  ASSERT_TRUE(explanation.equation.has_value());
  EXPECT_TRUE(*explanation.equation == typed);
  EXPECT_FALSE(*explanation.equation == Equation::BuiltIn());
  EXPECT_TRUE(explanation.certification.knownPoles.empty());
  ASSERT_EQ(explanation.certification.roots.size(), 1u);
  EXPECT_LT(explanation.certification.roots[0].low, 2.0946L);
  EXPECT_GT(explanation.certification.roots[0].high, 2.0945L);
}

}  // namespace
}  // namespace rootscan
