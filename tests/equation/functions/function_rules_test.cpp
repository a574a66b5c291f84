// Each function's rule holds seven views of one function: its names, its extended value, its
// slopes, its range, its ball, its slope's ball and its series. They are written apart, so
// they are checked against one another at random arguments: a slip in any one of them (a
// wrong sign of arccos', a range that misses a turning point, a series that forgets ln 10)
// shows as a disagreement with the others.
#include "equation/functions/function_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "equation/balls/ball.h"
#include "equation/equation.h"
#include "equation/equation_tree.h"

namespace rootscan {
namespace {

// Where each function is defined and smooth, kept inside the range its library function is
// accurate in.
struct Domain {
  Function function;
  Extended lo, hi;
};

constexpr Domain kDomains[] = {
    {Function::kSin, -20, 20},          {Function::kCos, -20, 20},
    {Function::kTan, -1.5L, 1.5L},      {Function::kCot, 0.05L, 3.1L},
    {Function::kArcsin, -0.99L, 0.99L}, {Function::kArccos, -0.99L, 0.99L},
    {Function::kArctan, -30, 30},       {Function::kArccot, -30, 30},
    {Function::kSinh, -20, 20},         {Function::kCosh, -20, 20},
    {Function::kTanh, -10, 10},         {Function::kLn, 0.01L, 1e6L},
    {Function::kLg, 0.01L, 1e6L},       {Function::kSqrt, 0.01L, 1e6L},
    {Function::kAbs, -50, 50},
};

const Domain* DomainOf(Function function) {
  for (const Domain& domain : kDomains) {
    if (domain.function == function)
      return &domain;
  }
  return nullptr;
}

// Whether the ball overlaps x widened by `relative` of |x| (and a little near 0).
bool Near(const arb_t ball, Extended x, Extended relative) {
  const Extended slack = std::fabs(x) * relative + 0x1p-60L;
  Ball around;
  SetInterval(around, x - slack, x + slack);
  return arb_overlaps(ball, around) != 0;
}

class PolySeries {
 public:
  PolySeries() { arb_poly_init(p_); }
  ~PolySeries() { arb_poly_clear(p_); }
  PolySeries(const PolySeries&) = delete;
  PolySeries& operator=(const PolySeries&) = delete;
  operator arb_poly_struct*() { return p_; }

 private:
  arb_poly_t p_;
};

TEST(FunctionRulesTest, OneRulePerFunctionInOrder) {
  ASSERT_EQ(FunctionRules().size(), std::size(kDomains));
  for (std::size_t n = 0; n < FunctionRules().size(); ++n) {
    EXPECT_EQ(static_cast<std::size_t>(FunctionRules()[n].function), n);
    EXPECT_EQ(&RuleOf(FunctionRules()[n].function), &FunctionRules()[n]);
  }
}

TEST(FunctionRulesTest, EveryNameParsesToItsFunction) {
  for (const FunctionRule& rule : FunctionRules()) {
    for (std::string_view name : rule.names) {
      if (name.empty())
        continue;
      const Equation equation = Equation::Parse(std::string(name) + "(x)", '.');
      const EquationNode& last = equation.Tree().nodes.back();
      EXPECT_EQ(last.operation, Operation::kFunction) << name;
      EXPECT_EQ(last.function, rule.function) << name;
    }
  }
}

TEST(FunctionRulesTest, ValueSlopesBallsAndSeriesAgree) {
  std::mt19937_64 random(20261217);
  for (const FunctionRule& rule : FunctionRules()) {
    const Domain* domain = DomainOf(rule.function);
    ASSERT_NE(domain, nullptr) << "a domain for every function";
    std::uniform_real_distribution<double> pick(static_cast<double>(domain->lo),
                                                static_cast<double>(domain->hi));
    for (int n = 0; n < 300; ++n) {
      const Extended u = pick(random);
      const Extended g = rule.value(u);
      const Slopes slopes = rule.slopes(u, g);
      SCOPED_TRACE(std::string(rule.names[0]) + " at " + std::to_string(static_cast<double>(u)));

      Ball point, value, slope;
      SetExact(point, u);
      rule.ball(value, point);
      rule.slopeBall(slope, point, value);
      EXPECT_TRUE(Near(value, g, 0x1p-58L));
      EXPECT_TRUE(Near(slope, slopes.first, 0x1p-56L));

      // The series of g(u + t): g, g', g''/2.
      PolySeries argument, series;
      arb_poly_set_coeff_arb(argument, 0, point);
      arb_poly_set_coeff_si(argument, 1, 1);
      rule.series(series, argument, 3, kBallPrecision);
      Ball c0, c1, c2;
      arb_poly_get_coeff_arb(c0, series, 0);
      arb_poly_get_coeff_arb(c1, series, 1);
      arb_poly_get_coeff_arb(c2, series, 2);
      arb_mul_2exp_si(c2, c2, 1);
      if (rule.function == Function::kAbs) {
        EXPECT_TRUE(Near(c0, g, 0));  // the rest is known only away from 0
      } else {
        EXPECT_TRUE(Near(c0, g, 0x1p-58L));
        EXPECT_TRUE(Near(c1, slopes.first, 0x1p-56L));
        EXPECT_TRUE(Near(c2, slopes.second, 0x1p-52L));
      }

      // The slope against a central difference of the values.
      const Extended h = 1e-6L * std::max(Extended{1}, std::fabs(u));
      if (u - h > domain->lo && u + h < domain->hi) {
        const Extended difference = (rule.value(u + h) - rule.value(u - h)) / (2 * h);
        EXPECT_NEAR(static_cast<double>(difference), static_cast<double>(slopes.first),
                    1e-6 * std::max(1.0, std::fabs(static_cast<double>(slopes.first))));
      }
    }
  }
}

// A range over [u, v] holds the value at every argument in it; where the rule answers, it
// promises that.
TEST(FunctionRulesTest, RangeHoldsEveryValueInside) {
  std::mt19937_64 random(17122026);
  for (const FunctionRule& rule : FunctionRules()) {
    const Domain* domain = DomainOf(rule.function);
    ASSERT_NE(domain, nullptr);
    const double span = static_cast<double>(domain->hi - domain->lo);
    std::uniform_real_distribution<double> start(static_cast<double>(domain->lo),
                                                 static_cast<double>(domain->hi));
    std::uniform_real_distribution<double> share(0, 1);
    int answered = 0;
    for (int n = 0; n < 200; ++n) {
      const Extended u = start(random);
      const Extended v = std::min<Extended>(u + span * share(random) * share(random), domain->hi);
      const RangeResult range = rule.range({u, v});
      if (!range)
        continue;
      ++answered;
      for (int k = 0; k <= 20; ++k) {
        const Extended t = k == 20 ? v : u + (v - u) * k / 20;
        const Extended g = rule.value(t);
        EXPECT_LE(range->lo, g) << rule.names[0] << " over [" << static_cast<double>(u) << ", "
                                << static_cast<double>(v) << "] at " << static_cast<double>(t);
        EXPECT_GE(range->hi, g) << rule.names[0] << " over [" << static_cast<double>(u) << ", "
                                << static_cast<double>(v) << "] at " << static_cast<double>(t);
      }
    }
    EXPECT_GT(answered, 50) << rule.names[0] << " proves a range over most of its domain";
  }
}

}  // namespace
}  // namespace rootscan
