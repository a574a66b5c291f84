// The tree on truncated power series: each operation is Arb's series operation on its
// operands' coefficient vectors (products, quotients, powers and the elementary functions
// composed with a series), so f'' needs no hand-written second derivative of arcsin or th.
#include "solver/methods/equation_balls.h"

#include <arb_poly.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "equation/equation_tree.h"

namespace rootscan::balls {

namespace {

constexpr slong kLongest = 3;

void SetArf(arf_t out, Extended x) {
  if (x == 0) {
    arf_zero(out);
    return;
  }
  int exponent = 0;
  const Extended fraction = std::frexp(x, &exponent);  // |fraction| in [1/2, 1)
  // 64 significant bits: the fraction times 2^64 is an integer below 2^64.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64));
  arf_set_ui(out, significand);
  arf_mul_2exp_si(out, out, exponent - 64);
  if (fraction < 0)
    arf_neg(out, out);
}

// `value` as an extended number, rounded in direction `rounding` (ARF_RND_CEIL, _FLOOR or
// _NEAR); beyond the range it becomes an infinity, or zero when rounded towards it.
Extended ToExtended(const arf_t value, arf_rnd_t rounding) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  if (arf_is_nan(value))
    return std::numeric_limits<Extended>::quiet_NaN();
  if (arf_is_pos_inf(value))
    return kInfinity;
  if (arf_is_neg_inf(value))
    return -kInfinity;
  if (arf_is_zero(value))
    return 0;
  arf_t rounded;
  arf_init(rounded);
  arf_set_round(rounded, value, 64, rounding);
  fmpz_t mantissa, exponent;
  fmpz_init(mantissa);
  fmpz_init(exponent);
  arf_get_fmpz_2exp(mantissa, exponent, rounded);
  const bool negative = fmpz_sgn(mantissa) < 0;
  fmpz_abs(mantissa, mantissa);
  Extended result;
  if (fmpz_cmp_si(exponent, 20000) > 0) {
    result = kInfinity;
  } else if (fmpz_cmp_si(exponent, -20000) < 0) {
    result = 0;
  } else {
    result = std::ldexp(static_cast<Extended>(fmpz_get_ui(mantissa)),
                        static_cast<int>(fmpz_get_si(exponent)));
  }
  if (negative)
    result = -result;
  fmpz_clear(mantissa);
  fmpz_clear(exponent);
  arf_clear(rounded);
  // Far out or among the subnormals ldexp rounds to nearest: step outwards where a bound
  // must stay a bound.
  if (rounding == ARF_RND_CEIL || rounding == ARF_RND_FLOOR) {
    arf_t back;
    arf_init(back);
    if (std::isfinite(result)) {
      SetArf(back, result);
      const int order = arf_cmp(back, value);
      if (rounding == ARF_RND_CEIL && order < 0)
        result = std::nextafter(result, kInfinity);
      if (rounding == ARF_RND_FLOOR && order > 0)
        result = std::nextafter(result, -kInfinity);
    }
    arf_clear(back);
  }
  return result;
}

Extended Bound(void (*bound)(arf_t, const arb_t, slong), const arb_t x, arf_rnd_t rounding) {
  arf_t end;
  arf_init(end);
  bound(end, x, 64);
  const Extended result = ToExtended(end, rounding);
  arf_clear(end);
  return result;
}

}  // namespace

void SetExact(arb_t out, Extended x) {
  SetArf(arb_midref(out), x);
  mag_zero(arb_radref(out));
}

void SetHull(arb_t out, Extended a, Extended b) {
  Ball low, high;
  SetExact(low, a);
  SetExact(high, b);
  arb_union(out, low, high, kPrecision);
}

Extended UpperEnd(const arb_t x) {
  if (!arb_is_finite(x))
    return std::numeric_limits<Extended>::infinity();
  return Bound(arb_get_ubound_arf, x, ARF_RND_CEIL);
}

Extended LowerEnd(const arb_t x) {
  if (!arb_is_finite(x))
    return -std::numeric_limits<Extended>::infinity();
  return Bound(arb_get_lbound_arf, x, ARF_RND_FLOOR);
}

Extended Midpoint(const arb_t x) {
  return ToExtended(arb_midref(x), ARF_RND_NEAR);
}

Extended AbsUpper(const arb_t x) {
  if (!arb_is_finite(x))
    return std::numeric_limits<Extended>::infinity();
  return Bound(arb_get_abs_ubound_arf, x, ARF_RND_CEIL);
}

Extended AbsLower(const arb_t x) {
  if (!arb_is_finite(x))
    return 0;
  return Bound(arb_get_abs_lbound_arf, x, ARF_RND_FLOOR);
}

int SignOf(const arb_t x) {
  if (arb_is_positive(x))
    return 1;
  if (arb_is_negative(x))
    return -1;
  return 0;  // not proven, or not finite
}

// One coefficient vector of kLongest balls per node, and scratch space; Arb's series
// functions take no aliased operands, so every node writes its own vector.
struct TaylorEvaluator::Nodes {
  explicit Nodes(std::size_t count)
      : count(static_cast<slong>(count) + 3), all(_arb_vec_init(this->count * kLongest)) {}
  ~Nodes() { _arb_vec_clear(all, count * kLongest); }
  Nodes(const Nodes&) = delete;
  Nodes& operator=(const Nodes&) = delete;

  arb_ptr Node(std::size_t i) { return all + static_cast<slong>(i) * kLongest; }
  arb_ptr Scratch(int k) { return all + (count - 3 + k) * kLongest; }

  slong count;
  arb_ptr all;
};

TaylorEvaluator::TaylorEvaluator(const Equation& equation)
    : equation_(equation), nodes_(std::make_unique<Nodes>(equation.Tree().nodes.size())) {}

TaylorEvaluator::~TaylorEvaluator() = default;

namespace {

// arcctg a in (0, pi): the argument of a + i, continuous through a = 0.
void Arccot(arb_t out, const arb_t a, slong prec) {
  Ball one;
  arb_one(one);
  arb_atan2(out, one, a, prec);
}

void Indeterminate(arb_ptr v, slong n) {
  for (slong k = 0; k < n; ++k)
    arb_indeterminate(v + k);
}

// v = a^b for a series b that is a constant: by repeated products where b is an integer,
// which also serves a negative base, else as exp(b ln a).
void ConstantPower(arb_ptr v, arb_srcptr a, const arb_t b, slong n, slong prec, arb_ptr scratch) {
  fmpz_t whole;
  fmpz_init(whole);
  if (arb_is_exact(b) && arf_is_int(arb_midref(b)) && arf_cmpabs_2exp_si(arb_midref(b), 30) < 0) {
    arf_get_fmpz(whole, arb_midref(b), ARF_RND_DOWN);
    const slong e = fmpz_get_si(whole);
    if (e >= 0) {
      _arb_poly_pow_ui_trunc_binexp(v, a, n, static_cast<ulong>(e), n, prec);
    } else {
      _arb_poly_pow_ui_trunc_binexp(scratch, a, n, static_cast<ulong>(-e), n, prec);
      if (arb_contains_zero(scratch))
        Indeterminate(v, n);
      else
        _arb_poly_inv_series(v, scratch, n, n, prec);
    }
  } else {
    _arb_poly_pow_arb_series(v, a, n, b, n, prec);
  }
  fmpz_clear(whole);
}

bool IsConstant(arb_srcptr series, slong n) {
  for (slong k = 1; k < n; ++k) {
    if (!arb_is_zero(series + k))
      return false;
  }
  return true;
}

// v = g(a) for the elementary function g.
void FunctionSeries(arb_ptr v, Function function, arb_srcptr a, slong n, slong prec, arb_ptr s,
                    arb_ptr c) {
  switch (function) {
    case Function::kSin:
      return _arb_poly_sin_series(v, a, n, n, prec);
    case Function::kCos:
      return _arb_poly_cos_series(v, a, n, n, prec);
    case Function::kTan:
      return _arb_poly_tan_series(v, a, n, n, prec);
    case Function::kCot:
      _arb_poly_sin_cos_series(s, c, a, n, n, prec);
      if (arb_contains_zero(s))
        return Indeterminate(v, n);
      return _arb_poly_div_series(v, c, n, s, n, n, prec);
    case Function::kArcsin:
      return _arb_poly_asin_series(v, a, n, n, prec);
    case Function::kArccos:
      return _arb_poly_acos_series(v, a, n, n, prec);
    case Function::kArctan:
      return _arb_poly_atan_series(v, a, n, n, prec);
    case Function::kArccot:
      // -arctg past the first term, which is arcctg of a's first term.
      _arb_poly_atan_series(v, a, n, n, prec);
      _arb_vec_neg(v, v, n);
      return Arccot(v, a, prec);
    case Function::kSinh:
      return _arb_poly_sinh_series(v, a, n, n, prec);
    case Function::kCosh:
      return _arb_poly_cosh_series(v, a, n, n, prec);
    case Function::kTanh:
      _arb_poly_sinh_cosh_series(s, c, a, n, n, prec);
      return _arb_poly_div_series(v, s, n, c, n, n, prec);
    case Function::kLn:
      return _arb_poly_log_series(v, a, n, n, prec);
    case Function::kLg: {
      _arb_poly_log_series(v, a, n, n, prec);
      Ball ten;
      arb_log_ui(ten, 10, prec);
      return _arb_vec_scalar_div(v, v, n, ten, prec);
    }
    case Function::kSqrt:
      if (!arb_is_positive(a))  // sqrt has no derivative at 0
        return Indeterminate(v, n);
      return _arb_poly_sqrt_series(v, a, n, n, prec);
    case Function::kAbs:
      if (arb_is_positive(a))
        return _arb_vec_set(v, a, n);
      if (arb_is_negative(a))
        return _arb_vec_neg(v, a, n);
      Indeterminate(v, n);
      if (n == 1)  // the value alone is defined everywhere
        arb_abs(v, a);
      return;
  }
}

}  // namespace

bool TaylorEvaluator::Evaluate(const arb_t x, slong length, arb_ptr coefficients, slong precision) {
  const slong n = length;
  const slong prec = precision;
  const std::vector<EquationNode>& tree = equation_.Tree().nodes;
  Nodes& nodes = *nodes_;
  arb_ptr s = nodes.Scratch(0), c = nodes.Scratch(1), t = nodes.Scratch(2);
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const EquationNode& node = tree[i];
    arb_ptr v = nodes.Node(i);
    arb_srcptr a = nodes.Node(node.a), b = nodes.Node(node.b);
    switch (node.operation) {
      case Operation::kNumber:
      case Operation::kConstE:
        _arb_vec_zero(v, n);
        SetExact(v, node.number);
        break;
      case Operation::kVariable:
        _arb_vec_zero(v, n);
        arb_set(v, x);
        if (n > 1)
          arb_one(v + 1);
        break;
      case Operation::kNegate:
        _arb_vec_neg(v, a, n);
        break;
      case Operation::kAdd:
        _arb_vec_add(v, a, b, n, prec);
        break;
      case Operation::kSubtract:
        _arb_vec_sub(v, a, b, n, prec);
        break;
      case Operation::kMultiply:
        _arb_poly_mullow(v, a, n, b, n, n, prec);
        break;
      case Operation::kDivide:
        if (arb_contains_zero(b))
          Indeterminate(v, n);
        else
          _arb_poly_div_series(v, a, n, b, n, n, prec);
        break;
      case Operation::kPowerN:
        _arb_poly_pow_ui_trunc_binexp(v, a, n, node.count, n, prec);
        break;
      case Operation::kExp:
        _arb_poly_exp_series(v, a, n, n, prec);
        break;
      case Operation::kPower:
        if (IsConstant(b, n))
          ConstantPower(v, a, b, n, prec, t);
        else
          _arb_poly_pow_series(v, a, n, b, n, n, prec);
        break;
      case Operation::kFunction:
        if (node.count == 1) {
          FunctionSeries(v, node.function, a, n, prec, s, c);
        } else {
          FunctionSeries(t, node.function, a, n, prec, s, c);
          _arb_poly_pow_ui_trunc_binexp(v, t, n, node.count, n, prec);
        }
        break;
    }
  }
  _arb_vec_set(coefficients, nodes.Node(tree.size() - 1), n);
  return _arb_vec_is_finite(coefficients, n) != 0;
}

}  // namespace rootscan::balls
