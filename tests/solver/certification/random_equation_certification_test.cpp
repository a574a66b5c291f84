// Certified roots of generated equations against roots found apart from the certification:
// the equation evaluated in 50-digit arithmetic on a fine grid, each sign change bisected.
// The certification proves a piece free of roots, or holding exactly one, from the balls
// of f and f' that every operation and function carries; a wrong ball derivative anywhere
// shows here as an enclosure without a sign change or a root that no enclosure, undecided
// region or pole accounts for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "solver/certification/root_certification.h"
#include "testkit/random_equations.h"

namespace rootscan {
namespace {

using testkit::Precise;

// The sign changes of f on a grid over [low, high], each bisected in 50 digits; those where
// |f| shrinks to nothing are roots, the others jumps across a pole. Around each turning
// point of the grid's values the grid is forty times finer, for two roots close together.
std::vector<Precise> ReferenceRoots(const testkit::Expression& f, double low, double high) {
  constexpr int kGrid = 1000;
  const auto at = [&](const Precise& x) { return testkit::PreciseValue(f, x); };
  std::vector<Precise> xs;
  std::vector<std::optional<Precise>> values;
  for (int i = 0; i <= kGrid; ++i) {
    xs.push_back(Precise(low) + (Precise(high) - Precise(low)) * i / kGrid);
    values.push_back(at(xs.back()));
  }
  std::vector<Precise> fineXs;
  std::vector<std::optional<Precise>> fineValues;
  for (int i = 0; i <= kGrid; ++i) {
    const bool turn = i > 0 && i < kGrid && values[i - 1] && values[i] && values[i + 1] &&
                      ((*values[i] < *values[i - 1]) == (*values[i] < *values[i + 1]));
    if (!turn) {
      fineXs.push_back(xs[i]);
      fineValues.push_back(values[i]);
      continue;
    }
    for (int k = -20; k < 20; ++k) {  // [x(i-1/2), x(i+1/2))
      const Precise x = xs[i] + (xs[i + 1] - xs[i]) * k / 40;
      fineXs.push_back(x);
      fineValues.push_back(at(x));
    }
  }
  std::vector<Precise> roots;
  for (std::size_t i = 1; i < fineXs.size(); ++i) {
    const std::optional<Precise>&fa = fineValues[i - 1], &fb = fineValues[i];
    if (!fa || !fb || *fa == 0 || *fb == 0 || (*fa > 0) == (*fb > 0))
      continue;
    Precise a = fineXs[i - 1], b = fineXs[i];
    const bool rising = *fb > 0;
    bool defined = true;
    for (int step = 0; step < 110 && defined; ++step) {
      const Precise middle = (a + b) / 2;
      const std::optional<Precise> fm = at(middle);
      defined = fm.has_value();
      if (defined)
        ((*fm > 0) == rising ? b : a) = middle;
    }
    const std::optional<Precise> fEnd = at(a);
    if (defined && fEnd && abs(*fEnd) < Precise("1e-30"))
      roots.push_back((a + b) / 2);
  }
  return roots;
}

template <typename Pieces>
bool Inside(const Precise& x, const Pieces& list, const Precise& margin) {
  for (const Enclosure& e : list) {
    if (x >= testkit::ToPrecise(e.low) - margin && x <= testkit::ToPrecise(e.high) + margin)
      return true;
  }
  return false;
}

TEST(RandomEquations, CertifiedRootsAreTheRootsFoundApart) {
  testkit::RandomEquations generate(4711);
  // Every function and operation of the notation with two roots about a turning point,
  // plain and with a slope taken off, then random equations through a turning point or
  // through a random point.
  const int families = 2 * static_cast<int>(testkit::EveryFunctionAndOperation().size());
  const int kEquations = families + 30;
  int matched = 0;
  for (int n = 0; n < kEquations && !HasFailure(); ++n) {
    testkit::Placed placed = n < families ? generate.Family(static_cast<std::size_t>(n), -6, 6)
                                          : testkit::Placed{{}, 0, 0};
    if (n >= families) {
      placed.low = std::uniform_real_distribution<double>(-4, 2)(generate.Random());
      placed.high = placed.low + std::uniform_real_distribution<double>(1, 5)(generate.Random());
      const testkit::Expression g = generate.Generate(n % 3 + 1);
      placed.f = n % 2 == 0 ? generate.ThroughATurn(g, placed.low, placed.high)
                            : generate.Through(g, placed.low, placed.high);
    }
    const testkit::Expression& f = placed.f;
    const double low = placed.low, high = placed.high;
    const std::string text = testkit::Text(f);
    SCOPED_TRACE(text + " on " + std::to_string(low) + " .. " + std::to_string(high));
    const Certification c =
        CertifyRoots(Equation::Parse(text, ','), low, high, CertificationLimits{200, 6000});

    // What is proven holds: f of the true equation is 0 at an exact root and changes sign
    // across every other enclosure and every existence enclosure.
    const auto at = [&](Extended x) { return testkit::PreciseValue(f, testkit::ToPrecise(x)); };
    for (const CertifiedRoot& e : c.roots) {
      const std::optional<Precise> fLow = at(e.low), fHigh = at(e.high);
      ASSERT_TRUE(fLow && fHigh) << "enclosure " << static_cast<double>(e.low);
      if (e.low == e.high) {
        EXPECT_LT(abs(*fLow), Precise("1e-40")) << "exact root at " << static_cast<double>(e.low);
        continue;
      }
      EXPECT_EQ(e.multiplicity, 1);
      EXPECT_TRUE((*fLow > 0 && *fHigh < 0) || (*fLow < 0 && *fHigh > 0))
          << "no sign change across the enclosure at " << static_cast<double>(e.low);
    }
    for (const Enclosure& e : c.existence) {
      const std::optional<Precise> fLow = at(e.low), fHigh = at(e.high);
      ASSERT_TRUE(fLow && fHigh) << "existence " << static_cast<double>(e.low);
      EXPECT_TRUE((*fLow > 0 && *fHigh < 0) || (*fLow < 0 && *fHigh > 0))
          << "no sign change across the existence enclosure at " << static_cast<double>(e.low);
    }
    // Nothing is lost: every root found apart is certified, undecided or at a pole.
    for (const Precise& root : ReferenceRoots(f, low, high)) {
      const Precise margin = Precise("1e-14") * (abs(root) + 1);
      if (Inside(root, c.roots, margin)) {
        ++matched;
        continue;
      }
      EXPECT_TRUE(Inside(root, c.undecided, margin) || Inside(root, c.poles, margin) ||
                  Inside(root, c.existence, margin))
          << "root " << root.str(20) << " missed";
    }
  }
  EXPECT_GT(matched, kEquations / 2);
}

}  // namespace
}  // namespace rootscan
