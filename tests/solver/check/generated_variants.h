// Variants for the table checks, as a course would hand them out: a random equation, a
// bracket [X, X'] around one of its simple roots with ends of four decimals, where f', f''
// keep their signs (the textbook conditions every method here assumes), and a tolerance.
#pragma once

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/certification/root_certification.h"
#include "solver/methods/method_run.h"
#include "testkit/random_equations.h"

namespace rootscan::testing {

struct Variant {
  std::string text;
  Equation equation;
  MethodStart start;
  Extended root = 0;                 // the bracketed root, certified
  std::vector<Extended> otherRoots;  // every certified root within 1 of it
};

inline Extended ToFourDecimals(Extended x) {
  return std::round(x * 10000) / 10000;
}

// Nothing when the equation has no such root.
inline std::optional<Variant> PlaceVariant(testkit::RandomEquations& generate, int depth) {
  auto& random = generate.Random();
  const double low = std::uniform_real_distribution<double>(-5, 3)(random);
  const double high = low + std::uniform_real_distribution<double>(1, 5)(random);
  const testkit::Expression f = generate.Through(generate.Generate(depth), low, high);
  Variant v{testkit::Text(f), Equation::BuiltIn(), {}, 0, {}};
  try {
    v.equation = Equation::Parse(v.text, ',');
  } catch (const EquationTextError&) {
    return std::nullopt;
  }
  const Certification all = CertifyRoots(v.equation, low, high);
  std::vector<Extended> simple;
  for (const CertifiedRoot& r : all.roots) {
    if (r.multiplicity == 1 && r.high - r.low < 1e-9L)
      simple.push_back(r.low);
  }
  if (simple.empty())
    return std::nullopt;
  v.root = simple[std::uniform_int_distribution<std::size_t>(0, simple.size() - 1)(random)];
  const Extended width =
      std::uniform_real_distribution<double>(0.002, 0.03)(random) * (1 + std::fabs(v.root));
  const Extended before = std::uniform_real_distribution<double>(0.15, 0.85)(random);
  v.start.X = ToFourDecimals(v.root - width * before);
  v.start.XNext = ToFourDecimals(v.start.X + width);
  v.start.B = ToFourDecimals(v.start.XNext + width / 2);
  v.start.tolerance = std::uniform_int_distribution<int>(0, 1)(random) ? 1e-4L : 1e-5L;
  if (!(v.start.X < v.root && v.root < v.start.XNext) || std::fabs(v.root) > 100)
    return std::nullopt;
  // One simple root in [X, B], f' and f'' of one sign there and f' within a factor of 4
  // of itself: Newton's, the chords' and simple iteration's textbook conditions.
  const Certification near = CertifyRoots(v.equation, v.start.X, v.start.B);
  if (near.roots.size() != 1 || !near.undecided.empty() || !near.existence.empty() ||
      !near.poles.empty())
    return std::nullopt;
  try {
    std::optional<Derivatives> first;
    Extended steepest = 0, flattest = INFINITY;
    for (int k = 0; k <= 20; ++k) {
      const Extended x = v.start.X + (v.start.B - v.start.X) * k / 20;
      const Derivatives d = v.equation.ValueAndDerivatives(x);
      if (!std::isfinite(d.first) || !std::isfinite(d.second) || d.first == 0 || d.second == 0)
        return std::nullopt;
      if (first && ((d.first > 0) != (first->first > 0) || (d.second > 0) != (first->second > 0)))
        return std::nullopt;
      first = first.value_or(d);
      steepest = std::max(steepest, std::fabs(d.first));
      flattest = std::min(flattest, std::fabs(d.first));
    }
    if (steepest > 4 * flattest || flattest < 1e-3L || steepest > 1e4L)
      return std::nullopt;
  } catch (const Exception&) {
    return std::nullopt;
  }
  const Certification around = CertifyRoots(v.equation, v.root - 1, v.root + 1);
  for (const CertifiedRoot& r : around.roots)
    v.otherRoots.push_back(r.low);
  return v;
}

inline std::vector<Variant> Variants(std::uint64_t seed, int count) {
  testkit::RandomEquations generate(seed);
  std::vector<Variant> variants;
  for (int attempt = 0; attempt < 40 * count && static_cast<int>(variants.size()) < count;
       ++attempt) {
    if (auto v = PlaceVariant(generate, attempt % 3 + 1))
      variants.push_back(std::move(*v));
  }
  return variants;
}

}  // namespace rootscan::testing
