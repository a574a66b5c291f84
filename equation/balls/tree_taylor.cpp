// Taylor coefficients of a typed f: see tree_taylor.h. Every node's series is kept at the
// full length asked for, zeros included, so that no Arb series function meets an empty
// series. Where a series would have to divide by a constant term that holds 0, its
// coefficients are left not finite rather than handed to Arb.
//
// A power a^b with a positive base is a^b (the ball power of the constant terms, exact where
// the numbers are) times e^(b ln a - b0 ln a0): the constant term stays exact at points such
// as 2^2, so that an exact root there keeps its exact zero.
#include "equation/balls/tree_taylor.h"

#include "equation/balls/series.h"
#include "equation/functions/function_rules.h"

namespace rootscan {

namespace {

// out = a^n for an integer n (of either sign).
void IntegerPower(arb_poly_t out, const arb_poly_t a, slong n, slong length, slong precision) {
  if (n >= 0)
    return arb_poly_pow_ui_trunc_binexp(out, a, static_cast<ulong>(n), length, precision);
  arb_poly_t positive;
  arb_poly_init(positive);
  arb_poly_pow_ui_trunc_binexp(positive, a, static_cast<ulong>(-n), length, precision);
  PadSeries(positive, length);
  if (ConstantTermHoldsZero(positive))
    IndeterminateSeries(out, length);
  else
    arb_poly_inv_series(out, positive, length, precision);
  arb_poly_clear(positive);
}

// out = a^b.
void Power(arb_poly_t out, const arb_poly_t a, const arb_poly_t b, slong length, slong precision) {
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
    return IntegerPower(out, a, arf_get_si(arb_midref(b0), ARF_RND_DOWN), length, precision);
  }
  if (!arb_is_positive(a0))
    return IndeterminateSeries(out, length);
  arb_poly_t exponent;
  arb_poly_init(exponent);
  arb_poly_log_series(exponent, a, length, precision);
  arb_poly_mullow(exponent, exponent, b, length, precision);
  PadSeries(exponent, length);
  arb_zero(exponent->coeffs);  // b ln a - b0 ln a0, whose constant term is exactly 0
  arb_poly_exp_series(out, exponent, length, precision);
  Ball value;
  arb_pow(value, a0, b0, precision);
  arb_poly_scalar_mul(out, out, value, precision);
  arb_poly_clear(exponent);
}

}  // namespace

TreeTaylor::TreeTaylor(const EquationTree& tree, slong precision)
    : tree_(tree), precision_(precision), series_(new arb_poly_struct[tree.nodes.size()]) {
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
    PadSeries(series_.get() + i, length);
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
      return arb_poly_add(out, a, b, precision_);
    case Operation::kSubtract:
      return arb_poly_sub(out, a, b, precision_);
    case Operation::kMultiply:
      return arb_poly_mullow(out, a, b, length, precision_);
    case Operation::kDivide:
      return SeriesQuotient(out, a, b, length, precision_);
    case Operation::kPowerN:
      return arb_poly_pow_ui_trunc_binexp(out, a, node.count, length, precision_);
    case Operation::kExp:
      return arb_poly_exp_series(out, a, length, precision_);
    case Operation::kPower:
      return Power(out, a, b, length, precision_);
    case Operation::kFunction:
      RuleOf(node.function).series(out, a, length, precision_);
      if (node.count > 1) {
        PadSeries(out, length);
        arb_poly_t power;
        arb_poly_init(power);
        arb_poly_pow_ui_trunc_binexp(power, out, node.count, length, precision_);
        arb_poly_swap(out, power);
        arb_poly_clear(power);
      }
      return;
  }
}

}  // namespace rootscan
