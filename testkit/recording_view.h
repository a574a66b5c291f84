// A SolveView that records everything the solve action does, in order.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace rootscan {

struct ChartPoint {
  double x;
  double y;
  std::string label;
  std::uint32_t colour;
};

class RecordingView : public SolveView {
 public:
  explicit RecordingView(std::array<std::string, 5> fields) : fields(std::move(fields)) {}

  std::string FieldText(int field) override { return fields.at(field - 1); }
  void ClearReport() override {
    report.clear();
    ++clears;
  }
  void AppendReportLine(const std::string& line) override { report.push_back(line); }
  void AppendChartPoint(double x, double y, const std::string& label,
                        std::uint32_t colour) override {
    // No input that a test gives needs this many; a table that never ends fails here
    // instead of eating the machine's memory.
    if (points.size() >= kRunawayTable)
      throw std::runtime_error("the table does not end");
    points.push_back({x, y, label, colour});
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  std::array<std::string, 5> fields;
  std::vector<std::string> report;
  std::vector<ChartPoint> points;
  std::vector<std::string> messages;
  int clears = 0;

  static constexpr std::size_t kRunawayTable = std::size_t{1} << 22;
};

}  // namespace rootscan
