#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/solve_explanation.h"
#include "solver/solver.h"

namespace rootscan {

// The window's five operations for a terminal: fields from the command line, the report
// kept until the action ends, messages to standard error, chart points to an open file.
class ConsoleView : public SolveView {
 public:
  // `equation` is the one the view's solves are given. With `explain`, the view keeps the
  // refinement records for an explanation, in a log begun with that equation.
  ConsoleView(const std::array<std::string, 5>& fields, const Equation& equation, std::FILE* chart,
              bool explain = false, MethodId method = MethodId::kSecant);

  std::string FieldText(int field) override;
  void ClearReport() override;
  void AppendReportLine(const std::string& line) override;
  void AppendChartPoint(double x, double y, const std::string& label,
                        std::uint32_t colour) override;
  void ShowMessage(const std::string& text) override;
  bool KeepsRefinementRecords() override { return explain_; }
  void KeepRefinementRecord(RefinementRecord&& record) override { log_.Keep(std::move(record)); }
  void ScanEnded(const ScanCoverage& coverage) override { log_.ScanEnded(coverage); }
  MethodId RefinementMethod() override { return method_; }

  const std::vector<std::string>& report() const { return report_; }
  bool messageShown() const { return message_.has_value(); }
  // The message as shown on standard error, without its line end.
  const std::optional<std::string>& message() const { return message_; }
  const RefinementLog& log() const { return log_; }
  // The records handed over, so an explanation need not copy every step of them.
  RefinementLog TakeLog() { return std::move(log_); }

 private:
  std::array<std::string, 5> fields_;  // a copy: the view may outlive the texts it was given
  Equation equation_;
  std::FILE* chart_;
  std::vector<std::string> report_;
  bool explain_;
  MethodId method_;
  std::optional<std::string> message_;
  RefinementLog log_;
};

}  // namespace rootscan
