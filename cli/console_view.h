#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace rootscan {

// The window's five operations for a terminal: fields from the command line, the report
// kept until the action ends, messages to standard error, chart points to an open file.
class ConsoleView : public SolveView {
 public:
  ConsoleView(const std::array<std::string, 5>& fields, std::FILE* chart);

  std::string FieldText(int field) override;
  void ClearReport() override;
  void AppendReportLine(const std::string& line) override;
  void AppendChartPoint(double x, double y, const std::string& label,
                        std::uint32_t colour) override;
  void ShowMessage(const std::string& text) override;

  const std::vector<std::string>& report() const { return report_; }
  bool messageShown() const { return messageShown_; }

 private:
  std::array<std::string, 5> fields_;  // a copy: the view may outlive the texts it was given
  std::FILE* chart_;
  std::vector<std::string> report_;
  bool messageShown_ = false;
};

}  // namespace rootscan
