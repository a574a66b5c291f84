// What comparing the methods costs, the work «Подробности» and --compare do for a sign
// change and the default solve never does: every method run, its conditions proven on the
// bracket, its root narrowed, an error bound for each point. Run: build/bench/methods_bench
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "solver/methods/bracket_facts.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "solver/methods/root_measure.h"
#include "testkit/explaining_view.h"

namespace {

using namespace rootscan;

SolveExplanation Explained(const std::array<std::string, 5>& fields) {
  ExplainingView view(fields);
  view.SolveCatching(Equation::BuiltIn());
  return view.log.Explain();
}

// All methods on every sign change of the default input at a tolerance of 1E-12.
void BM_CompareMethodsDefaultInput(benchmark::State& state) {
  const SolveExplanation explanation = Explained({"4", "7", "0,01", "1E-12", "0,1"});
  const EquationFunction f(Equation::BuiltIn());
  for (auto _ : state)
    benchmark::DoNotOptimize(CompareMethodsOnEveryRecord(f, explanation));
  state.counters["sign_changes"] = static_cast<double>(explanation.records.size());
}
BENCHMARK(BM_CompareMethodsDefaultInput)->Unit(benchmark::kMillisecond);

void BM_ProveBracketFacts(benchmark::State& state) {
  const Equation equation = Equation::BuiltIn();
  const Extended low = state.range(0) == 0 ? 4.59L : 4.7L;
  const Extended high = state.range(0) == 0 ? 4.6L : 5.4L;
  for (auto _ : state)
    benchmark::DoNotOptimize(ProveBracketFacts(equation, low, high));
}
// A fine bracket where everything is proven, and a wide one where f' changes sign.
BENCHMARK(BM_ProveBracketFacts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NarrowRoot(benchmark::State& state) {
  const Equation equation = Equation::BuiltIn();
  const Certification certification = CertifyRoots(equation, 4.59L, 4.6L);
  for (auto _ : state)
    benchmark::DoNotOptimize(RootMeasure(equation, certification.roots.front()).Root());
}
BENCHMARK(BM_NarrowRoot)->Unit(benchmark::kMicrosecond);

void BM_ErrorBound(benchmark::State& state) {
  const Equation equation = Equation::BuiltIn();
  const RootMeasure root(equation, CertifyRoots(equation, 4.59L, 4.6L).roots.front());
  const Extended x = 4.5952967L;
  for (auto _ : state)
    benchmark::DoNotOptimize(root.Bound(x));
}
BENCHMARK(BM_ErrorBound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
