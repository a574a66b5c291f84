// The observed order and rate on error sequences whose law is known: generated from the
// textbook recurrences (and from bisection itself, at random roots), so the estimate can be
// held against the order that made them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "solver/methods/observed_order.h"

namespace rootscan {
namespace {

constexpr Extended kFloor = 1e-17L;

// e_(n+1) = C e_n^p from e_0 while above the floor, and one error below it.
std::vector<Extended> PowerLaw(Extended e0, Extended C, Extended p) {
  std::vector<Extended> errors{e0};
  while (errors.back() > kFloor)
    errors.push_back(C * std::pow(errors.back(), p));
  return errors;
}

// The secant's law e_(n+1) = C e_n e_(n-1), from e_(-1) and e_0 (x_(-1) is not a point of
// the table, so its error is not listed).
std::vector<Extended> SecantLaw(Extended before, Extended e0, Extended C) {
  std::vector<Extended> errors{e0};
  Extended previous = before;
  while (errors.back() > kFloor) {
    const Extended next = C * errors.back() * previous;
    previous = errors.back();
    errors.push_back(next);
  }
  return errors;
}

TEST(ObservedOrder, OnePointLawsGiveTheirOrderAndRateWhateverC) {
  struct Case {
    std::string name;
    std::vector<Extended> errors;
    Extended order;
    std::optional<Extended> rate;
  };
  const std::vector<Case> cases = {
      {"Newton, C = 1", PowerLaw(1e-2L, 1, 2), 2, std::nullopt},
      {"Newton, C = 50", PowerLaw(1e-3L, 50, 2), 2, std::nullopt},
      {"Newton, C = 0.01", PowerLaw(1e-1L, 0.01L, 2), 2, std::nullopt},
      {"cubic", PowerLaw(1e-2L, 3, 3), 3, std::nullopt},
      {"linear, C = 0.5", PowerLaw(0.3L, 0.5L, 1), 1, 0.5L},
      {"linear, C = 0.01", PowerLaw(0.3L, 0.01L, 1), 1, 0.01L},
      {"linear, C = 0.9", PowerLaw(0.3L, 0.9L, 1), 1, 0.9L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObservedConvergence seen =
        ObserveConvergence(c.errors, kFloor, 1, OrderEstimator::kFit, c.rate.has_value());
    ASSERT_TRUE(seen.order);
    EXPECT_NEAR(static_cast<double>(*seen.order), static_cast<double>(c.order), 1e-9);
    ASSERT_EQ(seen.rate.has_value(), c.rate.has_value());
    if (c.rate) {
      EXPECT_NEAR(static_cast<double>(*seen.rate), static_cast<double>(*c.rate),
                  1e-9 * static_cast<double>(*c.rate));
    }
  }
}

// The secant's alternating steps: single local orders stray far from the golden ratio,
// ln eps_(n+1) / ln eps_n does not.
TEST(ObservedOrder, SecantLawSettlesNearTheGoldenRatio) {
  for (const Extended C : {0.02L, 0.3L, 1.0L, 5.0L}) {
    for (const Extended e0 : {3e-3L, 1e-2L, 4e-2L}) {
      for (const Extended scale : {1.0L, 4.6L, 120.0L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(C)) + " " +
                     std::to_string(static_cast<double>(e0)) + " " +
                     std::to_string(static_cast<double>(scale)));
        const std::vector<Extended> errors = SecantLaw(e0 * 1.5L, e0, C);
        const auto seen =
            ObserveConvergence(errors, kFloor, scale, OrderEstimator::kLogRatio, false);
        ASSERT_TRUE(seen.order);
        EXPECT_GE(*seen.order, 1.4L);
        EXPECT_LE(*seen.order, 1.9L);
        EXPECT_FALSE(seen.rate);
      }
    }
  }
}

// Bisection at random roots: its errors jump up and down, yet the order stays near 1 and
// never above 1.2, and C near 1/2.
TEST(ObservedOrder, BisectionAtRandomRootsStaysLinear) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> where(0.001, 0.999);
  for (int trial = 0; trial < 500; ++trial) {
    const Extended root = where(random);
    Extended low = 0, high = 1;
    std::vector<Extended> errors{root};  // x_0 = the left end
    while (high - low > 1e-15L) {
      const Extended middle = low + (high - low) / 2;
      errors.push_back(std::fabs(middle - root));
      (middle < root ? low : high) = middle;
    }
    const auto seen = ObserveConvergence(errors, kFloor, 1, OrderEstimator::kFit, true);
    ASSERT_TRUE(seen.order) << static_cast<double>(root);
    EXPECT_LE(*seen.order, 1.2L) << static_cast<double>(root);
    EXPECT_GE(*seen.order, 0.8L) << static_cast<double>(root);
    ASSERT_TRUE(seen.rate);
    EXPECT_GT(*seen.rate, 0.35L) << static_cast<double>(root);
    EXPECT_LT(*seen.rate, 0.65L) << static_cast<double>(root);
  }
}

// A few bisection steps scatter too much for a slope: at the default tolerance, 1E-4 on a
// bracket of 0,01, its errors (of the root near 5,16) rise and fall over two decades.
TEST(ObservedOrder, IrregularErrorsNeedTheWholeSpan) {
  const std::vector<Extended> seven = {5.59e-4L, 4.44e-3L, 1.94e-3L, 6.91e-4L,
                                       6.57e-5L, 2.47e-4L, 9.06e-5L, 1.24e-5L};
  EXPECT_FALSE(ObserveConvergence(seven, kFloor, 1, OrderEstimator::kFit, true).order);
  // The same scatter over eight decades does give one.
  std::vector<Extended> longer = seven;
  for (int k = 0; k < 4; ++k) {
    for (std::size_t n = 0; n < seven.size(); ++n)
      longer.push_back(longer[longer.size() - seven.size()] * 1e-2L);
  }
  const auto seen = ObserveConvergence(longer, kFloor, 1, OrderEstimator::kFit, true);
  ASSERT_TRUE(seen.order);
  EXPECT_NEAR(static_cast<double>(*seen.order), 1.0, 0.2);
}

// A linear method's scatter needs a shorter fall: bisection-like errors that fall by
// four and a half decades give it an order near 1, which another method's would not.
TEST(ObservedOrder, IrregularErrorsOfALinearMethodNeedFourDecades) {
  const std::vector<Extended> seven = {5.59e-4L, 4.44e-3L, 1.94e-3L, 6.91e-4L,
                                       6.57e-5L, 2.47e-4L, 9.06e-5L, 1.24e-5L};
  std::vector<Extended> errors = seven;
  for (int k = 0; k < 2; ++k) {
    for (std::size_t n = 0; n < seven.size(); ++n)
      errors.push_back(errors[errors.size() - seven.size()] * 1e-2L);
  }
  const auto linear = ObserveConvergence(errors, kFloor, 1, OrderEstimator::kFit, true);
  ASSERT_TRUE(linear.order);
  EXPECT_NEAR(static_cast<double>(*linear.order), 1.0, 0.2);
  ASSERT_TRUE(linear.rate);
  EXPECT_FALSE(ObserveConvergence(errors, kFloor, 1, OrderEstimator::kFit, false).order);
  // Two decades are still too few, for any method.
  const std::vector<Extended> fewer(errors.begin(), errors.begin() + 12);
  EXPECT_FALSE(ObserveConvergence(fewer, kFloor, 1, OrderEstimator::kFit, true).order);
}

TEST(ObservedOrder, NeedsThreeFallingErrorsAboveTheFloor) {
  struct Case {
    const char* name;
    std::vector<Extended> errors;
    std::optional<Extended> order;
  };
  const std::vector<Case> cases = {
      {"quadratic", {1e-1L, 1e-2L, 1e-4L}, 2},
      {"linear, halving", {0.5L, 0.25L, 0.125L}, 1},
      {"only the errors before the first at the floor count",
       {1e-1L, 1e-3L, 1e-9L, 1e-27L, 1e-3L},
       3},
      {"two above the floor", {1e-3L, 1e-6L, 1e-18L, 1e-20L}, std::nullopt},
      {"growing errors", {1e-3L, 1e-2L, 1e-1L}, std::nullopt},
      {"no fall over the steps used", {1e-1L, 1e-3L, 1e-1L}, std::nullopt},
      {"too few", {1e-1L, 1e-2L}, std::nullopt},
      {"none", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const OrderEstimator estimator : {OrderEstimator::kFit, OrderEstimator::kLogRatio}) {
      const auto seen = ObserveConvergence(c.errors, kFloor, 1, estimator, false);
      ASSERT_EQ(seen.order.has_value(), c.order.has_value());
      if (seen.order && estimator == OrderEstimator::kFit) {
        EXPECT_NEAR(static_cast<double>(*seen.order), static_cast<double>(*c.order), 1e-12);
      }
    }
  }
}

// The fit reaches back over the last six decades only: early steps of another law, as a
// secant's first steps from far away, do not drag it.
TEST(ObservedOrder, TheFitReadsTheLastSteps) {
  std::vector<Extended> errors = {0.9L, 0.5L, 0.3L, 0.2L, 0.15L};  // slow start
  const std::vector<Extended> fast = PowerLaw(0.1L, 1, 2);
  errors.insert(errors.end(), fast.begin(), fast.end());
  const auto seen = ObserveConvergence(errors, kFloor, 1, OrderEstimator::kFit, false);
  ASSERT_TRUE(seen.order);
  EXPECT_NEAR(static_cast<double>(*seen.order), 2.0, 0.05);
}

}  // namespace
}  // namespace rootscan
