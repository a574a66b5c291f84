/*
 * Runs the checked arithmetic functions through a table of operations, then checks a few of their
 * rounded results. Each table row holds a closure and the message it must raise; one parameterized
 * body runs the closure and either demands silence or compares the text of the caught EMathError.
 * Division by zero, invalid operands and overflow must throw, while underflow and ordinary
 * rounding must not.
 */
#include "equation/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>

namespace rootscan {
namespace {

constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kTiny = std::numeric_limits<Extended>::denorm_min();

struct FaultCase {
  std::string name;
  std::function<void()> operation;
  std::string message;  // empty: no fault
};

class CheckedArithmetic : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedArithmetic, FaultsLikeAnUnmaskedUnit) {
  const FaultCase& c = GetParam();
  if (c.message.empty()) {
    EXPECT_NO_THROW(c.operation());
    return;
  }
  try {
    c.operation();
    // FAIL records the failure and returns without throwing, so the handler below sees just what
    // the operation threw. An exception outside EMathError escapes, and the framework reports it
    // as a failure.
    FAIL() << "no fault";
  } catch (const EMathError& e) {
    EXPECT_EQ(e.what(), c.message);
  }
}

const std::string kZeroDivide = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

// The silent rows sit just inside the limits. Adding 1 to kMax is far less than half its last
// unit, so the sum rounds back. DBL_MAX times 1 + 1e-17 exceeds DBL_MAX by less than half a double
// unit, about 5.5e-17 relative, so it rounds down instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Operations, CheckedArithmetic,
    ::testing::Values(
        FaultCase{"one_over_zero", [] { Div(1, 0); }, kZeroDivide},
        FaultCase{"minus_one_over_negative_zero", [] { Div(-1, -0.0L); }, kZeroDivide},
        FaultCase{"zero_over_zero", [] { Div(0, 0); }, kInvalid},
        FaultCase{"one_over_smallest_subnormal", [] { Div(1, kTiny); }, kOverflow},
        FaultCase{"max_times_two", [] { Mul(kMax, 2); }, kOverflow},
        FaultCase{"max_plus_max", [] { Add(kMax, kMax); }, kOverflow},
        FaultCase{"minus_max_minus_max", [] { Sub(-kMax, kMax); }, kOverflow},
        FaultCase{"underflow_is_silent", [] { Mul(kTiny, kTiny); }, ""},
        FaultCase{"max_plus_one_rounds_back", [] { Add(kMax, 1); }, ""},
        FaultCase{"double_beyond_range", [] { ToDouble(1e309L); }, kOverflow},
        FaultCase{"negative_double_beyond_range", [] { ToDouble(-1e309L); }, kOverflow},
        FaultCase{"just_above_double_max_rounds_down",
                  [] { ToDouble(static_cast<Extended>(DBL_MAX) * (1 + 1e-17L)); }, ""},
        FaultCase{"tiny_double_underflows_silently", [] { ToDouble(1e-400L); }, ""}),
    [](const auto& info) { return info.param.name; });

TEST(CheckedArithmeticValues, RoundsOnceToNearest) {
  EXPECT_EQ(Div(1, 3), 1.0L / 3.0L);
  EXPECT_EQ(ToDouble(1e-400L), 0.0);
  EXPECT_EQ(ToDouble(0.1L), 0.1);
  EXPECT_EQ(Mul(kTiny, kTiny), 0.0L);
}

}  // namespace
}  // namespace rootscan
