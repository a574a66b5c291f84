// Figures for the equation and for whole solves. Run: build/bench/solver_bench
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "solver/solver.h"

namespace {

using rootscan::Extended;

// A window that keeps nothing: the figures are the solver's own.
class CountingView : public rootscan::SolveView {
 public:
  explicit CountingView(std::array<std::string, 5> fields) : fields_(std::move(fields)) {}
  std::string FieldText(int field) override { return fields_.at(field - 1); }
  void ClearReport() override {}
  void AppendReportLine(const std::string&) override { ++lines; }
  void AppendChartPoint(double x, double y, const std::string&, std::uint32_t) override {
    benchmark::DoNotOptimize(x + y);
    ++points;
  }
  void ShowMessage(const std::string&) override {}
  long lines = 0;
  long points = 0;

 private:
  std::array<std::string, 5> fields_;
};

void BM_EquationValue(benchmark::State& state) {
  Extended x = 4.5L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(rootscan::EquationValue(x));
  }
}
BENCHMARK(BM_EquationValue);

void SolveWithSearchStep(benchmark::State& state, const std::string& searchStep) {
  long points = 0;
  for (auto _ : state) {
    CountingView view({"4", "7", searchStep, "0,0001", "0,1"});
    rootscan::Solve(view, ',');
    points = view.points;
  }
  state.counters["chart_points"] = static_cast<double>(points);
}

void BM_SolveDefaultInput(benchmark::State& state) {
  SolveWithSearchStep(state, "0,01");
}
BENCHMARK(BM_SolveDefaultInput)->Unit(benchmark::kMicrosecond);

void BM_SolveSearchStep1e5(benchmark::State& state) {
  SolveWithSearchStep(state, "0,00001");
}
BENCHMARK(BM_SolveSearchStep1e5)->Unit(benchmark::kMillisecond);

}  // namespace
