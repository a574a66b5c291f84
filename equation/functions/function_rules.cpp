// One rule per function of the notation; see function_rules.h. The derivatives follow
//   (tg u)' = 1 + tg^2 u,  (ctg u)' = -(1 + ctg^2 u),  (th u)' = 1 - th^2 u,
//   (arcsin u)' = 1 / sqrt(1 - u^2),  (arctg u)' = 1 / (1 + u^2),  (lg u)' = 1 / (u ln 10),
// with the second derivatives differentiated once more, and arccos, arcctg the negated
// arcsin, arctg. A value that can fault is checked; the ranges take the library function's
// values at the ends and at its turning points, widened for its error (value_range.h).
#include "equation/functions/function_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "equation/balls/ball.h"
#include "equation/balls/series.h"
#include "equation/checked_arithmetic.h"
#include "equation/equation_value.h"

namespace rootscan {

namespace {

// The ball value and slope rules below get no precision argument, so they all work at this one;
// the series rules use the precision their caller passes instead.
constexpr slong kPrecision = kBallPrecision;

// 1 + g^2, the slope of tg, and its own slope 2 g (1 + g^2).
Slopes TangentSlopes(Extended g) {
  // g is the tangent already computed for the value, so no second library call is made. Squaring g
  // comes first and faults long before the unchecked 2 * g could leave the extended range. For g =
  // 1 the slopes are 2 and 4.
  const Extended g1 = Add(1, Mul(g, g));
  return {g1, Mul(2 * g, g1)};
}

// 1 / sqrt(1 - u^2), the slope of arcsin, and u / (1 - u^2)^(3/2).
Slopes ArcsineSlopes(Extended u) {
  // The slope faults where arcsin itself does not: at u = 1 or -1 rest is 0 and the division by
  // its root is a division by zero. Beyond that the root of a negative is a NaN for CheckedResult.
  // For u = 0.6, rest is 0.64, the first slope 1.25 and the second 0.6 * 1.25 / 0.64 = 1.171875.
  const Extended rest = Sub(1, Mul(u, u));
  const Extended g1 = Div(1, CheckedResult(std::sqrt(rest)));
  return {g1, Div(Mul(u, g1), rest)};
}

// 1 / (1 + u^2), the slope of arctg, and -2u / (1 + u^2)^2.
Slopes ArctangentSlopes(Extended u) {
  // The divisor is at least 1, so only the square of a huge u can fault here. For u = 1 the slopes
  // are 0.5 and -2 * 0.25 = -0.5.
  const Extended g1 = Div(1, Add(1, Mul(u, u)));
  return {g1, Mul(-2 * u, Mul(g1, g1))};
}

// 1 / (u scale) and -1 / (u^2 scale): ln for scale 1, lg for ln 10.
Slopes LogarithmSlopes(Extended u, Extended scale) {
  // The second slope is the first one negated and divided by u once more: for u = 2 and scale 1
  // they are 0.5 and -0.25.
  const Extended g1 = Div(1, Mul(u, scale));
  return {g1, Div(-g1, u)};
}

// arccos is pi/2 - arcsin and arcctg is pi/2 - arctg; the constant vanishes on differentiation, so
// a change of sign serves both derivatives.
Slopes Negated(Slopes s) {
  return {-s.first, -s.second};
}

Extended CheckedLogarithm(Extended u, Extended (*log)(Extended)) {
  // The library logarithm of 0 is minus infinity, so zero is caught first to be reported as a
  // division by zero. A negative u gives a NaN, which is left to CheckedResult.
  if (u == 0)
    throw EZeroDivide();
  return CheckedResult(log(u));
}

RangeResult WithinOne(Range u, RangeResult (*over)(Range)) {
  // Written as a negation so that a NaN end is refused too. A range that only partly leaves [-1,
  // 1], such as [0.5, 1.2], gets no result at all rather than a clipped one.
  if (!(u.lo >= -1 && u.hi <= 1))
    return std::nullopt;
  return over(u);
}

RangeResult PositiveOnly(Range u, Extended (*f)(Extended)) {
  // Zero itself is refused, since the logarithm has no finite value there; checking the lower end
  // is enough because the upper one is not below it.
  if (!(u.lo > 0))
    return std::nullopt;
  return Increasing(u, f);
}

// 1 + g^2 over a ball, negated for ctg.
void TangentSlopeBall(arb_t out, const arb_t g, bool negated) {
  arb_sqr(out, g, kPrecision);
  arb_add_ui(out, out, 1, kPrecision);
  if (negated)
    arb_neg(out, out);
}

// 1 / sqrt(1 - u^2) over a ball, negated for arccos.
void ArcsineSlopeBall(arb_t out, const arb_t u, bool negated) {
  // Arb subtracts an integer from a ball, so 1 - u^2 is formed as u^2 - 1 and negated. If the ball
  // of u reaches 1 or -1, the reciprocal root comes out indeterminate instead of raising a fault.
  Ball t;
  arb_sqr(t, u, kPrecision);
  arb_sub_ui(t, t, 1, kPrecision);
  arb_neg(t, t);
  arb_rsqrt(out, t, kPrecision);
  if (negated)
    arb_neg(out, out);
}

// 1 / (1 + u^2) over a ball, negated for arcctg.
void ArctangentSlopeBall(arb_t out, const arb_t u, bool negated) {
  Ball t;
  arb_sqr(t, u, kPrecision);
  arb_add_ui(t, t, 1, kPrecision);
  arb_inv(out, t, kPrecision);
  if (negated)
    arb_neg(out, out);
}

// ctg = cos / sin and th = sh / ch as series, the divisor padded to the length.
void QuotientSeries(arb_poly_t out, const arb_poly_t u, slong length, slong precision,
                    bool cotangent) {
  // These are plain Arb polynomials, initialised here and cleared by hand at the end, so neither
  // branch may return early.
  arb_poly_t s, c;
  arb_poly_init(s);
  arb_poly_init(c);
  if (cotangent) {
    arb_poly_sin_cos_series(s, c, u, length, precision);
    // Arb may return fewer than length coefficients, just one for a constant u. Only the divisor
    // is padded: the sine here, the hyperbolic cosine in the other branch.
    PadSeries(s, length);
    SeriesQuotient(out, c, s, length, precision);
  } else {
    arb_poly_sinh_cosh_series(s, c, u, length, precision);
    PadSeries(c, length);
    SeriesQuotient(out, s, c, length, precision);
  }
  arb_poly_clear(s);
  arb_poly_clear(c);
}

// ln and lg as series; lg is ln / ln 10.
void LogarithmSeries(arb_poly_t out, const arb_poly_t u, slong length, slong precision,
                     bool decimal) {
  // Where the constant term may be zero the logarithm has no expansion, so no coefficient can be
  // given, not even the value.
  if (ConstantTermHoldsZero(u))
    return IndeterminateSeries(out, length);
  arb_poly_log_series(out, u, length, precision);
  if (decimal) {
    // ln 10 is a constant factor, so one division scales the value and all the higher coefficients
    // alike.
    Ball ten;
    arb_log_ui(ten, 10, precision);
    arb_poly_scalar_div(out, out, ten, precision);
  }
}

// Each row holds the function, its spellings, the value, both slopes, the range, then the ball
// value, ball slope and series. The slope rules are handed u and the value g already found at u,
// and use whichever is cheaper. The tokenizer takes its names from here, so a new spelling needs
// no other change, but it must consist of Latin letters to be matched within a run. RuleOf indexes
// the table, so the rows must follow the order of Function.
constexpr FunctionRule kRules[] = {
    {Function::kSin,
     {"sin"},
     [](Extended u) { return std::sin(u); },
     [](Extended u, Extended g) {
       // The second derivative of sin is -sin, so the value g is reused with its sign changed; the
       // cosine below does the same.
       return Slopes{std::cos(u), -g};
     },
     SineRange,
     [](arb_t out, const arb_t u) { arb_sin(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { arb_cos(out, u, kPrecision); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_sin_series(out, u, n, p);
     }},
    {Function::kCos,
     {"cos"},
     [](Extended u) { return std::cos(u); },
     [](Extended u, Extended g) {
       return Slopes{-std::sin(u), -g};
     },
     CosineRange,
     [](arb_t out, const arb_t u) { arb_cos(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) {
       arb_sin(out, u, kPrecision);
       arb_neg(out, out);
     },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_cos_series(out, u, n, p);
     }},
    {Function::kTan,
     {"tg", "tan"},
     [](Extended u) { return CheckedResult(std::tan(u)); },
     [](Extended, Extended g) { return TangentSlopes(g); },
     TangentRange,
     [](arb_t out, const arb_t u) { arb_tan(out, u, kPrecision); },
     [](arb_t out, const arb_t, const arb_t g) { TangentSlopeBall(out, g, false); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_tan_series(out, u, n, p);
     }},
    {Function::kCot,
     {"ctg", "cot"},
     [](Extended u) { return Div(1, CheckedResult(std::tan(u))); },
     [](Extended, Extended g) {
       // g1 is already negative, so -2 * g * g1 has the sign of g: for g = 1 the slopes are -2 and
       // 4.
       const Extended g1 = -Add(1, Mul(g, g));
       return Slopes{g1, Mul(-2 * g, g1)};
     },
     [](Range u) {
       // The range is that of 1 / tg, with {1, 1} standing for the number 1; when the tangent has
       // no range, ctg gets none either.
       const RangeResult tangent = TangentRange(u);
       return tangent ? Quotient({1, 1}, *tangent) : std::nullopt;
     },
     [](arb_t out, const arb_t u) { arb_cot(out, u, kPrecision); },
     [](arb_t out, const arb_t, const arb_t g) { TangentSlopeBall(out, g, true); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       QuotientSeries(out, u, n, p, true);
     }},
    {Function::kArcsin,
     {"arcsin", "asin"},
     [](Extended u) { return CheckedResult(std::asin(u)); },
     [](Extended u, Extended) { return ArcsineSlopes(u); },
     [](Range u) {
       return WithinOne(
           u, [](Range a) { return Increasing(a, [](Extended x) { return std::asin(x); }); });
     },
     [](arb_t out, const arb_t u) { arb_asin(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { ArcsineSlopeBall(out, u, false); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_asin_series(out, u, n, p);
     }},
    {Function::kArccos,
     {"arccos", "acos"},
     [](Extended u) { return CheckedResult(std::acos(u)); },
     [](Extended u, Extended) { return Negated(ArcsineSlopes(u)); },
     [](Range u) {
       // arccos decreases, so the upper end of u gives the lower bound: [0, 1] becomes 0 to pi/2
       // before widening.
       return WithinOne(u, [](Range a) { return Widened(std::acos(a.hi), std::acos(a.lo)); });
     },
     [](arb_t out, const arb_t u) { arb_acos(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { ArcsineSlopeBall(out, u, true); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_acos_series(out, u, n, p);
     }},
    {Function::kArctan,
     {"arctg", "atan"},
     [](Extended u) { return std::atan(u); },
     [](Extended u, Extended) { return ArctangentSlopes(u); },
     [](Range u) { return Increasing(u, [](Extended x) { return std::atan(x); }); },
     [](arb_t out, const arb_t u) { arb_atan(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { ArctangentSlopeBall(out, u, false); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_atan_series(out, u, n, p);
     }},
    {Function::kArccot,
     {"arcctg", "arccot"},
     Arccot,
     [](Extended u, Extended) { return Negated(ArctangentSlopes(u)); },
     [](Range u) { return Widened(Arccot(u.hi), Arccot(u.lo)); },
     [](arb_t out, const arb_t u) { ArccotBall(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { ArctangentSlopeBall(out, u, true); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       // The series of -arctg past its first term, which is arcctg of u's first term.
       arb_poly_atan_series(out, u, n, p);
       // Negation makes the higher coefficients right, but leaves the constant term pi/2 short:
       // for a first term of 1 it is -pi/4, where arcctg is pi/4. It is therefore replaced below.
       arb_poly_neg(out, out);
       Ball first, start;
       // u is read after out has been written, so the two must be different polynomials.
       arb_poly_get_coeff_arb(start, u, 0);
       ArccotBall(first, start, p);
       arb_poly_set_coeff_arb(out, 0, first);
     }},
    {Function::kSinh,
     {"sh", "sinh"},
     [](Extended u) { return CheckedResult(std::sinh(u)); },
     [](Extended u, Extended g) {
       // The hyperbolic cosine is a new library call that can overflow on its own, so it is
       // checked; the second derivative is the value g itself.
       return Slopes{CheckedResult(std::cosh(u)), g};
     },
     [](Range u) { return Increasing(u, [](Extended x) { return std::sinh(x); }); },
     [](arb_t out, const arb_t u) { arb_sinh(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { arb_cosh(out, u, kPrecision); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_sinh_series(out, u, n, p);
     }},
    {Function::kCosh,
     {"ch", "cosh"},
     [](Extended u) { return CheckedResult(std::cosh(u)); },
     [](Extended u, Extended g) {
       return Slopes{CheckedResult(std::sinh(u)), g};
     },
     [](Range u) {
       const Extended ca = std::cosh(u.lo), cb = std::cosh(u.hi);
       // ch is even with its minimum 1 at zero, which the ends miss when u spans zero: [-1, 2] has
       // end values of about 1.54 and 3.76, yet the range starts at 1. On one side of zero the
       // ends do bound it, but ch falls for negative u, hence the min and max.
       if (u.lo <= 0 && u.hi >= 0)
         return Widened(1, std::max(ca, cb));
       return Widened(std::min(ca, cb), std::max(ca, cb));
     },
     [](arb_t out, const arb_t u) { arb_cosh(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { arb_sinh(out, u, kPrecision); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       arb_poly_cosh_series(out, u, n, p);
     }},
    {Function::kTanh,
     {"th", "tanh"},
     [](Extended u) { return std::tanh(u); },
     [](Extended, Extended g) {
       // For large u the value rounds to 1 or -1 and both slopes become zero without a fault. For
       // g = 0.5 they are 0.75 and -0.75.
       const Extended g1 = Sub(1, Mul(g, g));
       return Slopes{g1, Mul(-2 * g, g1)};
     },
     [](Range u) { return Increasing(u, [](Extended x) { return std::tanh(x); }); },
     [](arb_t out, const arb_t u) { arb_tanh(out, u, kPrecision); },
     [](arb_t out, const arb_t, const arb_t g) {
       arb_sqr(out, g, kPrecision);
       arb_sub_ui(out, out, 1, kPrecision);
       arb_neg(out, out);
     },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       QuotientSeries(out, u, n, p, false);
     }},
    {Function::kLn,
     {"ln"},
     [](Extended u) { return CheckedLogarithm(u, [](Extended x) { return std::log(x); }); },
     [](Extended u, Extended) { return LogarithmSlopes(u, 1); },
     [](Range u) { return PositiveOnly(u, [](Extended x) { return std::log(x); }); },
     [](arb_t out, const arb_t u) { arb_log(out, u, kPrecision); },
     [](arb_t out, const arb_t u, const arb_t) { arb_inv(out, u, kPrecision); },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       LogarithmSeries(out, u, n, p, false);
     }},
    {Function::kLg,
     {"lg"},
     [](Extended u) { return CheckedLogarithm(u, [](Extended x) { return std::log10(x); }); },
     [](Extended u, Extended) { return LogarithmSlopes(u, std::numbers::ln10_v<Extended>); },
     [](Range u) { return PositiveOnly(u, [](Extended x) { return std::log10(x); }); },
     [](arb_t out, const arb_t u) {
       // ln 10 is held as a ball, so its own rounding error is counted in the radius of the
       // quotient.
       Ball ten;
       arb_log_ui(ten, 10, kPrecision);
       arb_log(out, u, kPrecision);
       arb_div(out, out, ten, kPrecision);
     },
     [](arb_t out, const arb_t u, const arb_t) {
       Ball t;
       arb_log_ui(t, 10, kPrecision);
       arb_mul(t, t, u, kPrecision);
       arb_inv(out, t, kPrecision);
     },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       LogarithmSeries(out, u, n, p, true);
     }},
    {Function::kSqrt,
     {"sqrt"},
     [](Extended u) { return CheckedResult(std::sqrt(u)); },
     [](Extended u, Extended g) {
       // At u = 0 the value is 0 but the slope divides by it, so this faults as a division by
       // zero. For u = 4, g is 2 and the slopes are 0.25 and -0.25 / 8 = -0.03125.
       const Extended g1 = Div(Extended{0.5L}, g);
       return Slopes{g1, Div(-g1, Mul(2, u))};
     },
     [](Range u) {
       // Unlike the logarithms, the root accepts a lower end of exactly 0.
       return u.lo >= 0 ? Increasing(u, [](Extended x) { return std::sqrt(x); }) : std::nullopt;
     },
     [](arb_t out, const arb_t u) { arb_sqrt(out, u, kPrecision); },
     [](arb_t out, const arb_t, const arb_t g) {
       Ball t;
       // Multiplying by 2^1 changes only the exponent, so 2g is exact and only the inversion
       // rounds.
       arb_mul_2exp_si(t, g, 1);
       arb_inv(out, t, kPrecision);
     },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong p) {
       // The root's derivatives grow without bound at zero, so the whole series is given up there,
       // the constant term included.
       if (ConstantTermHoldsZero(u))
         return IndeterminateSeries(out, n);
       arb_poly_sqrt_series(out, u, n, p);
     }},
    {Function::kAbs,
     {"abs"},
     [](Extended u) { return std::fabs(u); },
     [](Extended u, Extended) {
       // At u = 0, where the derivative does not exist, the slope is given as 0 and nothing
       // faults.
       return Slopes{u > 0 ? 1.0L : (u < 0 ? -1.0L : 0.0L), 0};
     },
     [](Range u) -> RangeResult {
       // The absolute value is exact, so no branch widens the result. [-3, -1] becomes [1, 3] with
       // its ends swapped, and [-3, 2] becomes [0, 3].
       if (u.lo >= 0)
         return u;
       if (u.hi <= 0)
         return Range{-u.hi, -u.lo};
       return Range{0, std::max(-u.lo, u.hi)};
     },
     [](arb_t out, const arb_t u) { arb_abs(out, u); },
     [](arb_t out, const arb_t u, const arb_t) {
       // When the ball of u does not settle the sign, the result is 0 with radius 1, which covers
       // both possible slopes, -1 and 1.
       if (arb_is_positive(u))
         arb_one(out);
       else if (arb_is_negative(u))
         arb_set_si(out, -1);
       else
         arb_zero_pm_one(out);
     },
     [](arb_poly_t out, const arb_poly_t u, slong n, slong) {
       // The constant term is read directly, so u must have at least one coefficient. With a
       // settled sign u is copied whole, not cut to n terms.
       if (arb_is_positive(u->coeffs))
         return arb_poly_set(out, u);
       if (arb_is_negative(u->coeffs))
         return arb_poly_neg(out, u);
       // |u| has no derivative where u may vanish: only its value is known.
       IndeterminateSeries(out, n);
       // This overwrites the constant term just made indeterminate, so it must come after that
       // call, and out must not be u itself.
       arb_abs(out->coeffs, u->coeffs);
     }},
};

// Runs at compile time, comparing each row's function with the row's index.
constexpr bool InFunctionOrder() {
  for (std::size_t i = 0; i < std::size(kRules); ++i) {
    if (static_cast<std::size_t>(kRules[i].function) != i)
      return false;
  }
  return true;
}
// The order check alone would pass a table missing its last rows, so the size is compared as well.
// The count rests on kAbs being the last enumerator: one added after it would go unnoticed here.
static_assert(std::size(kRules) == static_cast<std::size_t>(Function::kAbs) + 1 &&
                  InFunctionOrder(),
              "one rule per function, in the order of Function's values");

}  // namespace

// The view refers to a table that lives as long as the program, so callers may keep references
// into it.
std::span<const FunctionRule> FunctionRules() {
  return kRules;
}

// There is no bounds check: the assertion above guarantees a matching row for every enumerator up
// to kAbs.
const FunctionRule& RuleOf(Function function) {
  return kRules[static_cast<std::size_t>(function)];
}

}  // namespace rootscan
