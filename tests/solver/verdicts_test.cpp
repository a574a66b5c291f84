/*
 * Checks the verdicts on real solves of the built-in equation, then two of the rules on their own.
 * Each table case feeds its five input fields to an ExplainingView, solves, and takes the
 * certification, the records and the verdicts from the log's explanation. The expected lines and
 * missed roots name a root by its index in the case's `certified` list, so the certified roots are
 * compared first; otherwise the indexes would mean nothing. The rule tests skip the solve and call
 * JudgeRecords and VerdictTolerance directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "solver/texts/verdict_texts.h"
#include "solver/verdicts.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

// The roots of f, in the order of a certification that covers them all (mpmath, see
// root_certification_test.cpp): 1.0191219364, 4.5952967165, 5.1605593162, 6.1320009031.
struct Line {
  Verdict verdict;
  std::optional<std::size_t> nearest;  // the certified root, by its value's index below
  std::optional<std::int32_t> duplicateOf = std::nullopt;
};
struct Missed {
  std::size_t root;
  MissReason reason;
};
struct Case {
  std::string name;
  // As typed, with a decimal comma. The first two bound the interval and the third is the search
  // step.
  std::array<std::string, 5> fields;
  std::vector<Extended> certified;  // midpoints, to 1e-9
  std::vector<Line> lines;
  std::vector<Missed> missed;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. It prints
// the name in place of the parameter's contents.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Indexes are per case, not global: on [4, 7] the root r1 is outside, so index 0 means r2.
constexpr Extended r1 = 1.0191219364L, r2 = 4.5952967165L, r3 = 5.1605593162L, r4 = 6.1320009031L;
constexpr auto kRoot = Verdict::kRoot, kOther = Verdict::kOtherRoot, kNo = Verdict::kNoRoot,
               kPole = Verdict::kPole, kFault = Verdict::kFault, kCap = Verdict::kNotConverged,
               kOutside = Verdict::kOutside;
constexpr auto kElsewhere = MissReason::kWentElsewhere, kBetween = MissReason::kBetweenScanPoints;

class Verdicts : public ::testing::TestWithParam<Case> {};

TEST_P(Verdicts, JudgeEveryLineAndNameTheMissedRoots) {
  const Case& c = GetParam();
  ExplainingView view(c.fields);
  view.SolveCatching(Equation::BuiltIn());
  const SolveExplanation explanation = view.log.Explain();
  const auto& roots = explanation.certification.roots;
  // Must stop the test on a mismatch, since the loop below indexes both lists.
  ASSERT_EQ(roots.size(), c.certified.size());
  for (std::size_t i = 0; i < roots.size(); ++i)
    EXPECT_NEAR(static_cast<double>(roots[i].low), static_cast<double>(c.certified[i]), 1e-9);
  // With nothing undecided, the expected lines can claim "no root" outright.
  EXPECT_TRUE(explanation.certification.undecided.empty());

  const auto& verdicts = explanation.verdicts.records;
  ASSERT_EQ(verdicts.size(), c.lines.size());
  for (std::size_t n = 0; n < verdicts.size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n + 1));
    // Compared by name, so a failure prints words instead of enum numbers.
    EXPECT_STREQ(VerdictName(verdicts[n].verdict), VerdictName(c.lines[n].verdict));
    EXPECT_EQ(verdicts[n].nearestRoot, c.lines[n].nearest);
    EXPECT_EQ(verdicts[n].duplicateOf, c.lines[n].duplicateOf);
    // A distance is required only where there are both a nearest root and a value to measure from.
    if (verdicts[n].nearestRoot && explanation.records[n].run.value) {
      ASSERT_TRUE(verdicts[n].distance);
      const Extended root = roots[*verdicts[n].nearestRoot].low;
      // The allowed error is relative above 1 and absolute below: 1e-15 for a distance of 0.5, but
      // 1e-9 for one of 1e6, where an absolute 1e-15 would be finer than the number can hold.
      const Extended distance = std::fabs(*explanation.records[n].run.value - root);
      EXPECT_LE(std::fabs(*verdicts[n].distance - distance),
                1e-15L * std::max<Extended>(1, distance));
    }
  }
  const auto& missed = explanation.verdicts.missed;
  ASSERT_EQ(missed.size(), c.missed.size());
  for (std::size_t i = 0; i < missed.size(); ++i) {
    EXPECT_EQ(missed[i].root, c.missed[i].root);
    EXPECT_STREQ(MissReasonName(missed[i].reason), MissReasonName(c.missed[i].reason));
  }
}

// The capped case shows both ways to miss a root. Step 2 from -1 gives the points -1, 1, 3, 5, 7.
// The root 4.595 lies in the bracket [3, 5], whose refinement hit the cap, hence kElsewhere. The
// roots 5.16 and 6.13 share [5, 7], where two sign changes cancel, so no line starts there and
// both are kBetween.
INSTANTIATE_TEST_SUITE_P(
    KnownInputs, Verdicts,
    ::testing::Values(
        Case{"default input: three roots, each found once",
             {"4", "7", "0,01", "0,0001", "0,1"},
             {r2, r3, r4},
             {{kRoot, 0}, {kRoot, 1}, {kRoot, 2}},
             {}},
        Case{"search step 0,5: 4,5952970 twice, 5,16 inside the second bracket is missed",
             {"4", "7", "0,5", "0,0001", "0,1"},
             {r2, r3, r4},
             {{kRoot, 0}, {kOther, 0, 1}, {kRoot, 2}},
             {{1, kElsewhere}}},
        Case{"search step 1: the first two lines swap their roots",
             {"4", "7", "1", "0,0001", "0,1"},
             {r2, r3, r4},
             {{kOther, 1}, {kOther, 0}, {kRoot, 2}},
             {}},
        Case{"0,9999232 is a stall: the nearest root is 1,0191219",
             {"0,1", "20", "0,1", "0,0001", "0,1"},
             {r1, r2, r3, r4},
             {{kNo, 0}, {kNo, 1}, {kNo, 2}, {kNo, 3}},
             {{0, kElsewhere}, {1, kElsewhere}, {2, kElsewhere}, {3, kElsewhere}}},
        Case{"2,0000000 follows the pole's jump to the interval's end",
             {"-1", "2", "0,01", "0,0001", "0,1"},
             {r1},
             {{kPole, 0}, {kRoot, 0}},
             {}},
        Case{"the pole, then a refinement that overflows far out",
             {"-20", "8", "0,01", "0,1", "0,1"},
             {r1},
             {{kPole, 0}, {kFault, 0}},
             {{0, kElsewhere}}},
        Case{"a refinement stops at the 500-step cap; two roots lie within one step",
             {"-1", "20", "2", "1E-10", "0,1"},
             {r1, r2, r3, r4},
             {{kPole, 1}, {kRoot, 0}, {kCap, 1}},
             {{1, kElsewhere}, {2, kBetween}, {3, kBetween}}},
        Case{"5,1605590 lies beyond B = 5",
             {"-20", "5", "0,05", "0,001", "0,1"},
             {r1, r2},
             {{kPole, 1}, {kOutside, 1}, {kRoot, 1}},
             {{0, kElsewhere}}},
        Case{"scan points 4,5 and 5,5 have one sign: the two roots between them are missed",
             {"4,5", "7", "1", "0,0001", "0,1"},
             {r2, r3, r4},
             {{kRoot, 2}},
             {{0, kBetween}, {1, kBetween}}}));

// Where the proof is silent the verdict must not claim "no root".
TEST(VerdictRules, NothingProvenNearTheValueIsUndecided) {
  // `stopped` keeps its default, which the expected verdicts treat as neither a fault nor the cap.
  RefinementRecord stalled;
  stalled.index = 1;
  stalled.scanPoint = 2;
  stalled.nextScanPoint = 2.5L;
  stalled.run.value = 2.2L;
  const ScanCoverage coverage{0.6L, 8, 1e-4L, 8};
  struct Case {
    std::string name;
    Certification certification;
    Extended certifiedUpTo;
    Verdict verdict;
  };
  // With tolerance 1e-4 the window around 2.2 is [2.1999, 2.2001]. A region from 2.20001 overlaps
  // it and one from 2.3 does not. In the last case the proof ends at 2.1, short of the value, so
  // even an empty certification must not give "no root".
  const Case cases[] = {
      {"nothing near: no root", {{{4.5L, 4.6L}}, {}, 0}, 8, Verdict::kNoRoot},
      {"an undecided region within tau", {{}, {{2.20001L, 3}}, 0}, 8, Verdict::kUndecided},
      {"an undecided region further off", {{}, {{2.3L, 3}}, 0}, 8, Verdict::kNoRoot},
      {"the scan never reached the value", {{}, {}, 0}, 2.1L, Verdict::kUndecided},
  };
  for (const Case& c : cases) {
    const auto verdicts = JudgeRecords({stalled}, coverage, c.certifiedUpTo, c.certification);
    ASSERT_EQ(verdicts.records.size(), 1u);
    EXPECT_STREQ(VerdictName(verdicts.records[0].verdict), VerdictName(c.verdict)) << c.name;
  }
}

TEST(VerdictRules, TauIsTheToleranceButNeverBelow1e7) {
  // Exact equality holds because the larger of the tolerance and 1e-7 comes back as it is, with no
  // arithmetic on it.
  EXPECT_EQ(VerdictTolerance(0.01L), 0.01L);
  EXPECT_EQ(VerdictTolerance(1e-10L), 1e-7L);
  EXPECT_EQ(VerdictTolerance(0), 1e-7L);
}

}  // namespace
}  // namespace rootscan
