// Small steps on Arb's truncated power series that the tree's series evaluator and the
// functions' own series share. Every series is kept at the full length asked for, zeros
// included, so that no Arb series function meets an empty series; where a series would have
// to divide by a constant term that holds 0, its coefficients are left not finite.
#pragma once

#include <arb_poly.h>

namespace rootscan {

// p, extended with zeros to `length` coefficients.
void PadSeries(arb_poly_t p, slong length);
// `length` coefficients that are not finite: nothing is known of them.
void IndeterminateSeries(arb_poly_t p, slong length);
bool ConstantTermHoldsZero(const arb_poly_t p);
// out = a / b; not finite where b's constant term holds 0.
void SeriesQuotient(arb_poly_t out, const arb_poly_t a, const arb_poly_t b, slong length,
                    slong precision);

}  // namespace rootscan
