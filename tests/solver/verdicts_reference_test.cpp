// The verdicts against their rules read literally, every line measured against every root
// and region, over generated certifications and lines: dense roots, multiple roots,
// existence enclosures and undecided regions, values near a root, between roots, outside,
// far away (where many roots are equally far, as rounded), faults and stalls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "solver/verdicts.h"

namespace rootscan {
namespace {

// Distances to enclosures are measured from here. A point enclosure, low equal to high, gives
// exactly its low.
Extended Mid(const Enclosure& e) {
  return e.low + (e.high - e.low) / 2;
}

// Both ends count: a root lying exactly on a scan point is inside.
bool InBracket(const RefinementRecord& r, Extended x) {
  return r.scanPoint <= x && x <= r.nextScanPoint;
}

// The first of the nearest roots to x among those admitted.
template <class Admit>
std::optional<std::size_t> NearestByEveryRoot(const Certification& c, Extended x, Admit admit) {
  // Stays empty when no root is admitted, which the callers read as "this rule does not apply".
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < c.roots.size(); ++i) {
    // The strict comparison keeps the earlier root on a tie. For x = 1e105 every distance to a
    // root in [0, 10] rounds to 1e105, so the lowest admitted index wins.
    if (admit(i) && (!best || std::fabs(x - Mid(c.roots[i])) < std::fabs(x - Mid(c.roots[*best]))))
      best = i;
  }
  return best;
}

// What can be told from one record alone. Duplicates and missed roots depend on the other lines,
// so the test works them out itself.
struct Expected {
  Verdict verdict;
  std::optional<std::size_t> nearest;
  std::optional<StoppedShort> stoppedShort;
};

// The rules of verdicts.h, one record at a time, for records with no pole in the bracket.
Expected JudgeByEveryRoot(const RefinementRecord& r, const ScanCoverage& coverage, Extended upTo,
                          const Certification& c) {
  const auto any = [](std::size_t) { return true; };
  const auto nearestAny =
      r.run.value ? NearestByEveryRoot(c, *r.run.value, any) : std::optional<std::size_t>();
  // The order of the rules matters: the first that fits decides. Faults and capped runs leave
  // before the value is dereferenced below, so they alone may lack one.
  if (r.run.stopped == RefinementStop::kFault)
    return {Verdict::kFault, nearestAny, std::nullopt};
  if (r.run.stopped == RefinementStop::kCap)
    return {Verdict::kNotConverged, nearestAny, std::nullopt};
  const Extended v = *r.run.value;
  // Strict on both sides: a value exactly at the start or the end is still judged by the rules
  // below.
  if (v < coverage.start || v > coverage.end)
    return {Verdict::kOutside, nearestAny, std::nullopt};
  const Extended tau = VerdictTolerance(coverage.tolerance);
  const auto within = [&](std::size_t i) { return std::fabs(v - Mid(c.roots[i])) <= tau; };
  // A root within tau and inside the bracket wins even over a nearer one outside. With tau 1e-4, a
  // bracket ending at 2 and v = 2.00001, a root at 1.99995 gives kRoot although another lies at
  // 2.00002.
  if (const auto root = NearestByEveryRoot(
          c, v, [&](std::size_t i) { return within(i) && InBracket(r, Mid(c.roots[i])); }))
    return {Verdict::kRoot, root, std::nullopt};
  if (const auto other = NearestByEveryRoot(c, v, within))
    return {Verdict::kOtherRoot, other, std::nullopt};
  // The proof reaches only to upTo. With upTo = 7.5 and tau = 1e-4, v = 7.49995 is undecided,
  // because v + tau = 7.50005 passes the proven part. When upTo is the end of the coverage, this
  // test never applies.
  bool unknown = upTo < coverage.end && v + tau > upTo;
  // Existence enclosures block "no root" just as undecided regions do. An enclosure counts when it
  // overlaps [v - tau, v + tau], touching ends included.
  for (const auto* regions : {&c.undecided, &c.existence}) {
    for (const Enclosure& e : *regions)
      unknown |= v + tau >= e.low && v - tau <= e.high;
  }
  if (unknown)
    return {Verdict::kUndecided, nearestAny, std::nullopt};
  // One bracket width, but at least tau: for the bracket [2, 2.3] and tau 1e-4 a candidate may lie
  // about 0.3 from v, even outside the bracket.
  const Extended reach = std::max(tau, r.nextScanPoint - r.scanPoint);
  std::optional<StoppedShort> shortOf;
  // Keeps the nearest candidate so far. Strict again, so on a tie the earlier call wins, and
  // multiple roots, considered first, go before existence enclosures.
  const auto consider = [&](bool existence, std::size_t i, const Enclosure& e) {
    const Extended d = std::fabs(v - Mid(e));
    if ((InBracket(r, Mid(e)) || d <= reach) && (!shortOf || d < shortOf->distance))
      shortOf = StoppedShort{existence, i, d};
  };
  // Simple roots are passed over: stopping short is told only of roots of multiplicity two or more
  // and of existence enclosures.
  for (std::size_t i = 0; i < c.roots.size(); ++i) {
    if (c.roots[i].multiplicity >= 2)
      consider(false, i, c.roots[i]);
  }
  for (std::size_t i = 0; i < c.existence.size(); ++i)
    consider(true, i, c.existence[i]);
  return {Verdict::kNoRoot, nearestAny, shortOf};
}

// Enclosures ascending and apart on [0, 10], `count` of them, of random widths.
std::vector<Enclosure> Apart(std::mt19937& random, int count) {
  std::uniform_real_distribution<double> at(0, 10), width(0, 1e-3);
  std::vector<Extended> lows;
  for (int i = 0; i < count; ++i)
    lows.push_back(at(random));
  // In ascending order each new enclosure needs comparing only with the last one kept.
  std::sort(lows.begin(), lows.end());
  std::vector<Enclosure> enclosures;
  for (const Extended low : lows) {
    // One enclosure in five is a single point, of width zero.
    const Extended high = low + (std::bernoulli_distribution(0.2)(random) ? 0 : width(random));
    // One that overlaps or touches the last is dropped, so fewer than `count` may come back: after
    // [2, 2.0008] a low of 2.0005 is left out.
    if (enclosures.empty() || low > enclosures.back().high)
      enclosures.push_back({low, high});
  }
  return enclosures;
}

struct Generated {
  Certification certification;
  std::vector<RefinementRecord> records;
  ScanCoverage coverage;
  Extended upTo;
};

Generated Generate(std::mt19937& random) {
  Generated g;
  std::uniform_int_distribution<int> count(0, 80), few(0, 4), kind(0, 7), multiplicity(1, 3);
  Certification& c = g.certification;
  // Roots, existence enclosures and undecided regions apart from one another.
  std::vector<Enclosure> all = Apart(random, count(random) + 8);
  // Each enclosure goes into exactly one list: on average one in ten to existence, one in ten to
  // undecided, the rest to roots. Taken in ascending order, every list stays ascending.
  for (const Enclosure& e : all) {
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
        c.existence.push_back(e);
        break;
      case 1:
        c.undecided.push_back(e);
        break;
      default: {
        CertifiedRoot root;
        root.low = e.low;
        root.high = e.high;
        // The draws 1 and 2 give a simple root and 3 a double one, so about a third are double.
        root.multiplicity = multiplicity(random) == 3 ? 2 : 1;
        c.roots.push_back(root);
      }
    }
  }
  g.coverage = {0, 10, std::bernoulli_distribution(0.5)(random) ? 1e-4L : 1e-9L, 10, 0.1L};
  // One solve in five is proven only up to 7.5, so that lines beyond it meet the upTo rule.
  g.upTo = std::bernoulli_distribution(0.8)(random) ? Extended{10} : Extended{7.5L};
  // Values may fall half a unit outside [0, 10], to reach the outside verdict.
  std::uniform_real_distribution<double> at(-0.5, 10.5), near(-3e-4, 3e-4), step(1e-3, 0.3);
  const int records = count(random);
  for (int n = 0; n < records; ++n) {
    RefinementRecord r;
    r.index = n + 1;
    r.scanPoint = at(random);
    r.nextScanPoint = r.scanPoint + step(random);
    Extended value = at(random);
    // Kind 0 lands within 3e-8 of a root, inside tau even at its smallest; kinds 1 and 2 within
    // 3e-4, on either side of a tau of 1e-4. Kind 5 draws the bracket around the value. Where no
    // branch applies, value and bracket stay unrelated.
    const int k = kind(random);
    if (k <= 2 && !c.roots.empty())  // near a root, often within the tolerance
      value =
          Mid(c.roots[std::uniform_int_distribution<std::size_t>(0, c.roots.size() - 1)(random)]) +
          near(random) * (k == 0 ? 1e-4 : 1);
    else if (k == 3 && !c.existence.empty())
      value = Mid(c.existence.front()) + near(random);
    else if (k == 4)
      value = std::bernoulli_distribution(0.5)(random) ? 1e105L : -3e104L;  // far off
    else if (k == 5)
      r.scanPoint = value - step(random) / 2, r.nextScanPoint = value + step(random) / 2;
    r.run.value = value;
    r.run.residual = 0;
    // One line in five is a fault and one in five is capped. Both still carry a value, so their
    // nearest root is compared too.
    const int stop = few(random);
    r.run.stopped = stop == 0   ? RefinementStop::kFault
                    : stop == 1 ? RefinementStop::kCap
                                : RefinementStop::kTolerance;
    g.records.push_back(r);
  }
  return g;
}

TEST(VerdictsByEveryRoot, AgreeOnGeneratedSolves) {
  // The seed is fixed, so a failing solve comes back on the next run with the same standard
  // library.
  std::mt19937 random(34);
  for (int solve = 0; solve < 400; ++solve) {
    const Generated g = Generate(random);
    const Verdicts verdicts = JudgeRecords(g.records, g.coverage, g.upTo, g.certification, nullptr);
    ASSERT_EQ(verdicts.records.size(), g.records.size());
    std::vector<bool> found(g.certification.roots.size(), false);
    for (std::size_t n = 0; n < g.records.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "solve " << solve << ", line " << n + 1);
      const Expected expected = JudgeByEveryRoot(g.records[n], g.coverage, g.upTo, g.certification);
      const RecordVerdict& got = verdicts.records[n];
      EXPECT_EQ(got.verdict, expected.verdict);
      EXPECT_EQ(got.nearestRoot, expected.nearest);
      // Must stop the test on a mismatch, because both optionals are dereferenced next.
      ASSERT_EQ(got.stoppedShort.has_value(), expected.stoppedShort.has_value());
      if (expected.stoppedShort) {
        EXPECT_EQ(got.stoppedShort->existence, expected.stoppedShort->existence);
        EXPECT_EQ(got.stoppedShort->index, expected.stoppedShort->index);
      }
      // The first earlier line that found the same root.
      std::optional<std::int32_t> duplicateOf;
      const bool finds = got.verdict == Verdict::kRoot || got.verdict == Verdict::kOtherRoot;
      // The search ends at the first match, so a third line on the same root names the first line,
      // not the second.
      for (std::size_t earlier = 0; finds && earlier < n && !duplicateOf; ++earlier) {
        const RecordVerdict& before = verdicts.records[earlier];
        if ((before.verdict == Verdict::kRoot || before.verdict == Verdict::kOtherRoot) &&
            before.nearestRoot == got.nearestRoot)
          duplicateOf = g.records[earlier].index;
      }
      EXPECT_EQ(got.duplicateOf, duplicateOf);
      if (finds)
        found[*got.nearestRoot] = true;
    }
    // Missed: every root no line found, in order; inside some bracket or not.
    std::vector<std::size_t> missed;
    for (const MissedRoot& m : verdicts.missed) {
      missed.push_back(m.root);
      const Extended x = Mid(g.certification.roots[m.root]);
      // A missed root inside some line's bracket means that refinement went elsewhere; one in no
      // bracket fell between scan points.
      const bool inside = std::any_of(g.records.begin(), g.records.end(),
                                      [&](const auto& r) { return InBracket(r, x); });
      EXPECT_EQ(m.reason == MissReason::kWentElsewhere, inside) << "root " << m.root;
    }
    std::vector<std::size_t> expectedMissed;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (!found[i])
        expectedMissed.push_back(i);
    }
    // Compares the order as well as the set: missed roots must come by ascending index.
    EXPECT_EQ(missed, expectedMissed);
  }
}

}  // namespace
}  // namespace rootscan
