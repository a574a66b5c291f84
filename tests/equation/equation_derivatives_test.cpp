// f' and f'' by the equation's forward differentiation, against references computed
// apart from it: every function of the notation at two points against mpmath, and
// generated equations against central differences taken in 50-digit arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "equation/equation.h"
#include "testkit/random_equations.h"

namespace rootscan {
namespace {

struct Known {
  std::string text;
  Extended x;
  long double first, second;
};

void PrintTo(const Known& k, std::ostream* os) {
  *os << k.text << " at " << static_cast<double>(k.x);
}

class EveryFunction : public ::testing::TestWithParam<Known> {};

// Each derivative is a handful of extended operations on the library's values: within a
// few hundred units of the last place (2^-63 relative) of the true derivative.
TEST_P(EveryFunction, HasTheDerivativesMpmathGives) {
  const Known& k = GetParam();
  const Derivatives d = Equation::Parse(k.text, ',').ValueAndDerivatives(k.x);
  EXPECT_NEAR(d.first, k.first, 2e-17L * std::fabs(k.first)) << k.text;
  EXPECT_NEAR(d.second, k.second, 2e-17L * std::fabs(k.second)) << k.text;
}

// mpmath 1.2, 40 digits: for each text and point, diff(f, x, 1) and diff(f, x, 2), e.g.
//   python3 -c "from mpmath import *; mp.dps=40; f=lambda x: cot(x); print(diff(f, mpf('1.25'), 1),
//   diff(f, mpf('1.25'), 2))"
INSTANTIATE_TEST_SUITE_P(
    Functions, EveryFunction,
    ::testing::Values(
        Known{"sin(x)", 0.375L, 0.9305076219123142911494768L, -0.3662725290860475613729094L},
        Known{"sin(x)", 1.25L, 0.3153223623952686654475386L, -0.9489846193555862143484908L},
        Known{"cos(x)", 0.375L, -0.3662725290860475613729094L, -0.9305076219123142911494768L},
        Known{"cos(x)", 1.25L, -0.9489846193555862143484908L, -0.3153223623952686654475386L},
        Known{"tg(x)", 0.375L, 1.15494188127493793051609L, 0.9092316362387249801716512L},
        Known{"tg(x)", 1.25L, 10.05750962183482868525353L, 60.53755190491546601790868L},
        Known{"ctg(x)", 0.375L, -7.454032904283261862643885L, 37.87362622432048603202195L},
        Known{"ctg(x)", 1.25L, -1.110405623814002042916158L, 0.7379165423266499685597536L},
        Known{"arcsin(x)", 0.375L, 1.078719779941187337994385L, 0.4707140857925181111248226L},
        Known{"arcsin(x)", -0.96875L, 4.031621045431757090288176L, -63.48203296933814338993446L},
        Known{"arccos(x)", 0.375L, -1.078719779941187337994385L, -0.4707140857925181111248226L},
        Known{"arccos(x)", -0.96875L, -4.031621045431757090288176L, 63.48203296933814338993446L},
        Known{"arctg(x)", 0.375L, 0.8767123287671232876712329L, -0.576468380559204353537249L},
        Known{"arctg(x)", -2.5L, 0.1379310344827586206896552L, 0.09512485136741973840665874L},
        Known{"arcctg(x)", 0.375L, -0.8767123287671232876712329L, 0.576468380559204353537249L},
        Known{"arccot(x)", -2.5L, -0.1379310344827586206896552L, -0.09512485136741973840665874L},
        Known{"sh(x)", 0.375L, 1.071140346704586767299498L, 0.3838510679136145687542957L},
        Known{"sh(x)", -2.5L, 6.132289479663686116619852L, -6.050204481039787321450324L},
        Known{"ch(x)", 0.375L, 0.3838510679136145687542957L, 1.071140346704586767299498L},
        Known{"ch(x)", -2.5L, -6.050204481039787321450324L, 6.132289479663686116619852L},
        Known{"th(x)", 0.375L, 0.871579975047256117921002L, -0.6246742646251552715954151L},
        Known{"th(x)", -2.5L, 0.02659222668316061965599414L, 0.0524725421305805035035421L},
        Known{"ln(x)", 0.375L, 2.666666666666666666666667L, -7.111111111111111111111111L},
        Known{"ln(x)", 2.5L, 0.4L, -0.16L},
        Known{"lg(x)", 0.375L, 1.15811861840867154040301L, -3.088316315756457441074695L},
        Known{"lg(x)", 2.5L, 0.1737177927613007310604516L, -0.06948711710452029242418063L},
        Known{"sqrt(x)", 0.375L, 0.816496580927726032732428L, -1.088662107903634710309904L},
        Known{"sqrt(x)", 2.5L, 0.3162277660168379331998894L, -0.06324555320336758663997787L},
        Known{"abs(x)", -0.8125L, -1.0L, 0.0L}, Known{"abs(x)", 2.5L, 1.0L, 0.0L},
        Known{"exp(x)", 0.375L, 1.454991414618201336053794L, 1.454991414618201336053794L},
        Known{"exp(x)", -2.5L, 0.08208499862389879516952867L, 0.08208499862389879516952867L},
        Known{"e^x", 1.25L, 3.490342957461841376130546L, 3.490342957461841376130546L},
        Known{"x^7", -0.8125L, 2.013901650905609130859375L, -14.8718891143798828125L},
        Known{"x^7", 1.25L, 26.702880859375L, 128.173828125L},
        Known{"x^2,5", 0.375L, 0.5740991584648073667649885L, 2.296396633859229467059954L},
        Known{"x^2,5", 2.5L, 9.882117688026185412496542L, 5.929270612815711247497925L},
        Known{"x^-1,5", 0.375L, -17.41859372645815536495846L, 116.1239581763877024330564L},
        Known{"x^-1,5", 2.5L, -0.1517893276880822079359469L, 0.1517893276880822079359469L},
        Known{"2^x", 0.375L, 0.8989006809449624597882888L, 0.6230704726004156841352035L},
        Known{"2^x", -2.5L, 0.1225322679335683989642377L, 0.08493289604576873176083344L},
        Known{"x^x", 0.375L, 0.01327091174135299422613314L, 1.846249146756189789833198L},
        Known{"x^x", 2.5L, 18.93701053685423202298235L, 40.24166485638745656898803L},
        Known{"sin^3(x)", 1.25L, 0.8519112898011220410229882L, -1.997751431686963148738218L},
        Known{"exp^2(x)", 0.375L, 4.23400003322534933709074L, 8.468000066450698674181479L},
        Known{"1/x", -0.8125L, -1.514792899408284023668639L, -3.728720983158852981338188L}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

using testkit::Precise;

// f' and f'' at x by central differences of the 50-digit f, with a step of 1e-12 whose
// truncation error (about 1e-24 of the derivatives) and rounding error (1e-50 / 1e-24 for
// f'') are far below the extended arithmetic's; nothing where f is undefined next to x or
// where halving the step changes the estimate (a kink, a pole nearby).
struct Differences {
  Precise first, second;
};

std::optional<Differences> CentralDifferences(const testkit::Expression& f, Extended x) {
  const auto estimate = [&](const Precise& h) -> std::optional<Differences> {
    const Precise at = testkit::ToPrecise(x);
    const auto minus = testkit::PreciseValue(f, at - h);
    const auto middle = testkit::PreciseValue(f, at);
    const auto plus = testkit::PreciseValue(f, at + h);
    if (!minus || !middle || !plus)
      return std::nullopt;
    return Differences{(*plus - *minus) / (2 * h), (*plus - 2 * *middle + *minus) / (h * h)};
  };
  const auto coarse = estimate(Precise("2e-12"));
  const auto fine = estimate(Precise("1e-12"));
  if (!coarse || !fine)
    return std::nullopt;
  const auto agree = [](const Precise& a, const Precise& b) {
    return abs(a - b) <= Precise("1e-14") * (abs(a) + abs(b) + 1);
  };
  if (!agree(coarse->first, fine->first) || !agree(coarse->second, fine->second))
    return std::nullopt;
  return fine;
}

TEST(GeneratedEquations, HaveTheDerivativesOfTheirDifferences) {
  testkit::RandomEquations generate(77);
  int compared = 0;
  for (int n = 0; n < 1500 && !HasFailure(); ++n) {
    const testkit::Expression f = generate.Generate(n % 3 + 1);
    const std::string text = testkit::Text(f);
    const Equation equation = Equation::Parse(text, ',');
    const Extended x = std::uniform_real_distribution<double>(-4, 4)(generate.Random());
    const std::optional<Differences> reference = CentralDifferences(f, x);
    if (!reference)
      continue;
    Derivatives got;
    try {
      got = equation.ValueAndDerivatives(x);
    } catch (const EMathError&) {
      continue;  // a derivative beyond the extended range, or a domain edge rounded over
    }
    const long double first = static_cast<long double>(reference->first);
    const long double second = static_cast<long double>(reference->second);
    if (!std::isfinite(first) || !std::isfinite(second) || std::fabs(first) > 1e30L ||
        std::fabs(second) > 1e30L)
      continue;
    ++compared;
    EXPECT_NEAR(got.first, first, 1e-9L * (std::fabs(first) + 1)) << text << " at " << (double)x;
    EXPECT_NEAR(got.second, second, 1e-9L * (std::fabs(second) + 1)) << text << " at " << (double)x;
  }
  EXPECT_GT(compared, 800);
}

}  // namespace
}  // namespace rootscan
