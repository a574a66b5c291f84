// Functions for the methods' tests, each with f, f' and f'' by forward differentiation: a
// number carries its first two derivatives through every operation.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "solver/solver.h"

namespace rootscan::testing {

struct Jet {
  Extended value, first, second;
};

inline Jet Variable(Extended x) {
  return {x, 1, 0};
}
inline Jet Constant(Extended c) {
  return {c, 0, 0};
}
inline Jet operator+(Jet a, Jet b) {
  return {a.value + b.value, a.first + b.first, a.second + b.second};
}
inline Jet operator-(Jet a, Jet b) {
  return {a.value - b.value, a.first - b.first, a.second - b.second};
}
inline Jet operator*(Jet a, Jet b) {
  return {a.value * b.value, a.first * b.value + a.value * b.first,
          a.second * b.value + 2 * a.first * b.first + a.value * b.second};
}
inline Jet operator/(Jet a, Jet b) {
  const Extended q = a.value / b.value;
  const Extended q1 = (a.first - q * b.first) / b.value;
  const Extended q2 = (a.second - 2 * q1 * b.first - q * b.second) / b.value;
  return {q, q1, q2};
}
inline Jet Exp(Jet a) {
  const Extended e = std::exp(a.value);
  return {e, e * a.first, e * (a.second + a.first * a.first)};
}
inline Jet Sin(Jet a) {
  const Extended s = std::sin(a.value), c = std::cos(a.value);
  return {s, c * a.first, c * a.second - s * a.first * a.first};
}

// A function of the table: f(x) from `value` (which may raise the program's faults), the
// derivatives from `jet`.
struct TestFunction {
  std::string name;
  std::function<Extended(Extended)> value;
  std::function<Jet(Jet)> jet;

  Extended operator()(Extended x) const { return value(x); }
  Jet ValueAndDerivatives(Extended x) const {
    Jet d = jet(Variable(x));
    d.value = value(x);
    return d;
  }
};

// The program's equation, its value bit for bit EquationValue's.
inline TestFunction BuiltInEquation() {
  return {"e^x/x^3-sin^3(x)-2", EquationValue, [](Jet x) {
            const Jet s = Sin(x);
            return Exp(x) / (x * x * x) - s * s * s - Constant(2);
          }};
}

}  // namespace rootscan::testing
