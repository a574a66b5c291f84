// The equations a numerical-methods course sets, solved and explained as the window does:
// roots at integers and halves, at the interval's ends, multiple roots, an odd multiple root
// at a point no extended number holds, and a dense cluster of roots before easy ones.
//
// The roots are known apart from rootscan: integers and halves by construction, the others
// from mpmath at 30 digits:
//   python3 -c "from mpmath import *; mp.dps=30; print(findroot(lambda x: 2**x-x**2, -0.77))"
//   python3 -c "from mpmath import *; mp.dps=30; print(mpf(1)/3)"
// Which sign changes the scan meets, and where the secant from X and B goes, was checked
// the same way, with a plain scan and secant loop at 40 digits; where a scan point is meant
// to be a root itself, the step is a power of two, so that the points are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solve_explanation.h"
#include "solver/texts/verdict_texts.h"
#include "testkit/explaining_view.h"

namespace rootscan {
namespace {

struct KnownRoot {
  const char* value;  // exact, or from mpmath
  int multiplicity;
  bool exact = true;  // an extended number: certified as [x, x]
};

struct Line {
  Verdict verdict;
  // For a no_root line that stopped short: the certified root (or existence enclosure) it
  // stopped short of.
  std::optional<std::size_t> shortOfRoot = std::nullopt;
  std::optional<std::size_t> shortOfExistence = std::nullopt;
};

struct Missed {
  std::size_t root;
  MissReason reason;
};

struct Textbook {
  std::string name;
  std::string equation;                // with ',' as the separator
  std::array<std::string, 5> fields;   // A, B, H, Eps, table step
  std::vector<KnownRoot> roots;        // ascending
  std::vector<const char*> existence;  // a root inside each existence enclosure
  std::vector<Line> lines;
  std::vector<Missed> missed;
};

void PrintTo(const Textbook& t, std::ostream* os) {
  *os << t.name;
}

Extended Value(const char* text) {
  return std::strtold(text, nullptr);
}

constexpr auto kRoot = Verdict::kRoot, kNo = Verdict::kNoRoot;
constexpr auto kAt = MissReason::kAtScanPoint, kNoChange = MissReason::kNoSignChange,
               kElsewhere = MissReason::kWentElsewhere;
const char* const kTwoToXRoot = "-0.766664695962123093111204422510";
const char* const kThird = "0.333333333333333333333333333333";

class TextbookEquations : public ::testing::TestWithParam<Textbook> {};

TEST_P(TextbookEquations, AreCertifiedWithTheirMultiplicitiesAndExplained) {
  const Textbook& t = GetParam();
  const Equation equation = Equation::Parse(t.equation, ',');
  ExplainingView view(t.fields);
  view.log.Begin(equation);
  Solve(view, ',', equation);
  const SolveExplanation e = view.log.Explain();
  const Certification& c = e.certification;

  // Every root simple or exact: nothing left undecided.
  EXPECT_TRUE(c.undecided.empty()) << c.undecided.front().low;
  ASSERT_EQ(c.roots.size(), t.roots.size());
  for (std::size_t i = 0; i < c.roots.size(); ++i) {
    SCOPED_TRACE(t.roots[i].value);
    const Extended root = Value(t.roots[i].value);
    const Extended scale = std::max<Extended>(1, std::fabs(root));
    if (t.roots[i].exact) {
      EXPECT_EQ(c.roots[i].low, root);
      EXPECT_EQ(c.roots[i].high, root);
    } else {
      EXPECT_LE(c.roots[i].low, root + 1e-18L * scale);
      EXPECT_GE(c.roots[i].high, root - 1e-18L * scale);
      EXPECT_LE(c.roots[i].high - c.roots[i].low, 1e-15L * scale);
    }
    EXPECT_EQ(c.roots[i].multiplicity, t.roots[i].multiplicity);
  }
  ASSERT_EQ(c.existence.size(), t.existence.size());
  for (std::size_t i = 0; i < c.existence.size(); ++i) {
    const Extended root = Value(t.existence[i]);
    EXPECT_LE(c.existence[i].low, root + 1e-18L);
    EXPECT_GE(c.existence[i].high, root - 1e-18L);
    EXPECT_LE(c.existence[i].high - c.existence[i].low, 1e-15L * std::max<Extended>(1, root));
  }

  ASSERT_EQ(e.verdicts.records.size(), t.lines.size());
  for (std::size_t n = 0; n < t.lines.size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n + 1));
    const RecordVerdict& v = e.verdicts.records[n];
    EXPECT_STREQ(VerdictName(v.verdict), VerdictName(t.lines[n].verdict));
    const bool shortOf = t.lines[n].shortOfRoot || t.lines[n].shortOfExistence;
    ASSERT_EQ(v.stoppedShort.has_value(), shortOf);
    if (shortOf) {
      EXPECT_EQ(v.stoppedShort->existence, t.lines[n].shortOfExistence.has_value());
      EXPECT_EQ(v.stoppedShort->index,
                t.lines[n].shortOfRoot ? *t.lines[n].shortOfRoot : *t.lines[n].shortOfExistence);
    }
  }
  ASSERT_EQ(e.verdicts.missed.size(), t.missed.size());
  for (std::size_t i = 0; i < t.missed.size(); ++i) {
    const MissedRoot& m = e.verdicts.missed[i];
    EXPECT_EQ(m.root, t.missed[i].root);
    EXPECT_STREQ(MissReasonName(m.reason), MissReasonName(t.missed[i].reason));
    if (m.reason == MissReason::kAtScanPoint) {
      EXPECT_EQ(m.scanPoint, c.roots[m.root].low) << "the root is the scan point itself";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Course, TextbookEquations,
    ::testing::Values(
        Textbook{"x^2-4: the line 2,0000000 is the root 2",
                 "x^2-4",
                 {"0", "4", "0,01", "0,0001", "0,1"},
                 {{"2", 1}},
                 {},
                 {{kRoot}},
                 {}},
        Textbook{"x^2-4 with step 0,5: the root is the scan point 2",
                 "x^2-4",
                 {"0", "4", "0,5", "0,0001", "0,1"},
                 {{"2", 1}},
                 {},
                 {},
                 {{0, kAt}}},
        Textbook{"three integer roots",
                 "x^3-6x^2+11x-6",
                 {"0", "4", "0,35", "0,0001", "0,1"},
                 {{"1", 1}, {"2", 1}, {"3", 1}},
                 {},
                 {{kRoot}, {kRoot}, {kRoot}},
                 {}},
        Textbook{"2^x = x^2: two integer roots and one that is not",
                 "2^x-x^2",
                 {"-1", "5", "0,1", "0,0001", "0,1"},
                 {{kTwoToXRoot, 1, false}, {"2", 1}, {"4", 1}},
                 {},
                 {{kRoot}, {kRoot}, {kRoot}},
                 {}},
        Textbook{"x^3-x: -1, 0 and 1",
                 "x^3-x",
                 {"-2", "2", "0,35", "0,0001", "0,1"},
                 {{"-1", 1}, {"0", 1}, {"1", 1}},
                 {},
                 {{kRoot}, {kRoot}, {kRoot}},
                 {}},
        Textbook{"x^4-10x^2+9 with step 0,25: every root is a scan point",
                 "x^4-10x^2+9",
                 {"-4", "4", "0,25", "0,0001", "0,1"},
                 {{"-3", 1}, {"-1", 1}, {"1", 1}, {"3", 1}},
                 {},
                 {},
                 {{0, kAt}, {1, kAt}, {2, kAt}, {3, kAt}}},
        Textbook{"halves and quarters",
                 "(x-0,5)(x-1,25)(x+0,75)",
                 {"-1", "2", "0,13", "0,0001", "0,1"},
                 {{"-0.75", 1}, {"0.5", 1}, {"1.25", 1}},
                 {},
                 {{kRoot}, {kRoot}, {kRoot}},
                 {}},
        Textbook{"roots at A and at B: A is a scan point, B inside the last step",
                 "x^2-1",
                 {"-1", "1", "0,3", "0,0001", "0,1"},
                 {{"-1", 1}, {"1", 1}},
                 {},
                 {{kRoot}},
                 {{0, kAt}}},
        Textbook{"a double root: f touches 0",
                 "x^2-2x+1",
                 {"0", "2", "0,3", "0,0001", "0,1"},
                 {{"1", 2}},
                 {},
                 {},
                 {{0, kNoChange}}},
        Textbook{"a triple root: the secant stops 0,01 short of it",
                 "(x-1)^3",
                 {"0", "2", "0,03", "0,0001", "0,1"},
                 {{"1", 3}},
                 {},
                 {{kNo, 0}},
                 {{0, kElsewhere}}},
        Textbook{"a root of multiplicity 4, multiplied out",
                 "x^4-4x^3+6x^2-4x+1",
                 {"0", "3", "0,1", "0,0001", "0,1"},
                 {{"1", 4}},
                 {},
                 {},
                 {{0, kNoChange}}},
        Textbook{"a double root of a transcendental f",
                 "1-cos(x)",
                 {"-1", "1", "0,3", "0,0001", "0,1"},
                 {{"0", 2}},
                 {},
                 {},
                 {{0, kNoChange}}},
        Textbook{"a simple and a double root: the secant from -1,25 goes off to the double one",
                 "(x-2)^2(x+1)",
                 {"-3", "3", "0,35", "0,0001", "0,1"},
                 {{"-1", 1}, {"2", 2}},
                 {},
                 {{kNo, 1}},
                 {{0, kElsewhere}, {1, kNoChange}}},
        Textbook{"a triple root at 1/3, which no extended number holds: existence only",
                 "(3x-1)^3",
                 {"0", "1", "0,1", "0,0001", "0,1"},
                 {},
                 {kThird},
                 {{kNo, std::nullopt, 0}},
                 {}}),
    [](const auto& info) { return "equation_" + std::to_string(info.index); });

// The tenth scan point of 0, 0,1, 0,2, ... is 1 + 2^-63, not 1, and x^3-6x^2+11x-6 rounds to
// exactly 0 there: the root 1 shows no sign change on either side of it.
TEST(TextbookEquations, AScanPointWhereFRoundsToZeroHidesTheRootBesideIt) {
  const Equation equation = Equation::Parse("x^3-6x^2+11x-6", ',');
  Extended tenth = 0;
  for (int n = 0; n < 10; ++n)
    tenth += 0.1L;
  ASSERT_NE(tenth, 1);
  ASSERT_EQ(equation.Value(tenth), 0);
  ExplainingView view({"0", "4", "0,1", "0,0001", "0,1"});
  view.log.Begin(equation);
  Solve(view, ',', equation);
  const SolveExplanation e = view.log.Explain();
  ASSERT_EQ(e.certification.roots.size(), 3u);
  ASSERT_FALSE(e.verdicts.missed.empty());
  const MissedRoot& first = e.verdicts.missed.front();
  EXPECT_EQ(e.certification.roots[first.root].low, 1);
  EXPECT_STREQ(MissReasonName(first.reason), "at_scan_point");
  EXPECT_EQ(first.scanPoint, tenth);
}

// sin(1/x) has its roots at 1/(k pi), ever denser towards 0. However dense the cluster at
// the left, every root on [0,01; 1] (k = 1..31) is certified and nothing there is left
// undecided; on 0,002..1 all 159 roots are.
TEST(DenseCluster, DoesNotStarveTheEasyRootsBesideIt) {
  const Equation equation = Equation::Parse("sin(1/x)", '.');
  const struct {
    Extended low;
    bool everyRoot;  // all of [low, 1] is certified
  } cases[] = {{0.002L, true}, {0.0002L, true}, {1e-9L, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.low));
    const Certification result = CertifyRoots(equation, c.low, 1);
    for (const Enclosure& region : result.undecided)
      EXPECT_LT(region.high, 0.01L);
    EXPECT_EQ(result.undecided.empty(), c.everyRoot);
    const auto lastK = static_cast<int>(std::floor(1 / (c.low * std::numbers::pi_v<Extended>)));
    std::vector<Extended> expected;  // ascending, as the roots come
    for (int k = lastK; k >= 1; --k) {
      const Extended root = 1 / (k * std::numbers::pi_v<Extended>);
      if (c.everyRoot || root >= 0.01L)
        expected.push_back(root);
    }
    std::vector<Extended> found;
    for (const CertifiedRoot& r : result.roots) {
      if (c.everyRoot || r.low >= 0.01L)
        found.push_back(r.low + (r.high - r.low) / 2);
    }
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_NEAR(static_cast<double>(found[i]), static_cast<double>(expected[i]),
                  1e-15 * static_cast<double>(expected[i]));
  }
}

}  // namespace
}  // namespace rootscan
