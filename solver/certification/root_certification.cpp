// Root isolation in ball arithmetic: the procedure is isolation.h, f's ball evaluations
// come from the built-in equation's oracle (built_in_balls.h) or from the tree's
// (typed_balls.h).
#include "solver/certification/root_certification.h"

#include <algorithm>

#include "equation/equation.h"
#include "solver/certification/built_in_balls.h"
#include "solver/certification/isolation.h"
#include "solver/certification/typed_balls.h"

namespace rootscan {

namespace {

using certification::BuiltInBalls;
using certification::Isolation;
using certification::TypedBalls;

// The built-in f: its pole at 0 is known, and the bound around it proves no root there.
Certification CertifyBuiltIn(Extended low, Extended high, const CertificationLimits& limits) {
  Certification result;
  BuiltInBalls balls(result.evaluations);
  Isolation<BuiltInBalls> isolation(balls, limits, result);
  if (low < -kPoleRadius)
    isolation.Add(low, std::min(high, -kPoleRadius));
  if (low < kPoleRadius && high > -kPoleRadius && !PoleSignProven())
    isolation.Undecided(std::max(low, -kPoleRadius), std::min(high, kPoleRadius));
  if (high > kPoleRadius)
    isolation.Add(std::max(low, kPoleRadius), high);
  isolation.Run();
  isolation.Finish();
  return result;
}

Certification CertifyTyped(const Equation& equation, Extended low, Extended high,
                           const CertificationLimits& limits) {
  Certification result;
  TypedBalls balls(equation, result.evaluations);
  Isolation<TypedBalls> isolation(balls, limits, result);
  isolation.Add(low, high);
  isolation.Run();
  isolation.Finish();
  return result;
}

}  // namespace

Certification CertifyRoots(const Equation& equation, Extended low, Extended high,
                           const CertificationLimits& limits) {
  Certification result = equation.Visit(Overloaded{
      [&](BuiltInForm) { return CertifyBuiltIn(low, high, limits); },
      [&](TreeForm) { return CertifyTyped(equation, low, high, limits); },
  });
  result.knownPoles = equation.KnownPoles();
  return result;
}

}  // namespace rootscan
