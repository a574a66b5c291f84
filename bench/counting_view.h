// A window for benchmarks: it keeps nothing but counts, so the figures are the solver's own.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "solver/solver.h"

namespace rootscan {

class CountingView : public SolveView {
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

}  // namespace rootscan
