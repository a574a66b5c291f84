// f' and f'' of the built-in equation by forward differentiation: (u, u', u'') through
// products, the quotient, exp and sin by the chain rule.
#include "solver/methods/built_in_function.h"

#include <cmath>

#include "solver/checked_arithmetic.h"

namespace rootscan {

namespace {

struct Jet {
  Extended value, first, second;
};

Jet operator*(Jet a, Jet b) {
  return {a.value * b.value, a.first * b.value + a.value * b.first,
          a.second * b.value + 2 * a.first * b.first + a.value * b.second};
}

Jet operator/(Jet a, Jet b) {
  const Extended q = a.value / b.value;
  const Extended q1 = (a.first - q * b.first) / b.value;
  return {q, q1, (a.second - 2 * q1 * b.first - q * b.second) / b.value};
}

}  // namespace

BuiltInDerivatives BuiltInFunction::ValueAndDerivatives(Extended x) const {
  const Extended value = EquationValue(x);  // x = 0 and overflows fault here
  const Jet t{x, 1, 0};
  const Extended e = std::exp(x);
  const Extended s = std::sin(x), c = std::cos(x);
  const Jet exp{e, e, e};
  const Jet sin{s, c, -s};
  const Jet f = exp / (t * t * t);
  const Jet sin3 = sin * sin * sin;
  return {value, CheckedResult(f.first - sin3.first), CheckedResult(f.second - sin3.second)};
}

}  // namespace rootscan
