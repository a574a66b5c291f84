// The Taylor coefficients of typed equations against references found another way: the
// value of f in 1024-bit ball arithmetic, walked over the tree by an evaluator of this test's
// own, and central differences of it with a step of 2^-60, which give f^(k)(x) to about
// 2^-100 of the scale; orders 1 and 2 also against the forward derivatives in extended
// precision. The equations are generated at random from the notation's functions.
#include "equation/balls/tree_taylor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "equation/equation.h"

namespace rootscan {
namespace {

constexpr slong kReferencePrecision = 1024;

class RefBall {
 public:
  RefBall() { arb_init(b_); }
  ~RefBall() { arb_clear(b_); }
  RefBall(const RefBall&) = delete;
  RefBall(RefBall&& other) noexcept {
    arb_init(b_);
    arb_swap(b_, other.b_);
  }
  arb_ptr get() { return b_; }

 private:
  arb_t b_;
};

void ReferenceFunction(arb_t out, Function function, const arb_t a) {
  const slong p = kReferencePrecision;
  RefBall t;
  switch (function) {
    case Function::kSin:
      return arb_sin(out, a, p);
    case Function::kCos:
      return arb_cos(out, a, p);
    case Function::kTan:
      return arb_tan(out, a, p);
    case Function::kCot:
      return arb_cot(out, a, p);
    case Function::kArcsin:
      return arb_asin(out, a, p);
    case Function::kArccos:
      return arb_acos(out, a, p);
    case Function::kArctan:
      return arb_atan(out, a, p);
    case Function::kArccot:
      arb_const_pi(t.get(), p);
      arb_mul_2exp_si(t.get(), t.get(), -1);
      arb_atan(out, a, p);
      return arb_sub(out, t.get(), out, p);
    case Function::kSinh:
      return arb_sinh(out, a, p);
    case Function::kCosh:
      return arb_cosh(out, a, p);
    case Function::kTanh:
      return arb_tanh(out, a, p);
    case Function::kLn:
      return arb_log(out, a, p);
    case Function::kLg:
      arb_log(out, a, p);
      arb_log_ui(t.get(), 10, p);
      return arb_div(out, out, t.get(), p);
    case Function::kSqrt:
      return arb_sqrt(out, a, p);
    case Function::kAbs:
      return arb_abs(out, a);
  }
}

// f at the exact point x, to 1024 bits.
void ReferenceValue(const EquationTree& tree, const arb_t x, arb_t out) {
  const slong p = kReferencePrecision;
  std::vector<RefBall> v(tree.nodes.size());
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const EquationNode& node = tree.nodes[i];
    arb_ptr r = v[i].get();
    arb_ptr a = v[node.a].get(), b = v[node.b].get();
    switch (node.operation) {
      case Operation::kNumber:
      case Operation::kConstE:
        SetExact(r, node.number);
        break;
      case Operation::kVariable:
        arb_set(r, x);
        break;
      case Operation::kNegate:
        arb_neg(r, a);
        break;
      case Operation::kAdd:
        arb_add(r, a, b, p);
        break;
      case Operation::kSubtract:
        arb_sub(r, a, b, p);
        break;
      case Operation::kMultiply:
        arb_mul(r, a, b, p);
        break;
      case Operation::kDivide:
        arb_div(r, a, b, p);
        break;
      case Operation::kPowerN:
        arb_pow_ui(r, a, node.count, p);
        break;
      case Operation::kExp:
        arb_exp(r, a, p);
        break;
      case Operation::kPower:
        arb_pow(r, a, b, p);
        break;
      case Operation::kFunction:
        ReferenceFunction(r, node.function, a);
        arb_pow_ui(r, r, node.count, p);
        break;
    }
  }
  arb_set(out, v.back().get());
}

// f^(k)(x) / k! for k = 0..8 by central differences: h^-k sum (-1)^i C(k, i) f(x + (k/2 - i) h).
std::vector<double> ReferenceCoefficients(const EquationTree& tree, Extended x, bool* finite) {
  const slong p = kReferencePrecision;
  constexpr int kOrders = TreeTaylor::kHighestOrder;
  RefBall point, halfStep, at;
  SetExact(point.get(), x);
  arb_one(halfStep.get());
  arb_mul_2exp_si(halfStep.get(), halfStep.get(), -61);
  // f at x + j h/2, j = -8..8.
  std::vector<RefBall> values(2 * kOrders + 1);
  *finite = true;
  for (int j = -kOrders; j <= kOrders; ++j) {
    arb_mul_si(at.get(), halfStep.get(), j, p);
    arb_add(at.get(), at.get(), point.get(), p);
    ReferenceValue(tree, at.get(), values[j + kOrders].get());
    *finite = *finite && arb_is_finite(values[j + kOrders].get());
  }
  std::vector<double> coefficients;
  RefBall sum, term, scale;
  for (int k = 0; k <= kOrders; ++k) {
    arb_zero(sum.get());
    for (int i = 0; i <= k; ++i) {
      arb_bin_uiui(term.get(), k, i, p);
      arb_mul(term.get(), term.get(), values[k - 2 * i + kOrders].get(), p);
      (i % 2 == 0 ? arb_add : arb_sub)(sum.get(), sum.get(), term.get(), p);
    }
    // Divide by h^k k! with h = 2^-60.
    arb_mul_2exp_si(sum.get(), sum.get(), 60 * k);
    arb_fac_ui(scale.get(), k, p);
    arb_div(sum.get(), sum.get(), scale.get(), p);
    coefficients.push_back(arf_get_d(arb_midref(sum.get()), ARF_RND_NEAR));
  }
  return coefficients;
}

// A random f of the notation, defined near every x in [-2, 2] but where a generated
// divisor or tangent meets its pole (those points are skipped).
class EquationMaker {
 public:
  explicit EquationMaker(std::uint64_t seed) : random_(seed) {}

  std::string Make(int depth) {
    if (depth == 0 || Pick(4) == 0) {
      const char* leaves[] = {"x", "x", "2", "0.5", "pi", "e", "3"};
      return leaves[Pick(7)];
    }
    const std::string a = Make(depth - 1), b = Make(depth - 1);
    switch (Pick(17)) {
      case 0:
        return "(" + a + ")+(" + b + ")";
      case 1:
        return "(" + a + ")-(" + b + ")";
      case 2:
      case 3:
        return "(" + a + ")*(" + b + ")";
      case 4:
        return "(" + a + ")/((" + b + ")^2+1)";
      case 5:
        return "(" + a + ")^" + std::to_string(2 + Pick(3));
      case 6:
        return "sin(" + a + ")";
      case 7:
        return "cos(" + a + ")^2";
      case 8:
        return "exp((" + a + ")/3)";
      case 9:
        return "ln((" + a + ")^2+0.5)";
      case 10:
        return "sqrt((" + a + ")^2+1)";
      case 11:
        return "arctg(" + a + ")";
      case 12:
        return "sh(" + a + "/2)+ch(" + b + "/3)";
      case 13:
        return "th(" + a + ")";
      case 14:
        return "((" + a + ")^2+2)^((" + b + ")/4)";
      case 15:
        return "arcctg(" + a + ")";
      default:
        return "arcsin((" + a + ")/((" + a + ")^2+2))-tg(" + b + "/5)";
    }
  }

  Extended Point() { return std::ldexp(static_cast<Extended>(Pick(1 << 20)), -18) - 2; }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::mt19937_64 random_;
};

TEST(TreeTaylor, CoefficientsAgreeWithDifferencesOfAHighPrecisionValue) {
  EquationMaker maker(2024);
  int compared = 0;
  for (int n = 0; n < 300; ++n) {
    const std::string text = maker.Make(3);
    const Equation equation = Equation::Parse(text, '.');
    const Extended x = maker.Point();
    bool finite = false;
    const std::vector<double> reference = ReferenceCoefficients(equation.Tree(), x, &finite);
    if (!finite)
      continue;
    TreeTaylor taylor(equation.Tree());
    Ball point, coefficient;
    SetExact(point, x);
    taylor.Evaluate(point, TreeTaylor::kHighestOrder);
    bool tight = true;
    std::vector<double> series;
    for (int k = 0; k <= TreeTaylor::kHighestOrder; ++k) {
      taylor.Coefficient(k, coefficient);
      const arb_srcptr c = coefficient;
      const double middle = arf_get_d(arb_midref(c), ARF_RND_NEAR);
      tight = tight && arb_is_finite(c) &&
              mag_get_d(arb_radref(c)) <= 1e-20 * std::max(1.0, std::fabs(middle));
      series.push_back(middle);
    }
    ASSERT_TRUE(tight) << text << " at " << static_cast<double>(x);
    ++compared;
    double scale = 1;
    for (const double c : reference)
      scale = std::max(scale, std::fabs(c));
    for (int k = 0; k <= TreeTaylor::kHighestOrder; ++k)
      EXPECT_NEAR(series[k], reference[k], 1e-12 * scale)
          << text << " at x = " << static_cast<double>(x) << ", order " << k;

    // Orders 0..2 as the extended evaluation has them: f, f', f''/2.
    try {
      const Derivatives d = equation.ValueAndDerivatives(x);
      const double forward[] = {static_cast<double>(d.value), static_cast<double>(d.first),
                                static_cast<double>(d.second) / 2};
      for (int k = 0; k <= 2; ++k)
        EXPECT_NEAR(series[k], forward[k], 1e-9 * scale) << text << ", order " << k;
    } catch (const EMathError&) {
      // Extended arithmetic overflowed where the balls did not: nothing to compare.
    }
  }
  EXPECT_GE(compared, 250) << "too few equations were defined at their point";
}

// Where the series must not claim a value: the coefficients beyond f's own are not finite.
TEST(TreeTaylor, NothingIsClaimedWhereADerivativeDoesNotExist) {
  const struct {
    const char* text;
    Extended x;
    int firstUnbounded;  // the first order that must not be finite
  } cases[] = {
      {"abs(x)", 0, 1}, {"sqrt(x)", 0, 0}, {"1/x", 0, 0},
      {"ln(x)", 0, 0},  {"1/(x-x)", 2, 0}, {"(x-1)^0.5", 1, 0},
  };
  for (const auto& c : cases) {
    const Equation equation = Equation::Parse(c.text, '.');
    TreeTaylor taylor(equation.Tree());
    Ball point, coefficient;
    SetExact(point, c.x);
    taylor.Evaluate(point, 3);
    for (int k = 0; k <= 3; ++k) {
      taylor.Coefficient(k, coefficient);
      EXPECT_EQ(arb_is_finite(coefficient) != 0, k < c.firstUnbounded) << c.text << " order " << k;
    }
  }
}

}  // namespace
}  // namespace rootscan
