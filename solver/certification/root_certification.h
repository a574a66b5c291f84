// The real roots of f on an interval, proven in ball arithmetic (Arb): each root comes
// in an enclosure that is proven to hold exactly one root, or as an exact point where f is
// exactly 0, with its multiplicity; a stretch where f is proven to change sign but the root
// may be multiple is an existence enclosure; and what the proof could not settle within its
// limits is given back as undecided, never as free of roots.
#pragma once

#include <functional>
#include <vector>

#include "solver/solver.h"

namespace rootscan {

struct Enclosure {
  Extended low;
  Extended high;
};

struct CertifiedRoot : Enclosure {
  // How many times the root counts. 1 for an enclosure of a simple root. At an exact root
  // [x, x]: the order of the first Taylor coefficient of f there that is proven non-zero,
  // every one below it being exactly 0; 0 when orders up to 8 do not settle it.
  int multiplicity = 1;
};

// Running out of a limit leaves the rest of the interval undecided. The work an interval
// takes grows with the roots it holds, so the evaluations allowed grow with the roots
// proven; the cap keeps a dense cluster within a fraction of a second.
struct CertificationLimits {
  int maxDepth = 200;            // bisections of one piece
  int maxEvaluations = 2000;     // evaluations in ball arithmetic while no root is proven
  int evaluationsPerRoot = 100;  // allowed more for each root or existence enclosure proven
  int evaluationCap = 20000;     // whatever the roots
  // Asked now and then; once it returns false, what is left is undecided, as when the
  // evaluations run out. The window lets the user cancel, and repaints, through it.
  std::function<bool()> keepGoing = {};
};

struct Certification {
  // Ascending. Either an exact root [x, x], where f's ball is exactly 0; or an enclosure
  // where f has opposite signs at low and high and f' has no zero in between, so that it
  // holds exactly one root, a simple one: high - low <= 1e-15 * max(1, |x|).
  std::vector<CertifiedRoot> roots;
  std::vector<Enclosure> undecided;  // ascending, apart from one another
  int evaluations = 0;
  // Undecided pieces too narrow to halve where f is unbounded (its ball is not finite),
  // ascending. The poles the equation knows beforehand are not among them.
  std::vector<Enclosure> poles = {};
  std::vector<Extended> knownPoles = {};  // the equation's KnownPoles(), exact
  // Ascending: f is proven continuous on each and of opposite signs at its ends, so each
  // holds a root; but f' may vanish there, so that root may be multiple (or there may be
  // three). As narrow as the signs of f's ball allow.
  std::vector<Enclosure> existence = {};
  bool stopped = false;  // ended early by the limits' keepGoing
};

// Every root of f in [low, high]. The built-in f's pole at 0 holds none: a bound proves
// its sign near 0.
Certification CertifyRoots(const Equation& equation, Extended low, Extended high,
                           const CertificationLimits& limits = {});

// For 0 < |x| <= kPoleRadius, f has the sign of x, so no root lies there. PoleSignProven
// checks the bound behind that for a radius, in ball arithmetic; the certification asks it
// for kPoleRadius and leaves [-kPoleRadius, kPoleRadius] undecided should it fail.
inline constexpr Extended kPoleRadius = 0.5L;
bool PoleSignProven(Extended radius = kPoleRadius);

}  // namespace rootscan
