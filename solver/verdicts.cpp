// Verdicts on the refinements: see verdicts.h for the rules and their order.
#include "solver/verdicts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "solver/jump_ahead.h"

namespace rootscan {

namespace {

Extended Midpoint(const Enclosure& enclosure) {
  return enclosure.low + (enclosure.high - enclosure.low) / 2;
}

bool InBracket(const RefinementRecord& record, Extended x) {
  return record.scanPoint <= x && x <= record.nextScanPoint;
}

// The nearest certified root to x among those that `admit`, if any.
template <class Admit>
std::optional<std::size_t> Nearest(const Certification& certification, Extended x, Admit admit) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < certification.roots.size(); ++i) {
    if (!admit(i))
      continue;
    if (!best || std::fabs(x - Midpoint(certification.roots[i])) <
                     std::fabs(x - Midpoint(certification.roots[*best])))
      best = i;
  }
  return best;
}

// Whether something unproven lies within tau of x: an undecided region, an existence
// enclosure (a root, but maybe not one alone), or the part of [A, B] beyond what was
// certified.
bool UnknownNear(Extended x, Extended tau, const ScanCoverage& coverage, Extended certifiedUpTo,
                 const Certification& certification) {
  for (const auto* regions : {&certification.undecided, &certification.existence}) {
    for (const Enclosure& region : *regions) {
      if (x + tau >= region.low && x - tau <= region.high)
        return true;
    }
  }
  return certifiedUpTo < coverage.end && x + tau > certifiedUpTo;
}

// f changes sign by a jump across a pole the equation knows; across one the certification
// pinned, only where it found no root in the bracket.
bool AcrossAPole(const RefinementRecord& record, const Certification& certification) {
  const std::optional<BracketPole> pole = PoleInBracket(record, certification);
  if (!pole || pole->known)
    return pole.has_value();
  return std::none_of(certification.roots.begin(), certification.roots.end(),
                      [&](const Enclosure& e) { return InBracket(record, Midpoint(e)); });
}

// The multiple root or existence enclosure that a no_root line stopped short of, if any:
// the nearest within its bracket or as near to its value as the bracket is wide.
std::optional<StoppedShort> ShortOf(const RefinementRecord& record, Extended value, Extended tau,
                                    const Certification& certification) {
  const Extended reach = std::max(tau, record.nextScanPoint - record.scanPoint);
  std::optional<StoppedShort> best;
  const auto consider = [&](bool existence, std::size_t index, const Enclosure& where) {
    const Extended x = Midpoint(where);
    const Extended distance = std::fabs(value - x);
    if (!InBracket(record, x) && distance > reach)
      return;
    if (!best || distance < best->distance)
      best = StoppedShort{existence, index, distance};
  };
  for (std::size_t i = 0; i < certification.roots.size(); ++i) {
    if (certification.roots[i].multiplicity >= 2)
      consider(false, i, certification.roots[i]);
  }
  for (std::size_t i = 0; i < certification.existence.size(); ++i)
    consider(true, i, certification.existence[i]);
  return best;
}

// The scan point at or before x and the one after it, replayed as the scan forms them:
// each the rounded sum of the one before and H, jumping along each binade where the stride
// is fixed (jump_ahead.h), so that even a fine step takes a few additions per binade.
std::optional<std::pair<Extended, Extended>> ScanPointsAround(const ScanCoverage& coverage,
                                                              Extended x) {
  if (!(coverage.step > 0) || x < coverage.start || x > coverage.reached)
    return std::nullopt;
  Extended point = coverage.start;
  JumpAhead jumps;
  for (;;) {
    if (const std::uint64_t ahead = jumps.PointsAhead(x); ahead > 0)
      point = jumps.Jump(ahead);
    const Extended next = point + coverage.step;
    if (!(next > point) || !std::isfinite(next))
      return std::nullopt;
    if (next > x)
      return std::pair{point, next};
    jumps.Added(point, next);
    point = next;
  }
}

// f as the scan evaluates it: a fault is no zero.
bool ZeroAt(const Equation& equation, Extended x) {
  try {
    return equation.Value(x) == 0;
  } catch (const EMathError&) {
    return false;
  }
}

MissedRoot WhyMissed(std::size_t index, const CertifiedRoot& root,
                     const std::vector<RefinementRecord>& records, const ScanCoverage& coverage,
                     const Equation* equation) {
  const Extended x = Midpoint(root);
  if (std::any_of(records.begin(), records.end(),
                  [&](const auto& record) { return InBracket(record, x); }))
    return {index, MissReason::kWentElsewhere};
  if (root.multiplicity != 0 && root.multiplicity % 2 == 0)
    return {index, MissReason::kNoSignChange};
  if (const auto around = ScanPointsAround(coverage, root.low)) {
    const auto [before, after] = *around;
    if (before >= root.low || after <= root.high)
      return {index, MissReason::kAtScanPoint, before >= root.low ? before : after};
    if (equation != nullptr) {
      for (const Extended point : {before, after}) {
        if (ZeroAt(*equation, point))
          return {index, MissReason::kAtScanPoint, point};
      }
    }
  }
  return {index, MissReason::kBetweenScanPoints};
}

RecordVerdict Judge(const RefinementRecord& record, const ScanCoverage& coverage,
                    Extended certifiedUpTo, const Certification& certification) {
  RecordVerdict verdict;
  const auto settle = [&](Verdict v, std::optional<std::size_t> root) {
    verdict.verdict = v;
    verdict.nearestRoot = root;
    if (root && record.run.value)
      verdict.distance = std::fabs(*record.run.value - Midpoint(certification.roots[*root]));
    return verdict;
  };
  const auto any = [](std::size_t) { return true; };
  const auto nearestAny =
      record.run.value ? Nearest(certification, *record.run.value, any) : std::nullopt;

  if (AcrossAPole(record, certification))
    return settle(Verdict::kPole, nearestAny);
  if (record.run.stopped == RefinementStop::kFault)
    return settle(Verdict::kFault, nearestAny);
  if (record.run.stopped == RefinementStop::kCap)
    return settle(Verdict::kNotConverged, nearestAny);
  const Extended value = *record.run.value;  // present unless the refinement faulted
  if (value < coverage.start || value > coverage.end)
    return settle(Verdict::kOutside, nearestAny);

  const Extended tau = VerdictTolerance(coverage.tolerance);
  const auto within = [&](std::size_t i) {
    return std::fabs(value - Midpoint(certification.roots[i])) <= tau;
  };
  const auto bracketed = Nearest(certification, value, [&](std::size_t i) {
    return within(i) && InBracket(record, Midpoint(certification.roots[i]));
  });
  if (bracketed)
    return settle(Verdict::kRoot, bracketed);
  if (const auto other = Nearest(certification, value, within))
    return settle(Verdict::kOtherRoot, other);
  if (UnknownNear(value, tau, coverage, certifiedUpTo, certification))
    return settle(Verdict::kUndecided, nearestAny);
  settle(Verdict::kNoRoot, nearestAny);
  verdict.stoppedShort = ShortOf(record, value, tau, certification);
  return verdict;
}

bool FindsARoot(Verdict verdict) {
  return verdict == Verdict::kRoot || verdict == Verdict::kOtherRoot;
}

}  // namespace

Extended VerdictTolerance(Extended tolerance) {
  return std::max(tolerance, Extended{1e-7L});
}

std::optional<BracketPole> PoleInBracket(const RefinementRecord& record,
                                         const Certification& certification) {
  for (const Extended pole : certification.knownPoles) {
    if (record.scanPoint < pole && pole < record.nextScanPoint)
      return BracketPole{pole, true};
  }
  for (const Enclosure& pole : certification.poles) {
    if (InBracket(record, Midpoint(pole)))
      return BracketPole{Midpoint(pole), false};
  }
  return std::nullopt;
}

Verdicts JudgeRecords(const std::vector<RefinementRecord>& records, const ScanCoverage& coverage,
                      Extended certifiedUpTo, const Certification& certification,
                      const Equation* equation) {
  Verdicts result;
  for (std::size_t n = 0; n < records.size(); ++n) {
    RecordVerdict verdict = Judge(records[n], coverage, certifiedUpTo, certification);
    if (FindsARoot(verdict.verdict)) {
      for (std::size_t earlier = 0; earlier < n; ++earlier) {
        const RecordVerdict& before = result.records[earlier];
        if (FindsARoot(before.verdict) && before.nearestRoot == verdict.nearestRoot) {
          verdict.duplicateOf = records[earlier].index;
          break;
        }
      }
    }
    result.records.push_back(verdict);
  }

  for (std::size_t root = 0; root < certification.roots.size(); ++root) {
    const bool found = std::any_of(result.records.begin(), result.records.end(), [&](auto& v) {
      return FindsARoot(v.verdict) && v.nearestRoot == root;
    });
    if (found)
      continue;
    result.missed.push_back(
        WhyMissed(root, certification.roots[root], records, coverage, equation));
  }
  return result;
}

}  // namespace rootscan
