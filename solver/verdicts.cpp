// Verdicts on the refinements: see verdicts.h for the rules and their order.
#include "solver/verdicts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "solver/jump_ahead.h"

namespace rootscan {

namespace {

Extended Midpoint(const Enclosure& enclosure) {
  return enclosure.low + (enclosure.high - enclosure.low) / 2;
}

bool InBracket(const RefinementRecord& record, Extended x) {
  return record.scanPoint <= x && x <= record.nextScanPoint;
}

// Midpoints in ascending order (of enclosures that are ascending and apart), searched by
// bisection: a dense solve judges thousands of lines against thousands of roots.
class Places {
 public:
  explicit Places(std::vector<Extended> midpoints) : midpoints_(std::move(midpoints)) {}
  Extended operator[](std::size_t i) const { return midpoints_[i]; }
  std::size_t size() const { return midpoints_.size(); }

  // The place nearest to x among those in [low, high], the first of equally near ones
  // (as rounded: far from x, many places may lie equally far).
  std::optional<std::size_t> Nearest(Extended x, Extended low, Extended high) const {
    const auto begin = midpoints_.begin(), end = midpoints_.end();
    const auto first = std::lower_bound(begin, end, low);
    if (first == end || *first > high)
      return std::nullopt;
    std::optional<std::size_t> best;
    Extended bestDistance = 0;
    // The nearest at or below x: the distance falls as the places rise towards x.
    if (const auto after = std::upper_bound(first, end, std::min(x, high)); after != first) {
      bestDistance = std::fabs(x - *(after - 1));
      best = Index(std::partition_point(
          first, after, [&](Extended place) { return std::fabs(x - place) > bestDistance; }));
    }
    // The nearest at or above x, if nearer still.
    if (const auto above = std::lower_bound(first, end, std::max(x, low));
        above != end && *above <= high && (!best || std::fabs(x - *above) < bestDistance))
      best = Index(above);
    // A value that is not a number is as far from every place: the first one, then.
    return best ? best : std::optional<std::size_t>(Index(first));
  }

 private:
  std::size_t Index(std::vector<Extended>::const_iterator at) const {
    return static_cast<std::size_t>(at - midpoints_.begin());
  }
  std::vector<Extended> midpoints_;
};

constexpr Extended kEverywhere = std::numeric_limits<Extended>::infinity();

// What the verdicts look up over and over, built once for all the records.
struct CertificationIndex {
  explicit CertificationIndex(const Certification& c)
      : roots(Midpoints(c.roots)), existence(Midpoints(c.existence)) {
    std::vector<Extended> midpoints;
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      if (c.roots[i].multiplicity >= 2) {
        multiple.push_back(i);
        midpoints.push_back(roots[i]);
      }
    }
    multipleMidpoints = Places(std::move(midpoints));
    // Undecided regions and existence enclosures, joined where they meet: whether x lies
    // near one of them is then one bisection.
    std::vector<Enclosure> all = c.undecided;
    all.insert(all.end(), c.existence.begin(), c.existence.end());
    std::sort(all.begin(), all.end(),
              [](const Enclosure& p, const Enclosure& q) { return p.low < q.low; });
    for (const Enclosure& region : all) {
      if (!unknown.empty() && region.low <= unknown.back().high)
        unknown.back().high = std::max(unknown.back().high, region.high);
      else
        unknown.push_back(region);
    }
  }
  template <class Enclosures>
  static std::vector<Extended> Midpoints(const Enclosures& enclosures) {
    std::vector<Extended> midpoints;
    midpoints.reserve(enclosures.size());
    for (const Enclosure& e : enclosures)
      midpoints.push_back(Midpoint(e));
    return midpoints;
  }

  Places roots;
  Places existence;
  std::vector<std::size_t> multiple;  // the roots of multiplicity 2 or more
  Places multipleMidpoints{{}};
  std::vector<Enclosure> unknown;  // ascending and apart
};

// Whether something unproven lies within tau of x: an undecided region, an existence
// enclosure (a root, but maybe not one alone), or the part of [A, B] beyond what was
// certified.
bool UnknownNear(Extended x, Extended tau, const ScanCoverage& coverage, Extended certifiedUpTo,
                 const CertificationIndex& index) {
  const Extended low = x - tau, high = x + tau;
  // The first region that does not end before x - tau; those after it begin later still.
  const auto region = std::partition_point(index.unknown.begin(), index.unknown.end(),
                                           [&](const Enclosure& r) { return !(low <= r.high); });
  if (region != index.unknown.end() && high >= region->low && low <= region->high)
    return true;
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
                                    const CertificationIndex& index) {
  const Extended reach = std::max(tau, record.nextScanPoint - record.scanPoint);
  // The nearest candidates of each kind are the nearest to the value inside the bracket
  // and the nearest to it at all; they are weighed in the order of the rule, roots first.
  std::optional<StoppedShort> best;
  const auto consider = [&](bool existence, std::size_t i, Extended x) {
    const Extended distance = std::fabs(value - x);
    if (!InBracket(record, x) && distance > reach)
      return;
    if (!best || distance < best->distance ||
        (distance == best->distance &&
         std::pair{existence, i} < std::pair{best->existence, best->index}))
      best = StoppedShort{existence, i, distance};
  };
  const auto nearestOf = [&](const Places& places, auto indexOf, bool existence) {
    for (const auto& [low, high] : {std::pair{record.scanPoint, record.nextScanPoint},
                                    std::pair{-kEverywhere, kEverywhere}}) {
      if (const auto at = places.Nearest(value, low, high))
        consider(existence, indexOf(*at), places[*at]);
    }
  };
  nearestOf(
      index.multipleMidpoints, [&](std::size_t i) { return index.multiple[i]; }, false);
  nearestOf(
      index.existence, [](std::size_t i) { return i; }, true);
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

// The records' brackets by their left ends, each with the farthest right end up to it:
// whether x lies in some bracket is then one bisection.
class Brackets {
 public:
  explicit Brackets(const std::vector<RefinementRecord>& records) {
    for (const RefinementRecord& record : records)
      ends_.emplace_back(record.scanPoint, record.nextScanPoint);
    std::sort(ends_.begin(), ends_.end());
    for (std::size_t i = 1; i < ends_.size(); ++i)
      ends_[i].second = std::max(ends_[i].second, ends_[i - 1].second);
  }
  bool Hold(Extended x) const {
    const auto after = std::partition_point(ends_.begin(), ends_.end(),
                                            [&](const auto& end) { return end.first <= x; });
    return after != ends_.begin() && x <= (after - 1)->second;
  }

 private:
  std::vector<std::pair<Extended, Extended>> ends_;
};

MissedRoot WhyMissed(std::size_t index, const CertifiedRoot& root, const Brackets& brackets,
                     const ScanCoverage& coverage, const Equation* equation) {
  const Extended x = Midpoint(root);
  if (brackets.Hold(x))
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
                    Extended certifiedUpTo, const Certification& certification,
                    const CertificationIndex& index) {
  RecordVerdict verdict;
  const auto settle = [&](Verdict v, std::optional<std::size_t> root) {
    verdict.verdict = v;
    verdict.nearestRoot = root;
    if (root && record.run.value)
      verdict.distance = std::fabs(*record.run.value - Midpoint(certification.roots[*root]));
    return verdict;
  };
  const auto nearestAny = record.run.value
                              ? index.roots.Nearest(*record.run.value, -kEverywhere, kEverywhere)
                              : std::nullopt;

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
  const auto within = [&](std::optional<std::size_t> i) {
    return i && std::fabs(value - index.roots[*i]) <= tau;
  };
  // Nearer roots come first: when the nearest one is not within tau, none is.
  if (const auto bracketed = index.roots.Nearest(value, record.scanPoint, record.nextScanPoint);
      within(bracketed))
    return settle(Verdict::kRoot, bracketed);
  if (within(nearestAny))
    return settle(Verdict::kOtherRoot, nearestAny);
  if (UnknownNear(value, tau, coverage, certifiedUpTo, index))
    return settle(Verdict::kUndecided, nearestAny);
  settle(Verdict::kNoRoot, nearestAny);
  verdict.stoppedShort = ShortOf(record, value, tau, index);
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

RecordVerdict JudgeRecord(const RefinementRecord& record, const ScanCoverage& coverage,
                          Extended certifiedUpTo, const Certification& certification) {
  return Judge(record, coverage, certifiedUpTo, certification, CertificationIndex(certification));
}

Verdicts JudgeRecords(const std::vector<RefinementRecord>& records, const ScanCoverage& coverage,
                      Extended certifiedUpTo, const Certification& certification,
                      const Equation* equation) {
  Verdicts result;
  const CertificationIndex index(certification);
  // For each root, the first line that found it.
  std::vector<std::optional<std::size_t>> foundBy(certification.roots.size());
  for (std::size_t n = 0; n < records.size(); ++n) {
    RecordVerdict verdict = Judge(records[n], coverage, certifiedUpTo, certification, index);
    if (FindsARoot(verdict.verdict) && verdict.nearestRoot) {
      std::optional<std::size_t>& first = foundBy[*verdict.nearestRoot];
      if (first)
        verdict.duplicateOf = records[*first].index;
      else
        first = n;
    }
    result.records.push_back(verdict);
  }

  const Brackets brackets(records);
  for (std::size_t root = 0; root < certification.roots.size(); ++root) {
    if (!foundBy[root])
      result.missed.push_back(
          WhyMissed(root, certification.roots[root], brackets, coverage, equation));
  }
  return result;
}

}  // namespace rootscan
