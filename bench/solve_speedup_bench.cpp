// The product's solve against the literal reading, on the same inputs in one run: both
// times, their ratio, and whether every report line, message, error and chart point agree.
// The 1e-7 search step (3e7 scan points) is to be at least 1000 times faster.
// Run: build/bench/solve_speedup_bench   (the literal 1e-7 search step takes about a minute;
// --benchmark_filter=1e-5 leaves it out)
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/counting_view.h"
#include "bench/ratio_reporter.h"
#include "solver/solver.h"
#include "testkit/literal_reference.h"
#include "testkit/recording_view.h"

namespace {

using Fields = std::array<std::string, 5>;
using SolveFunction = void (*)(rootscan::SolveView&, char);

// Fixes the equation so that the product's solve fits SolveFunction and both solves go through the
// same timing and recording code.
void SolveBuiltIn(rootscan::SolveView& view, char separator) {
  rootscan::Solve(view, separator, rootscan::Equation::BuiltIn());
}

struct Input {
  std::string name;
  Fields fields;
  double leastRatio;  // how many times faster the product must be
};

// The interval is 3 wide, so the steps give 3 / 1e-5 = 3e5 and 3 / 1e-7 = 3e7 scan points. The
// fields use a decimal comma, which must match the ',' handed to the solve.
const std::vector<Input> kInputs = {
    {"4..7 search step 1e-5", {"4", "7", "0,00001", "0,0001", "0,1"}, 10},
    {"4..7 search step 1e-7", {"4", "7", "0,0000001", "0,0001", "0,1"}, 1000},
};

// A fresh view for each iteration keeps one solve's output out of the next; building it is timed
// for both solves alike.
void RunSolve(benchmark::State& state, SolveFunction solve, const Fields& fields) {
  for (auto _ : state) {
    rootscan::CountingView view(fields);
    solve(view, ',');
  }
}

// All that one solve produced; error stays empty when it ended without throwing.
struct Outcome {
  rootscan::RecordingView view;
  std::string error;
};

// An exception becomes part of the outcome, so two solves that fail alike still count as
// identical. What the view recorded before the throw is kept and compared too.
Outcome Record(SolveFunction solve, const Fields& fields) {
  Outcome outcome{rootscan::RecordingView(fields), ""};
  try {
    solve(outcome.view, ',');
  } catch (const std::exception& e) {
    outcome.error = rootscan::ErrorBoxText(e);
  }
  return outcome;
}

bool Identical(const Outcome& a, const Outcome& b) {
  // The point counts are compared here, before the loop below uses one index for both lists.
  if (a.error != b.error || a.view.report != b.view.report || a.view.messages != b.view.messages ||
      a.view.points.size() != b.view.points.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.view.points.size(); ++i) {
    const auto &p = a.view.points[i], &q = b.view.points[i];
    // Exact comparison with no tolerance: a difference in the last bit of a coordinate is a
    // mismatch.
    if (p.x != q.x || p.y != q.y || p.label != q.label || p.colour != q.colour)
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool allIdentical = true;
  for (const Input& input : kInputs) {
    // Done once per input and outside the timed runs, so recording and comparing add nothing to
    // the figures.
    const bool same = Identical(Record(rootscan::reference::LiteralSolve, input.fields),
                                Record(SolveBuiltIn, input.fields));
    std::printf("%-24s results identical: %s\n", input.name.c_str(), same ? "yes" : "NO");
    allIdentical = allIdentical && same;
  }

  for (const Input& input : kInputs) {
    // The slow literal solve is held to one iteration, while the library picks the count for the
    // product. The prefixes keep the two apart in the reporter and must match the lookups below.
    benchmark::RegisterBenchmark(("literal/" + input.name).c_str(), RunSolve,
                                 SolveFunction{rootscan::reference::LiteralSolve}, input.fields)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("product/" + input.name).c_str(), RunSolve,
                                 SolveFunction{SolveBuiltIn}, input.fields)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  rootscan::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool fastEnough = true;
  for (const Input& input : kInputs) {
    const double literal = reporter.Time("literal/" + input.name);
    const double product = reporter.Time("product/" + input.name);
    // Time gives 0 for a benchmark that did not run; such an input is not judged, and the division
    // never meets a zero.
    if (product > 0 && literal > 0) {
      // For example, 500 ms against 0.25 ms is a ratio of 2000, enough for a least ratio of 1000.
      const double ratio = literal / product;
      std::printf("%-24s literal %.1f ms, product %.3f ms: %.0fx faster (at least %.0fx: %s)\n",
                  input.name.c_str(), literal, product, ratio, input.leastRatio,
                  ratio >= input.leastRatio ? "yes" : "NO");
      fastEnough = fastEnough && ratio >= input.leastRatio;
    }
  }
  benchmark::Shutdown();
  // A mismatch in results fails the run however fast the product was.
  return allIdentical && fastEnough ? 0 : 1;
}
