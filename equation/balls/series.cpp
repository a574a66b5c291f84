// Steps on truncated power series: see series.h.
#include "equation/balls/series.h"

namespace rootscan {

void PadSeries(arb_poly_t p, slong length) {
  const slong had = arb_poly_length(p);
  arb_poly_fit_length(p, length);
  // Slots past the old length may hold stale values: padding 2 coefficients to 9 clears indices 2
  // to 8.
  for (slong k = had; k < length; ++k)
    arb_zero(p->coeffs + k);
  // Keeps trailing zeros, which a normalising call would trim; a longer p is cut to `length`.
  _arb_poly_set_length(p, length);
}

void IndeterminateSeries(arb_poly_t p, slong length) {
  arb_poly_fit_length(p, length);
  for (slong k = 0; k < length; ++k)
    arb_indeterminate(p->coeffs + k);
  _arb_poly_set_length(p, length);
}

bool ConstantTermHoldsZero(const arb_poly_t p) {
  // An empty series is zero, and testing that first avoids reading a coefficient it lacks.
  return arb_poly_length(p) == 0 || arb_contains_zero(p->coeffs);
}

void SeriesQuotient(arb_poly_t out, const arb_poly_t a, const arb_poly_t b, slong length,
                    slong precision) {
  if (ConstantTermHoldsZero(b))
    return IndeterminateSeries(out, length);
  arb_poly_div_series(out, a, b, length, precision);
}

}  // namespace rootscan
