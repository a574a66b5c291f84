// Certifying the roots of f on intervals the solve accepts.
//   The built-in f: each interval within 10 ms. Far-out and huge intervals are among them:
//   ball arithmetic proves wide pieces at once there, as long as no evaluation blows up.
//   The textbook equations (integer, half and multiple roots, an odd multiple root at 1/3):
//   each within 10 ms.
//   sin(1/x) on 0,002..1, 159 roots crowding towards 0: certified alone, and the whole solve
//   with its explanation (table, scan, refinements, certification, verdicts), under 0.5 s.
// Run: build/bench/certification_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/counting_view.h"
#include "bench/ratio_reporter.h"
#include "solver/certification/root_certification.h"
#include "solver/solve_explanation.h"

namespace {

using rootscan::Extended;

void Count(benchmark::State& state, const rootscan::Certification& result,
           bool certificationAlone = true) {
  state.counters["roots"] = static_cast<double>(result.roots.size());
  state.counters["existence"] = static_cast<double>(result.existence.size());
  state.counters["undecided"] = static_cast<double>(result.undecided.size());
  state.counters["evaluations"] = result.evaluations;
  if (!certificationAlone)
    return;
  // The cost of one evaluation bounds a certification that spends its whole limit.
  state.counters["per_evaluation"] = benchmark::Counter(
      static_cast<double>(result.evaluations) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Certify(benchmark::State& state, Extended low, Extended high) {
  rootscan::Certification result;
  for (auto _ : state) {
    result = rootscan::CertifyRoots(rootscan::Equation::BuiltIn(), low, high);
    benchmark::DoNotOptimize(result.roots.data());
  }
  Count(state, result);
}

void CertifyTyped(benchmark::State& state, const std::string& text, Extended low, Extended high) {
  const rootscan::Equation equation = rootscan::Equation::Parse(text, ',');
  rootscan::Certification result;
  for (auto _ : state) {
    result = rootscan::CertifyRoots(equation, low, high);
    benchmark::DoNotOptimize(result.roots.data());
  }
  Count(state, result);
}

// A view that keeps the refinement records, as the window does when it explains.
class ExplainingCountingView : public rootscan::CountingView {
 public:
  using CountingView::CountingView;
  bool KeepsRefinementRecords() override { return true; }
  void KeepRefinementRecord(rootscan::RefinementRecord&& record) override {
    log.Keep(std::move(record));
  }
  void ScanEnded(const rootscan::ScanCoverage& coverage) override { log.ScanEnded(coverage); }
  rootscan::RefinementLog log;
};

void SolveAndExplain(benchmark::State& state, const std::string& text,
                     std::array<std::string, 5> fields) {
  const rootscan::Equation equation = rootscan::Equation::Parse(text, ',');
  rootscan::SolveExplanation explanation;
  for (auto _ : state) {
    ExplainingCountingView view(fields);
    view.log.Begin(equation);
    rootscan::Solve(view, ',', equation);
    explanation = view.log.Explain();
    benchmark::DoNotOptimize(explanation.verdicts.records.data());
  }
  state.counters["report_lines"] = static_cast<double>(explanation.records.size());
  Count(state, explanation.certification, false);
}

struct Textbook {
  const char* text;
  Extended low, high;
};

const Textbook kTextbook[] = {
    {"x^2-4", 0, 4},         {"x^3-6x^2+11x-6", 0, 4}, {"2^x-x^2", -1, 5},
    {"x^3-x", -2, 2},        {"x^4-10x^2+9", -4, 4},   {"(x-0,5)(x-1,25)(x+0,75)", -1, 2},
    {"x^2-2x+1", 0, 2},      {"(x-1)^3", 0, 2},        {"x^4-4x^3+6x^2-4x+1", 0, 3},
    {"(x-2)^2(x+1)", -3, 3}, {"(3x-1)^3", 0, 1},       {"1-cos(x)", -1, 1},
};

const char* const kClusterCertified = "sin(1/x) 0,002..1 certified";
const char* const kClusterSolved = "sin(1/x) 0,002..1 solved and explained";

}  // namespace

int main(int argc, char** argv) {
  using benchmark::RegisterBenchmark;
  const auto micro = benchmark::kMicrosecond;
  RegisterBenchmark("built-in 4..7", Certify, 4, 7)->Unit(micro);
  RegisterBenchmark("built-in across the pole -20..20", Certify, -20, 20)->Unit(micro);
  RegisterBenchmark("built-in far left -1e30..-1e29", Certify, -1e30L, -1e29L)->Unit(micro);
  RegisterBenchmark("built-in far right 100..11000", Certify, 100, 11000)->Unit(micro);
  // About the widest interval whose scan runs: x^3 overflows below -1.06e1644, e^x above
  // 11356.5.
  RegisterBenchmark("built-in widest -1e1644..11356", Certify, -1e1644L, 11356)->Unit(micro);
  RegisterBenchmark("built-in narrow around a root", Certify, 4.5952967165275L, 4.5952967165276L)
      ->Unit(micro);
  RegisterBenchmark("built-in root-free 1,02..4,59", Certify, 1.02L, 4.59L)->Unit(micro);
  std::vector<std::string> textbookNames;
  for (const Textbook& t : kTextbook) {
    textbookNames.push_back(std::string(t.text) + " certified");
    RegisterBenchmark(textbookNames.back().c_str(), CertifyTyped, std::string(t.text), t.low,
                      t.high)
        ->Unit(micro);
  }
  RegisterBenchmark(kClusterCertified, CertifyTyped, std::string("sin(1/x)"), 0.002L, 1)
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark(kClusterSolved, SolveAndExplain, std::string("sin(1/x)"),
                    std::array<std::string, 5>{"0,002", "1", "0,0001", "0,0001", "0,001"})
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  bool met = true;
  const auto goal = [&](const std::string& name, double limit, double unitsPerSecond) {
    if (const double time = reporter.Time(name) / unitsPerSecond; time > 0) {
      const bool ok = time <= limit;
      std::printf("%s: %.3f ms (under %g ms: %s)\n", name.c_str(), 1e3 * time, 1e3 * limit,
                  ok ? "yes" : "NO");
      met = met && ok;
    }
  };
  for (const std::string& name : textbookNames)
    goal(name, 0.01, 1e6);
  goal(kClusterSolved, 0.5, 1e3);
  benchmark::Shutdown();
  return met ? 0 : 1;
}
