#include "cli/console_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rootscan {
namespace {

// The texts come from a temporary that is gone once the view is made, as when a caller
// builds them in the constructor's argument list.
ConsoleView ViewOfTemporaryTexts() {
  return ConsoleView(std::array<std::string, 5>{"4", "7", "0,01", "0,0001", "0,1"}, nullptr);
}

TEST(ConsoleView, KeepsTheFieldTextsItWasGiven) {
  ConsoleView view = ViewOfTemporaryTexts();
  EXPECT_EQ(view.FieldText(1), "4");
  EXPECT_EQ(view.FieldText(5), "0,1");
  Solve(view, ',');
  EXPECT_EQ(view.report(),
            (std::vector<std::string>{"1-й корень= 4,5952970", "2-й корень= 5,1605590",
                                      "3-й корень= 6,1320010"}));
}

}  // namespace
}  // namespace rootscan
