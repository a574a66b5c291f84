// The functions of the notation, one rule each: the names a student may type, and what every
// evaluator needs of the function g: its value, its first two derivatives, its range over a
// range of arguments, its ball, its derivative's ball and its power series. Adding a function
// to the notation is adding its rule (and its Function value) and its tests.
#pragma once

#include <arb.h>
#include <arb_poly.h>

#include <array>
#include <span>
#include <string_view>

#include "equation/equation_tree.h"
#include "equation/value_range.h"

namespace rootscan {

// g'(u) and g''(u).
struct Slopes {
  Extended first;
  Extended second;
};

struct FunctionRule {
  Function function;
  // The Russian textbook name, then the international one where it differs (else empty).
  std::array<std::string_view, 2> names;
  // g(u) in extended precision with the checked arithmetic: faults as the evaluation does.
  Extended (*value)(Extended u);
  // g'(u) and g''(u), given g = value(u); checked like the value.
  Slopes (*slopes)(Extended u, Extended g);
  // A range that holds g's extended value at every argument of `u`; nothing when g might
  // fault there.
  RangeResult (*range)(Range u);
  // g over the ball u, and g' over it given g's ball, at kBallPrecision.
  void (*ball)(arb_t out, const arb_t u);
  void (*slopeBall)(arb_t out, const arb_t u, const arb_t g);
  // g composed with the series u, truncated to `length` terms; not finite where a derivative
  // of g is undefined at u's constant term (a pole, ln at 0, abs at 0 past its value).
  void (*series)(arb_poly_t out, const arb_poly_t u, slong length, slong precision);
};

// Every rule, in the order of Function's values.
std::span<const FunctionRule> FunctionRules();
const FunctionRule& RuleOf(Function function);

}  // namespace rootscan
