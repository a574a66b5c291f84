// Verdicts on the refinements: see verdicts.h for the rules and their order.
#include "solver/verdicts.h"

#include <algorithm>
#include <cmath>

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

// Whether something unproven lies within tau of x: an undecided region, or the part of
// [A, B] beyond what was certified.
bool UnknownNear(Extended x, Extended tau, const ScanCoverage& coverage, Extended certifiedUpTo,
                 const Certification& certification) {
  for (const Enclosure& region : certification.undecided) {
    if (x + tau >= region.low && x - tau <= region.high)
      return true;
  }
  return certifiedUpTo < coverage.end && x + tau > certifiedUpTo;
}

// The built-in f changes sign by a jump across its pole at 0. A typed f does so across a
// pole the certification pinned inside the bracket, where it found no root.
bool AcrossAPole(const RefinementRecord& record, const Certification& certification) {
  if (certification.poleAtZero)
    return record.scanPoint < 0 && 0 < record.nextScanPoint;
  const auto inside = [&](const Enclosure& e) {
    return InBracket(record, e.low + (e.high - e.low) / 2);
  };
  const bool pole = std::any_of(certification.poles.begin(), certification.poles.end(), inside);
  const bool root = std::any_of(certification.roots.begin(), certification.roots.end(), inside);
  return pole && !root;
}

RecordVerdict Judge(const RefinementRecord& record, const ScanCoverage& coverage,
                    Extended certifiedUpTo, const Certification& certification) {
  RecordVerdict verdict;
  const auto settle = [&](Verdict v, std::optional<std::size_t> root) {
    verdict.verdict = v;
    verdict.nearestRoot = root;
    if (root && record.value)
      verdict.distance = std::fabs(*record.value - Midpoint(certification.roots[*root]));
    return verdict;
  };
  const auto any = [](std::size_t) { return true; };
  const auto nearestAny = record.value ? Nearest(certification, *record.value, any) : std::nullopt;

  if (AcrossAPole(record, certification))
    return settle(Verdict::kPole, nearestAny);
  if (record.stopped == RefinementStop::kFault)
    return settle(Verdict::kFault, nearestAny);
  if (record.stopped == RefinementStop::kCap)
    return settle(Verdict::kNotConverged, nearestAny);
  const Extended value = *record.value;  // present unless the refinement faulted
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
  return settle(Verdict::kNoRoot, nearestAny);
}

bool FindsARoot(Verdict verdict) {
  return verdict == Verdict::kRoot || verdict == Verdict::kOtherRoot;
}

}  // namespace

Extended VerdictTolerance(Extended tolerance) {
  return std::max(tolerance, Extended{1e-7L});
}

Verdicts JudgeRecords(const std::vector<RefinementRecord>& records, const ScanCoverage& coverage,
                      Extended certifiedUpTo, const Certification& certification) {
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
    const Extended x = Midpoint(certification.roots[root]);
    const bool bracketed = std::any_of(records.begin(), records.end(),
                                       [&](const auto& record) { return InBracket(record, x); });
    result.missed.push_back(
        {root, bracketed ? MissReason::kWentElsewhere : MissReason::kBetweenScanPoints});
  }
  return result;
}

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::kPole:
      return "pole";
    case Verdict::kFault:
      return "fault";
    case Verdict::kNotConverged:
      return "not_converged";
    case Verdict::kOutside:
      return "outside";
    case Verdict::kRoot:
      return "root";
    case Verdict::kOtherRoot:
      return "other_root";
    case Verdict::kUndecided:
      return "undecided";
    case Verdict::kNoRoot:
      return "no_root";
  }
  return "";
}

const char* MissReasonName(MissReason reason) {
  return reason == MissReason::kWentElsewhere ? "went_elsewhere" : "between_scan_points";
}

}  // namespace rootscan
