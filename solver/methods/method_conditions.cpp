/*
 * Turns the facts proven on a bracket into one verdict on whether a method's textbook conditions
 * hold there. ConditionsOf takes the list from ConditionsOfMethod, puts continuity in front when a
 * pole is known, and lets Check judge the entries in order until one fails. It then adds the
 * bounds that the method's estimates use and, for bisection, a step count. The other functions
 * turn verdicts and conditions into fixed keys and displayable statements. Nothing is remembered
 * between calls.
 */
#include "solver/methods/method_conditions.h"

#include <cmath>
#include <vector>

#include "regional/translation.h"

namespace rootscan {

namespace {

// A derivative that is zero on the whole stretch is the one case the callers judge differently:
// zeroHolds is false for f', since a constant f has no single crossing to converge to, and true
// for f''.
ConditionsVerdict OfSign(SignOver sign, bool zeroHolds) {
  switch (sign) {
    case SignOver::kPositive:
    case SignOver::kNegative:
      return ConditionsVerdict::kProven;
    case SignOver::kZero:
      return zeroHolds ? ConditionsVerdict::kProven : ConditionsVerdict::kFailed;
    case SignOver::kChanges:
      return ConditionsVerdict::kFailed;
    case SignOver::kUnknown:
      break;
  }
  return ConditionsVerdict::kUndecided;
}

ConditionsVerdict Check(Condition condition, const BracketFacts& facts,
                        const std::optional<PointSigns>& start) {
  switch (condition) {
    case Condition::kSignChange:
      // A positive product fails the condition even when f is not known to be finite. A product of
      // 0 passes neither test, so an end without a strict sign leaves the condition undecided.
      if (facts.fAtX * facts.fAtXNext > 0)
        return ConditionsVerdict::kFailed;
      return facts.fAtX * facts.fAtXNext < 0 && facts.finite ? ConditionsVerdict::kProven
                                                             : ConditionsVerdict::kUndecided;
    case Condition::kSlopeSign:
      return OfSign(facts.first, false);
    case Condition::kCurvatureSign:
      // A straight line bends neither way: its chords and tangents hit the root at once.
      return OfSign(facts.second, true);
    case Condition::kNewtonStart:
      if (!start)
        return ConditionsVerdict::kUndecided;
      // Must come before the product tests: on a straight line f'' is 0, so the product is 0 and
      // would end as undecided.
      if (facts.second == SignOver::kZero && start->secondIsZero)
        return ConditionsVerdict::kProven;
      if (start->f * start->second > 0)
        return ConditionsVerdict::kProven;
      return start->f * start->second < 0 ? ConditionsVerdict::kFailed
                                          : ConditionsVerdict::kUndecided;
    case Condition::kContinuity:
      // Never proven here: the absence of a known pole does not establish continuity.
      return facts.pole ? ConditionsVerdict::kFailed : ConditionsVerdict::kUndecided;
    case Condition::kContraction:
      // A missing q is not a failure by itself. Where f' changes sign or is zero, its least
      // magnitude is 0, so no q below 1 exists and the condition fails; otherwise it stays open.
      if (facts.q && *facts.q < 1)
        return ConditionsVerdict::kProven;
      return facts.first == SignOver::kChanges || facts.first == SignOver::kZero
                 ? ConditionsVerdict::kFailed
                 : ConditionsVerdict::kUndecided;
  }
  return ConditionsVerdict::kUndecided;
}

}  // namespace

// The order decides which condition gets reported: if both the slope and the curvature fail, the
// slope is named.
std::vector<Condition> ConditionsOfMethod(MethodId method) {
  using enum Condition;
  switch (method) {
    case MethodId::kSecant:
    case MethodId::kSecantBracket:
    case MethodId::kChords:
    case MethodId::kCombined:
      return {kSignChange, kSlopeSign, kCurvatureSign};
    case MethodId::kNewton:
      return {kSignChange, kSlopeSign, kCurvatureSign, kNewtonStart};
    case MethodId::kIteration:
      return {kSignChange, kContraction};
    case MethodId::kBisection:
    case MethodId::kBrent:
      return {kSignChange};
  }
  return {};
}

MethodConditions ConditionsOf(MethodId method, const BracketFacts& facts, Extended X,
                              Extended XNext, Extended tolerance,
                              const std::optional<PointSigns>& start) {
  MethodConditions result;
  bool allProven = true;
  std::optional<Condition> open;
  std::vector<Condition> conditions = ConditionsOfMethod(method);
  // Every theorem behind the methods asks for a continuous f: across a pole none holds.
  if (facts.pole)
    conditions.insert(conditions.begin(), Condition::kContinuity);
  for (const Condition condition : conditions) {
    const ConditionsVerdict verdict = Check(condition, facts, start);
    // A failure overrides conditions left open earlier. With the sign change undecided and the
    // slope failed, the result is failed and names the slope, and the open one is dropped.
    if (verdict == ConditionsVerdict::kFailed) {
      result.verdict = ConditionsVerdict::kFailed;
      result.condition = condition;
      allProven = false;
      break;
    }
    if (verdict == ConditionsVerdict::kUndecided) {
      allProven = false;
      if (!open)
        open = condition;
    }
  }
  // Reached with no failure, so open is empty exactly when every condition was proven, and the
  // result then names no condition.
  if (result.verdict != ConditionsVerdict::kFailed) {
    result.verdict = allProven ? ConditionsVerdict::kProven : ConditionsVerdict::kUndecided;
    result.condition = open;
  }
  // The bounds are passed on whatever the verdict, so a failed result can still carry them.
  if (method != MethodId::kBisection && method != MethodId::kBrent) {
    result.m1 = facts.m1;
    result.M1 = facts.M1;
    result.M2 = facts.M2;
  }
  if (method == MethodId::kIteration)
    result.q = facts.q;
  // Halving a width w takes ceil(log2(w / tolerance)) steps: for a width of 1 and a tolerance of
  // 0.001, log2(1000) is about 9.97, giving 10. The guards keep out division by zero and the
  // logarithm of a value that is not positive.
  if (method == MethodId::kBisection && tolerance > 0 && X < XNext) {
    const Extended steps = std::ceil(std::log2((XNext - X) / tolerance));
    // An infinite count cannot be converted to int, so it is left unset. A bracket already within
    // the tolerance gives a logarithm of 0 or less and needs 0 steps.
    if (std::isfinite(steps))
      result.aPrioriSteps = steps > 0 ? static_cast<int>(steps) : 0;
  }
  return result;
}

const char* ConditionsVerdictKey(ConditionsVerdict verdict) {
  switch (verdict) {
    case ConditionsVerdict::kProven:
      return "proven";
    case ConditionsVerdict::kFailed:
      return "failed";
    case ConditionsVerdict::kUndecided:
      return "undecided";
  }
  return "";
}

const char* ConditionKey(Condition condition) {
  switch (condition) {
    case Condition::kSignChange:
      return "sign_change";
    case Condition::kSlopeSign:
      return "f1_sign";
    case Condition::kCurvatureSign:
      return "f2_sign";
    case Condition::kNewtonStart:
      return "newton_start";
    case Condition::kContraction:
      return "contraction";
    case Condition::kContinuity:
      return "continuity";
  }
  return "";
}

const char* ConditionStatement(Condition condition, MethodId method) {
  // The program's secant starts from X and B: its f' and f'' must keep their signs over
  // the whole stretch between them.
  const bool fromB = method == MethodId::kSecant;
  switch (condition) {
    case Condition::kSignChange:
      return Translated("f непрерывна на [X; X′] и f(X)·f(X′) < 0");
    case Condition::kSlopeSign:
      return fromB ? Translated("f′ сохраняет знак на [X; B]")
                   : Translated("f′ сохраняет знак на [X; X′]");
    case Condition::kCurvatureSign:
      return fromB ? Translated("f″ сохраняет знак на [X; B]")
                   : Translated("f″ сохраняет знак на [X; X′]");
    case Condition::kNewtonStart:
      return Translated("f(x₀)·f″(x₀) > 0 в начальной точке");
    case Condition::kContraction:
      // Only symbols, so it needs no translation.
      return "q = 1 − m₁/M₁ < 1";
    case Condition::kContinuity:
      return Translated("f непрерывна на [X; X′]: между X и X′ лежит полюс");
  }
  return "";
}

}  // namespace rootscan
