// The real roots of f on an interval, proven in ball arithmetic (Arb): each root comes
// in an enclosure that is proven to hold exactly one root, and what the proof could not
// settle within its limits is given back as undecided, never as free of roots.
#pragma once

#include <vector>

#include "solver/solver.h"

namespace rootscan {

struct Enclosure {
  Extended low;
  Extended high;
};

// Running out of either limit leaves the rest of the interval undecided. The defaults keep
// a certification within a few milliseconds.
struct CertificationLimits {
  int maxDepth = 200;         // bisections of one piece
  int maxEvaluations = 1000;  // evaluations of f or f' in ball arithmetic
};

struct Certification {
  // Ascending. f has opposite signs at low and high and f' has no zero in between, so
  // each holds exactly one root, a simple one; high - low <= 1e-15 * max(1, |x|).
  std::vector<Enclosure> roots;
  std::vector<Enclosure> undecided;  // ascending, apart from one another
  int evaluations = 0;
  // Typed equations: undecided pieces too narrow to halve where f is unbounded (its ball
  // is not finite), ascending. The built-in f has its one pole at 0 instead.
  std::vector<Enclosure> poles = {};
  bool poleAtZero = true;
};

// Every root of the built-in f in [low, high] (the pole at 0 holds none).
Certification CertifyRoots(Extended low, Extended high, const CertificationLimits& limits = {});
// Every root of a typed f in [low, high]; the built-in equation is certified as above.
Certification CertifyRoots(const Equation& equation, Extended low, Extended high,
                           const CertificationLimits& limits = {});

// For 0 < |x| <= kPoleRadius, f has the sign of x, so no root lies there. PoleSignProven
// checks the bound behind that for a radius, in ball arithmetic; the certification asks it
// for kPoleRadius and leaves [-kPoleRadius, kPoleRadius] undecided should it fail.
inline constexpr Extended kPoleRadius = 0.5L;
bool PoleSignProven(Extended radius = kPoleRadius);

}  // namespace rootscan
