// The proofs on the inputs where a textbook argument takes a case of its own: straight lines
// (f'' identically 0, f' constant), parabolas (f''' identically 0, f' vanishing at the
// vertex), constants, cubics whose f'' vanishes at a point, roots exactly at a bracket's end
// and roots of every multiplicity. The equations are generated with dyadic coefficients, so
// that f, f', f'', their signs over any bracket, the bounds m1, M1, M2 and the roots follow
// from closed forms in plain long double without rounding; each proof is held to them:
//   - the bracket facts (signs of f' and f'', m1, M1, M2, q) and each method's conditions,
//   - the error bound of a point against its true distance to the root,
//   - the multiplicity of an exact root, also at an end of the interval,
//   - the sign of f over a range that the scan skips,
//   - the observed order on runs that land exactly on the root.
// Every failure names its seed and its equation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "equation/equation_range_sign.h"
#include "solver/certification/root_certification.h"
#include "solver/methods/bracket_facts.h"
#include "solver/methods/method_conditions.h"
#include "solver/methods/observed_order.h"
#include "solver/methods/root_measure.h"

namespace rootscan {
namespace {

constexpr int kEquationsPerFamily = 60;

// A number of quarters, as the user types it: "(-3,25)". Quarters of small integers are
// exact both in the text's reading and in every closed form below.
std::string Typed(Extended quarters) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12Lf", quarters);  // a few quarters cubed: exact
  std::string s = text;
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.')
    s.pop_back();
  std::replace(s.begin(), s.end(), '.', ',');
  return "(" + s + ")";
}

class Quarters {
 public:
  explicit Quarters(std::uint64_t seed) : random_(seed) {}
  // k/4 for k in [low, high].
  Extended Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_) / 4.0L;
  }
  // Not 0, either sign.
  Extended NonZero(int most) {
    const Extended magnitude = Between(1, most);
    return Chance(0.5) ? magnitude : -magnitude;
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937_64 random_;
};

int SignOf(Extended v) {
  return (v > 0) - (v < 0);
}

// What is true of a derivative over a bracket, read off its closed form.
enum class Truth {
  kPositive,
  kNegative,
  kZero,     // identically 0
  kChanges,  // positive somewhere, negative elsewhere
  kTouches,  // one sign, but 0 at a point: no proof of either answer is owed
};

// A polynomial of degree at most 3 in powers of (x - s): c0 + c1 t + c2 t^2 + c3 t^3.
struct Cubic {
  Extended s = 0, c0 = 0, c1 = 0, c2 = 0, c3 = 0;
  std::string text;

  Extended F(Extended x) const {
    const Extended t = x - s;
    return c0 + t * (c1 + t * (c2 + t * c3));
  }
  Extended F1(Extended x) const {
    const Extended t = x - s;
    return c1 + t * (2 * c2 + 3 * c3 * t);
  }
  Extended F2(Extended x) const { return 2 * c2 + 6 * c3 * (x - s); }

  // The points of [a, b] where f' may have its extremes: the ends and the zero of f''.
  std::vector<Extended> SlopeCandidates(Extended a, Extended b) const {
    std::vector<Extended> xs = {a, b};
    if (c3 != 0) {
      const Extended turn = s - c2 / (3 * c3);
      if (a < turn && turn < b)
        xs.push_back(turn);
    }
    return xs;
  }
  Extended LeastSlope(Extended a, Extended b) const {  // min |f'| on [a, b]
    if (SlopeTruth(a, b) == Truth::kChanges)
      return 0;
    Extended least = INFINITY;
    for (const Extended x : SlopeCandidates(a, b))
      least = std::min(least, std::fabs(F1(x)));
    return least;
  }
  Extended MostSlope(Extended a, Extended b) const {
    Extended most = 0;
    for (const Extended x : SlopeCandidates(a, b))
      most = std::max(most, std::fabs(F1(x)));
    return most;
  }
  Extended MostCurvature(Extended a, Extended b) const {
    return std::max(std::fabs(F2(a)), std::fabs(F2(b)));
  }

  // f' is quadratic at most: its sign over [a, b] from its values at the ends and at its
  // extreme, and its zeros.
  Truth SlopeTruth(Extended a, Extended b) const {
    if (c1 == 0 && c2 == 0 && c3 == 0)
      return Truth::kZero;
    Extended least = INFINITY, most = -INFINITY;
    for (const Extended x : SlopeCandidates(a, b)) {
      least = std::min(least, F1(x));
      most = std::max(most, F1(x));
    }
    if (least < 0 && most > 0)
      return Truth::kChanges;
    if (least > 0)
      return Truth::kPositive;
    if (most < 0)
      return Truth::kNegative;
    return Truth::kTouches;
  }
  Truth CurvatureTruth(Extended a, Extended b) const {
    if (c2 == 0 && c3 == 0)
      return Truth::kZero;
    const int sa = SignOf(F2(a)), sb = SignOf(F2(b));
    if (sa * sb < 0)
      return Truth::kChanges;
    if (sa == 0 || sb == 0)
      return Truth::kTouches;
    return sa > 0 ? Truth::kPositive : Truth::kNegative;
  }
};

// "c3*(x-s)^3+c2*(x-s)^2+c1*(x-s)+c0", leaving out the terms the family has not.
std::string TextOf(const Cubic& p) {
  const std::string t = "(x-" + Typed(p.s) + ")";
  std::string text;
  if (p.c3 != 0)
    text += Typed(p.c3) + "*" + t + "^3+";
  if (p.c2 != 0)
    text += Typed(p.c2) + "*" + t + "^2+";
  if (p.c1 != 0)
    text += Typed(p.c1) + "*" + t + "+";
  return text + Typed(p.c0);
}

enum class Family { kConstant, kLinear, kQuadratic, kCubicTurn };

const char* FamilyName(Family family) {
  switch (family) {
    case Family::kConstant:
      return "constant";
    case Family::kLinear:
      return "linear";
    case Family::kQuadratic:
      return "quadratic";
    case Family::kCubicTurn:
      return "cubic whose f'' vanishes at s";
  }
  return "";
}

Cubic Generate(Family family, Quarters& q) {
  Cubic p;
  p.s = q.Between(-20, 20);
  p.c0 = q.Chance(0.2) ? 0 : q.Between(-24, 24);
  switch (family) {
    case Family::kConstant:
      p.c0 = q.NonZero(24);
      break;
    case Family::kLinear:
      p.c1 = q.NonZero(24);
      break;
    case Family::kQuadratic:
      p.c2 = q.NonZero(12);
      p.c1 = q.Chance(0.3) ? 0 : q.Between(-24, 24);
      break;
    case Family::kCubicTurn:
      p.c3 = q.NonZero(8);
      p.c1 = q.Chance(0.3) ? 0 : q.Between(-24, 24);
      break;
  }
  p.text = TextOf(p);
  return p;
}

// Brackets of quarters, many with an end on a special point of the polynomial: its centre
// s, a root (for the constant term 0 at s), the vertex of f'.
std::pair<Extended, Extended> BracketFor(const Cubic& p, Quarters& q) {
  Extended a = q.Between(-40, 40), b = a + q.Between(1, 24);
  switch (q.Pick(0, 3)) {
    case 0:  // s at the left end
      b = p.s + (b - a);
      a = p.s;
      break;
    case 1:  // s at the right end
      a = p.s - (b - a);
      b = p.s;
      break;
    case 2:  // s inside
      a = p.s - q.Between(1, 12);
      b = p.s + q.Between(1, 12);
      break;
    default:
      break;
  }
  return {a, b};
}

// Sound: the truth is never contradicted. Tight: where the truth has a definite answer, the
// proof finds it (a straight line's and a parabola's derivatives are exact in ball
// arithmetic, and a cubic's f'' is a straight line).
void ExpectSign(SignOver proven, Truth truth, const char* what) {
  switch (truth) {
    case Truth::kPositive:
      EXPECT_EQ(proven, SignOver::kPositive) << what;
      break;
    case Truth::kNegative:
      EXPECT_EQ(proven, SignOver::kNegative) << what;
      break;
    case Truth::kZero:
      EXPECT_EQ(proven, SignOver::kZero) << what;
      break;
    case Truth::kChanges:
      EXPECT_EQ(proven, SignOver::kChanges) << what;
      break;
    case Truth::kTouches:  // 0 at a point: neither keeping a sign nor changing it is proven
      EXPECT_EQ(proven, SignOver::kUnknown) << what;
      break;
  }
}

// The verdict of one condition from the closed forms: proven, failed, or open where the
// truth is a touch (or a root exactly at an end, which is no sign change to prove).
ConditionsVerdict TrueVerdict(Condition condition, const Cubic& p, Extended a, Extended b,
                              Extended start) {
  const auto bySign = [](Truth t, bool zeroHolds) {
    switch (t) {
      case Truth::kPositive:
      case Truth::kNegative:
        return ConditionsVerdict::kProven;
      case Truth::kZero:
        return zeroHolds ? ConditionsVerdict::kProven : ConditionsVerdict::kFailed;
      case Truth::kChanges:
        return ConditionsVerdict::kFailed;
      case Truth::kTouches:
        break;
    }
    return ConditionsVerdict::kUndecided;
  };
  switch (condition) {
    case Condition::kSignChange: {
      const int product = SignOf(p.F(a)) * SignOf(p.F(b));
      return product < 0   ? ConditionsVerdict::kProven
             : product > 0 ? ConditionsVerdict::kFailed
                           : ConditionsVerdict::kUndecided;
    }
    case Condition::kSlopeSign:
      return bySign(p.SlopeTruth(a, b), false);
    case Condition::kCurvatureSign:  // a straight line: the tangent and the chord are f itself
      return bySign(p.CurvatureTruth(a, b), true);
    case Condition::kNewtonStart: {
      if (p.CurvatureTruth(a, b) == Truth::kZero)
        return ConditionsVerdict::kProven;
      const int product = SignOf(p.F(start)) * SignOf(p.F2(start));
      return product > 0   ? ConditionsVerdict::kProven
             : product < 0 ? ConditionsVerdict::kFailed
                           : ConditionsVerdict::kUndecided;
    }
    case Condition::kContraction:  // q = 1 - m1 / M1 < 1 exactly when m1 > 0
      switch (p.SlopeTruth(a, b)) {
        case Truth::kPositive:
        case Truth::kNegative:
          return ConditionsVerdict::kProven;
        case Truth::kZero:
        case Truth::kChanges:
          return ConditionsVerdict::kFailed;
        case Truth::kTouches:
          break;
      }
      return ConditionsVerdict::kUndecided;
    case Condition::kContinuity:
      break;
  }
  return ConditionsVerdict::kUndecided;
}

// The first condition failed, else the first left open, as the record names it.
std::pair<ConditionsVerdict, std::optional<Condition>> TrueConditions(MethodId method,
                                                                      const Cubic& p, Extended a,
                                                                      Extended b, Extended start) {
  std::optional<Condition> open;
  for (const Condition c : ConditionsOfMethod(method)) {
    const ConditionsVerdict v = TrueVerdict(c, p, a, b, start);
    if (v == ConditionsVerdict::kFailed)
      return {v, c};
    if (v == ConditionsVerdict::kUndecided && !open)
      open = c;
  }
  return {open ? ConditionsVerdict::kUndecided : ConditionsVerdict::kProven, open};
}

// `scale`: the largest value of the quantity over the bracket, which the balls' radii are
// proportional to.
void ExpectBoundsAround(const std::optional<Extended>& proven, Extended truth, Extended scale,
                        bool upper, const char* what) {
  ASSERT_TRUE(proven.has_value()) << what;
  // A ball's radius is kept to 30 bits, rounded outwards: a few parts in 10^9.
  const Extended slack = 1e-8L * std::max<Extended>(1, scale);
  if (upper) {
    EXPECT_GE(*proven, truth) << what;
    EXPECT_LE(*proven, truth + slack) << what << ": " << static_cast<double>(*proven - truth);
  } else {
    EXPECT_LE(*proven, truth) << what;
    EXPECT_GE(*proven, truth - slack) << what << ": " << static_cast<double>(truth - *proven);
  }
}

class DegenerateProofs : public ::testing::TestWithParam<Family> {};

TEST_P(DegenerateProofs, BracketFactsAndConditionsFollowTheClosedForms) {
  const Family family = GetParam();
  for (std::uint64_t seed = 1; seed <= kEquationsPerFamily; ++seed) {
    Quarters q(seed * 7919 + static_cast<std::uint64_t>(family));
    const Cubic p = Generate(family, q);
    const auto [a, b] = BracketFor(p, q);
    SCOPED_TRACE(std::string(FamilyName(family)) + ", seed " + std::to_string(seed) + ": " +
                 p.text + " on [" + std::to_string(static_cast<double>(a)) + ", " +
                 std::to_string(static_cast<double>(b)) + "]");
    const Equation equation = Equation::Parse(p.text, ',');
    const BracketFacts facts = ProveBracketFacts(equation, a, b);

    EXPECT_EQ(facts.fAtX, SignOf(p.F(a)));
    EXPECT_EQ(facts.fAtXNext, SignOf(p.F(b)));
    EXPECT_TRUE(facts.finite);
    ExpectSign(facts.first, p.SlopeTruth(a, b), "sign of f'");
    ExpectSign(facts.second, p.CurvatureTruth(a, b), "sign of f''");

    // M1 and M2 are maxima of exact balls of degree-1 and degree-0 polynomials in x over
    // the pieces: the closed form's maxima, rounded upwards by a hair at most. Where the
    // cubic's f' turns inside a piece, the ball's overestimate is bounded but not tight.
    const bool exactSlope = family != Family::kCubicTurn;
    if (exactSlope) {
      ExpectBoundsAround(facts.M1, p.MostSlope(a, b), p.MostSlope(a, b), true, "M1");
    } else {
      ASSERT_TRUE(facts.M1.has_value());
      EXPECT_GE(*facts.M1, p.MostSlope(a, b)) << "M1";
    }
    ASSERT_TRUE(facts.M2.has_value());
    EXPECT_GE(*facts.M2, p.MostCurvature(a, b)) << "M2";
    if (family != Family::kCubicTurn) {
      EXPECT_EQ(*facts.M2, p.MostCurvature(a, b)) << "M2 of a constant f''";
    }

    const Truth slope = p.SlopeTruth(a, b);
    if (slope == Truth::kPositive || slope == Truth::kNegative) {
      if (exactSlope) {
        ExpectBoundsAround(facts.m1, p.LeastSlope(a, b), p.MostSlope(a, b), false, "m1");
      }
      ASSERT_TRUE(facts.q.has_value());
      EXPECT_LT(*facts.q, 1) << "q";
      EXPECT_GE(*facts.q, 1 - p.LeastSlope(a, b) / p.MostSlope(a, b)) << "q";
    } else {
      EXPECT_FALSE(facts.m1.has_value()) << "m1 where f' does not keep a sign";
      EXPECT_FALSE(facts.q.has_value()) << "q where f' does not keep a sign";
    }

    for (const Extended start : {a, b}) {
      const PointSigns signs = ProvePointSigns(equation, start);
      EXPECT_EQ(signs.f, SignOf(p.F(start)));
      EXPECT_EQ(signs.second, SignOf(p.F2(start)));
      EXPECT_EQ(signs.secondIsZero, p.F2(start) == 0);
      for (const MethodId method : kAllMethods) {
        if (method != MethodId::kNewton && start == b)
          continue;  // only Newton's conditions depend on where it starts
        SCOPED_TRACE(std::string(MethodKey(method)) + " from " +
                     std::to_string(static_cast<double>(start)));
        const MethodConditions conditions =
            ConditionsOf(method, facts, a, b, 1e-6L,
                         method == MethodId::kNewton ? std::optional(signs) : std::nullopt);
        const auto [verdict, condition] = TrueConditions(method, p, a, b, start);
        EXPECT_EQ(ConditionsVerdictKey(conditions.verdict),
                  std::string(ConditionsVerdictKey(verdict)));
        EXPECT_EQ(conditions.condition, condition)
            << (condition ? ConditionKey(*condition) : "none") << " expected";
      }
    }
  }
}

// The error bound |f(x)| / m1 of a point beside a root, against |x - root| from the closed
// form: never below it, and for a straight line equal to it, since m1 = |f'| there.
TEST_P(DegenerateProofs, ErrorBoundsHoldTheTrueError) {
  const Family family = GetParam();
  if (family == Family::kConstant)
    GTEST_SKIP() << "a constant has no root to bound the distance to";
  for (std::uint64_t seed = 1; seed <= kEquationsPerFamily; ++seed) {
    Quarters q(seed * 104729 + static_cast<std::uint64_t>(family));
    Cubic p = Generate(family, q);
    // A root at s + r with r a quarter, made so by the constant term.
    const Extended r = q.Between(-8, 8);
    p.c0 = 0;
    p.c0 = -p.F(p.s + r);
    p.text = TextOf(p);
    const Extended root = p.s + r;
    SCOPED_TRACE(std::string(FamilyName(family)) + ", seed " + std::to_string(seed) + ": " +
                 p.text + ", root " + std::to_string(static_cast<double>(root)));
    if (p.F1(root) == 0)
      continue;  // a multiple root: no enclosure of a simple one to measure against
    const Equation equation = Equation::Parse(p.text, ',');
    const Certification certified = CertifyRoots(equation, root - 0.125L, root + 0.1875L);
    const auto holding =
        std::find_if(certified.roots.begin(), certified.roots.end(),
                     [&](const CertifiedRoot& c) { return c.low <= root && root <= c.high; });
    ASSERT_NE(holding, certified.roots.end()) << "the root is not certified";
    const RootMeasure measure(equation, *holding);
    EXPECT_EQ(measure.Root().value, root);
    for (const Extended offset : {1e-12L, 1e-6L, -3e-4L, 2e-3L, -0.01L}) {
      const Extended x = root + offset;
      const Extended error = std::fabs(x - root);
      EXPECT_EQ(measure.Error(x), error);
      const std::optional<Extended> bound = measure.Bound(x);
      if (p.LeastSlope(std::min(x, root), std::max(x, root)) == 0) {
        EXPECT_FALSE(bound.has_value()) << "a bound where f' vanishes beside the root";
        continue;
      }
      ASSERT_TRUE(bound.has_value()) << "offset " << static_cast<double>(offset);
      EXPECT_GE(*bound, error) << "offset " << static_cast<double>(offset);
      if (family == Family::kLinear) {
        EXPECT_LE(*bound, error * (1 + 1e-12L)) << "offset " << static_cast<double>(offset);
      }
    }
  }
}

// The sign of f over a range, which lets the scan skip it: where it answers, f has that sign
// at every point; a straight line's range and a parabola's in vertex form are exact in
// interval arithmetic, so there the answer is owed whenever f keeps its sign, and a root at
// an end of the range (where f is 0, which has no sign) must leave it unanswered.
TEST_P(DegenerateProofs, RangeSignsFollowTheClosedForms) {
  const Family family = GetParam();
  for (std::uint64_t seed = 1; seed <= kEquationsPerFamily; ++seed) {
    Quarters q(seed * 15485863 + static_cast<std::uint64_t>(family));
    const Cubic p = Generate(family, q);
    const auto [a, b] = BracketFor(p, q);
    SCOPED_TRACE(std::string(FamilyName(family)) + ", seed " + std::to_string(seed) + ": " +
                 p.text + " on [" + std::to_string(static_cast<double>(a)) + ", " +
                 std::to_string(static_cast<double>(b)) + "]");
    const Equation equation = Equation::Parse(p.text, ',');
    // f's extremes on [a, b]: at the ends and where f' vanishes.
    std::vector<Extended> xs = {a, b};
    if (p.c2 != 0 && p.c3 == 0) {
      const Extended vertex = p.s - p.c1 / (2 * p.c2);
      if (a < vertex && vertex < b)
        xs.push_back(vertex);
    }
    Extended least = INFINITY, most = -INFINITY;
    for (const Extended x : xs) {
      least = std::min(least, p.F(x));
      most = std::max(most, p.F(x));
    }
    const int trueSign = least > 0 ? 1 : most < 0 ? -1 : 0;
    const int proven = EquationSignOver(equation, a, b);
    // (x-s) appears once in a straight line and a parabola without a linear term: there
    // interval arithmetic gives f's exact range; elsewhere it may only overestimate.
    const bool exactRange = p.c3 == 0 && (p.c2 == 0 || p.c1 == 0);
    if (proven != 0 || exactRange) {
      EXPECT_EQ(proven, trueSign);
    }
    // At the ends themselves.
    EXPECT_EQ(EquationSignOver(equation, a, a), SignOf(p.F(a)));
    EXPECT_EQ(EquationSignOver(equation, b, b), SignOf(p.F(b)));
  }
}

INSTANTIATE_TEST_SUITE_P(Families, DegenerateProofs,
                         ::testing::Values(Family::kConstant, Family::kLinear, Family::kQuadratic,
                                           Family::kCubicTurn),
                         [](const auto& info) {
                           switch (info.param) {
                             case Family::kConstant:
                               return std::string("Constant");
                             case Family::kLinear:
                               return std::string("Linear");
                             case Family::kQuadratic:
                               return std::string("Quadratic");
                             case Family::kCubicTurn:
                               return std::string("CubicTurn");
                           }
                           return std::string();
                         });

// An exact root of multiplicity k, (x - r)^k with r a quarter, on an interval whose middle
// or whose end is r: each k up to the highest Taylor order is settled as k, beyond it left
// unsettled (0), never taken for another k.
TEST(DegenerateMultiplicity, ExactRootsOfEveryOrder) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Quarters q(seed * 31337);
    const Extended r = q.Between(-40, 40);
    const int k = q.Pick(1, 10);
    const Extended half = q.Between(1, 8);
    const int where = q.Pick(0, 2);  // r in the middle, at the left end, at the right end
    const Extended low = where == 1 ? r : r - half, high = where == 2 ? r : r + half;
    const Extended factor = q.NonZero(12);
    const std::string text = Typed(factor) + "*(x-" + Typed(r) + ")^" + std::to_string(k);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + text + " on [" +
                 std::to_string(static_cast<double>(low)) + ", " +
                 std::to_string(static_cast<double>(high)) + "]");
    const Certification certified = CertifyRoots(Equation::Parse(text, ','), low, high);
    const auto exact =
        std::find_if(certified.roots.begin(), certified.roots.end(),
                     [&](const CertifiedRoot& c) { return c.low == r && c.high == r; });
    ASSERT_NE(exact, certified.roots.end()) << "the exact root is not found";
    EXPECT_EQ(exact->multiplicity, k <= 8 ? k : 0);
    EXPECT_EQ(certified.roots.size() + certified.existence.size(), 1U)
        << "another root beside the only one";
  }
}

// Runs that land exactly on the root (Newton or the chords on a straight line) or whose
// errors do not fall leave fewer than three errors above the floor: no order, no rate, never
// an order computed from a zero.
TEST(DegenerateOrders, ExactLandingsAndStalledErrorsGiveNoOrder) {
  std::mt19937_64 random(2718);
  std::uniform_real_distribution<double> decade(-3, 0);
  for (int n = 0; n < 200; ++n) {
    const Extended first = std::pow(10.0L, decade(random));
    const std::vector<std::vector<Extended>> runs = {
        {first, 0},
        {first, 0, 0, 0},
        {first, first / 1e8L, 0},
        {first, first, first, first},
        {first, 1e-30L, 1e-30L},  // at the floor after one step
    };
    for (const auto& errors : runs) {
      for (const OrderEstimator estimator : {OrderEstimator::kFit, OrderEstimator::kLogRatio}) {
        for (const bool linear : {false, true}) {
          const ObservedConvergence observed =
              ObserveConvergence(errors, 1e-20L, 1, estimator, linear);
          EXPECT_FALSE(observed.order.has_value()) << "run " << n << " of " << errors.size();
          EXPECT_FALSE(observed.rate.has_value()) << "run " << n << " of " << errors.size();
        }
      }
    }
  }
}

}  // namespace
}  // namespace rootscan
