// Taylor coefficients of a typed f: see tree_taylor.h. Every node's series is kept at the
// full length asked for, zeros included, so that no Arb series function meets an empty
// series. Where a series would have to divide by a constant term that holds 0, its
// coefficients are left not finite rather than handed to Arb.
//
// A power a^b with a positive base is a^b (the ball power of the constant terms, exact where
// the numbers are) times e^(b ln a - b0 ln a0): the constant term stays exact at points such
// as 2^2, so that an exact root there keeps its exact zero.
#include "solver/tree_taylor.h"

namespace rootscan {

namespace {

// p, extended with zeros to `length` coefficients.
void Pad(arb_poly_t p, slong length) {
  const slong had = arb_poly_length(p);
  arb_poly_fit_length(p, length);
  for (slong k = had; k < length; ++k)
    arb_zero(p->coeffs + k);
  _arb_poly_set_length(p, length);
}

void Indeterminate(arb_poly_t p, slong length) {
  arb_poly_fit_length(p, length);
  for (slong k = 0; k < length; ++k)
    arb_indeterminate(p->coeffs + k);
  _arb_poly_set_length(p, length);
}

bool ConstantTermHoldsZero(const arb_poly_t p) {
  return arb_poly_length(p) == 0 || arb_contains_zero(p->coeffs);
}

// out = a / b as series; not finite where b's constant term holds 0.
void Quotient(arb_poly_t out, const arb_poly_t a, const arb_poly_t b, slong length) {
  if (ConstantTermHoldsZero(b))
    return Indeterminate(out, length);
  arb_poly_div_series(out, a, b, length, kBallPrecision);
}

// out = a^n for an integer n (of either sign).
void IntegerPower(arb_poly_t out, const arb_poly_t a, slong n, slong length) {
  if (n >= 0)
    return arb_poly_pow_ui_trunc_binexp(out, a, static_cast<ulong>(n), length, kBallPrecision);
  arb_poly_t positive;
  arb_poly_init(positive);
  arb_poly_pow_ui_trunc_binexp(positive, a, static_cast<ulong>(-n), length, kBallPrecision);
  Pad(positive, length);
  if (ConstantTermHoldsZero(positive))
    Indeterminate(out, length);
  else
    arb_poly_inv_series(out, positive, length, kBallPrecision);
  arb_poly_clear(positive);
}

// out = a^b.
void Power(arb_poly_t out, const arb_poly_t a, const arb_poly_t b, slong length) {
  const bool constantExponent = arb_poly_length(b) <= 1 || [&] {
    for (slong k = 1; k < arb_poly_length(b); ++k) {
      if (!arb_is_zero(b->coeffs + k))
        return false;
    }
    return true;
  }();
  const arb_srcptr a0 = a->coeffs, b0 = b->coeffs;
  if (constantExponent && arb_is_exact(b0) && arb_is_int(b0) &&
      arf_cmpabs_2exp_si(arb_midref(b0), 62) < 0 && !arb_is_positive(a0)) {
    // A base that may be negative: only an integer power is defined there.
    return IntegerPower(out, a, arf_get_si(arb_midref(b0), ARF_RND_DOWN), length);
  }
  if (!arb_is_positive(a0))
    return Indeterminate(out, length);
  arb_poly_t exponent;
  arb_poly_init(exponent);
  arb_poly_log_series(exponent, a, length, kBallPrecision);
  arb_poly_mullow(exponent, exponent, b, length, kBallPrecision);
  Pad(exponent, length);
  arb_zero(exponent->coeffs);  // b ln a - b0 ln a0, whose constant term is exactly 0
  arb_poly_exp_series(out, exponent, length, kBallPrecision);
  Ball value;
  arb_pow(value, a0, b0, kBallPrecision);
  arb_poly_scalar_mul(out, out, value, kBallPrecision);
  arb_poly_clear(exponent);
}

void FunctionSeries(arb_poly_t out, Function function, const arb_poly_t a, slong length) {
  arb_poly_t s, c;
  switch (function) {
    case Function::kSin:
      return arb_poly_sin_series(out, a, length, kBallPrecision);
    case Function::kCos:
      return arb_poly_cos_series(out, a, length, kBallPrecision);
    case Function::kTan:
      return arb_poly_tan_series(out, a, length, kBallPrecision);
    case Function::kCot:
    case Function::kTanh:
      arb_poly_init(s);
      arb_poly_init(c);
      if (function == Function::kCot) {
        arb_poly_sin_cos_series(s, c, a, length, kBallPrecision);
        Pad(s, length);
        Quotient(out, c, s, length);
      } else {
        arb_poly_sinh_cosh_series(s, c, a, length, kBallPrecision);
        Pad(c, length);
        Quotient(out, s, c, length);
      }
      arb_poly_clear(s);
      arb_poly_clear(c);
      return;
    case Function::kArcsin:
      return arb_poly_asin_series(out, a, length, kBallPrecision);
    case Function::kArccos:
      return arb_poly_acos_series(out, a, length, kBallPrecision);
    case Function::kArctan:
      return arb_poly_atan_series(out, a, length, kBallPrecision);
    case Function::kArccot: {
      // The same series as -arctg past its first term, which is arcctg of the first term.
      arb_poly_atan_series(out, a, length, kBallPrecision);
      arb_poly_neg(out, out);
      Ball first, start;
      arb_poly_get_coeff_arb(start, a, 0);
      ArccotBall(first, start, kBallPrecision);
      arb_poly_set_coeff_arb(out, 0, first);
      return;
    }
    case Function::kSinh:
      return arb_poly_sinh_series(out, a, length, kBallPrecision);
    case Function::kCosh:
      return arb_poly_cosh_series(out, a, length, kBallPrecision);
    case Function::kLn:
    case Function::kLg:
      if (ConstantTermHoldsZero(a))
        return Indeterminate(out, length);
      arb_poly_log_series(out, a, length, kBallPrecision);
      if (function == Function::kLg) {
        Ball ten;
        arb_log_ui(ten, 10, kBallPrecision);
        arb_poly_scalar_div(out, out, ten, kBallPrecision);
      }
      return;
    case Function::kSqrt:
      if (ConstantTermHoldsZero(a))
        return Indeterminate(out, length);
      return arb_poly_sqrt_series(out, a, length, kBallPrecision);
    case Function::kAbs:
      if (arb_is_positive(a->coeffs))
        return arb_poly_set(out, a);
      if (arb_is_negative(a->coeffs))
        return arb_poly_neg(out, a);
      // |a| has no derivative where a may vanish: only its value is known.
      Indeterminate(out, length);
      arb_abs(out->coeffs, a->coeffs);
      return;
  }
}

}  // namespace

TreeTaylor::TreeTaylor(const EquationTree& tree)
    : tree_(tree), series_(new arb_poly_struct[tree.nodes.size()]) {
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
    arb_poly_init(series_.get() + i);
}

TreeTaylor::~TreeTaylor() {
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i)
    arb_poly_clear(series_.get() + i);
}

void TreeTaylor::Evaluate(const arb_t x, int order) {
  const slong length = order + 1;
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
    Node(i, x, length);
    Pad(series_.get() + i, length);
  }
}

void TreeTaylor::Coefficient(int k, arb_t out) const {
  arb_poly_get_coeff_arb(out, series_.get() + (tree_.nodes.size() - 1), k);
}

void TreeTaylor::Node(std::size_t i, const arb_t x, slong length) {
  const EquationNode& node = tree_.nodes[i];
  arb_poly_struct* out = series_.get() + i;
  const arb_poly_struct* a = series_.get() + node.a;
  const arb_poly_struct* b = series_.get() + node.b;
  switch (node.operation) {
    case Operation::kNumber:
    case Operation::kConstE: {
      Ball number;
      SetExact(number, node.number);
      arb_poly_set_arb(out, number);
      return;
    }
    case Operation::kVariable:
      arb_poly_set_arb(out, x);
      if (length > 1)
        arb_poly_set_coeff_si(out, 1, 1);
      return;
    case Operation::kNegate:
      return arb_poly_neg(out, a);
    case Operation::kAdd:
      return arb_poly_add(out, a, b, kBallPrecision);
    case Operation::kSubtract:
      return arb_poly_sub(out, a, b, kBallPrecision);
    case Operation::kMultiply:
      return arb_poly_mullow(out, a, b, length, kBallPrecision);
    case Operation::kDivide:
      return Quotient(out, a, b, length);
    case Operation::kPowerN:
      return arb_poly_pow_ui_trunc_binexp(out, a, node.count, length, kBallPrecision);
    case Operation::kExp:
      return arb_poly_exp_series(out, a, length, kBallPrecision);
    case Operation::kPower:
      return Power(out, a, b, length);
    case Operation::kFunction:
      FunctionSeries(out, node.function, a, length);
      if (node.count > 1) {
        Pad(out, length);
        arb_poly_t power;
        arb_poly_init(power);
        arb_poly_pow_ui_trunc_binexp(power, out, node.count, length, kBallPrecision);
        arb_poly_swap(out, power);
        arb_poly_clear(power);
      }
      return;
  }
}

}  // namespace rootscan
