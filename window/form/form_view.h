// The five operations the solve action works through, on the window's controls: the
// entry fields' texts, the report box, the chart series and the message box.
#pragma once

#include <QLineEdit>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "solver/solve_explanation.h"
#include "solver/solver.h"
#include "window/chart/line_series.h"
#include "window/form/message_presenter.h"

class QPlainTextEdit;

namespace rootscan {

class FormView : public SolveView {
 public:
  FormView(std::array<const QLineEdit*, 5> fields, QPlainTextEdit& report, LineSeries& series,
           MessagePresenter& messages, std::function<bool(double)> keepGoing = {},
           std::uint64_t pointBudget = kChartPointBudget, RefinementLog* records = nullptr);

  std::string FieldText(int field) override;
  void ClearReport() override;
  void AppendReportLine(const std::string& line) override;
  void AppendChartPoint(double x, double y, const std::string& label,
                        std::uint32_t colour) override;
  void ShowMessage(const std::string& text) override;
  // The series holds the points of every solve: the budget counts them all.
  std::uint64_t ChartPointsAllowed() override;
  std::uint64_t ChartPointsHeld() override;
  bool KeepGoing(double shareDone) override;
  // With a log, the refinements' records go there, for the roots to be explained; the
  // owner begins it with the equation solved.
  bool KeepsRefinementRecords() override { return records_ != nullptr; }
  void KeepRefinementRecord(RefinementRecord&& record) override;
  void ScanEnded(const ScanCoverage& coverage) override;
  // The method chosen in the report box's menu «Метод уточнения».
  void SetRefinementMethod(MethodId method) { method_ = method; }
  MethodId RefinementMethod() override { return method_; }

 private:
  std::array<const QLineEdit*, 5> fields_;
  QPlainTextEdit& report_;
  LineSeries& series_;
  MessagePresenter& messages_;
  std::function<bool(double)> keepGoing_;
  std::uint64_t pointBudget_;
  RefinementLog* records_;
  double lastChartX_ = 0;  // the latest point's, for where a cancelled table had got to
  MethodId method_ = MethodId::kSecant;
};

}  // namespace rootscan
