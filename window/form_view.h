// The five operations the solve action works through, on the window's controls: the
// entry fields' texts, the report box, the chart series and the message box.
#pragma once

#include <QLineEdit>
#include <array>
#include <cstdint>
#include <string>

#include "solver/solver.h"
#include "window/line_series.h"
#include "window/message_presenter.h"

class QPlainTextEdit;

namespace rootscan {

class FormView : public SolveView {
 public:
  FormView(std::array<const QLineEdit*, 5> fields, QPlainTextEdit& report, LineSeries& series,
           MessagePresenter& messages);

  std::string FieldText(int field) override;
  void ClearReport() override;
  void AppendReportLine(const std::string& line) override;
  void AppendChartPoint(double x, double y, const std::string& label,
                        std::uint32_t colour) override;
  void ShowMessage(const std::string& text) override;

 private:
  std::array<const QLineEdit*, 5> fields_;
  QPlainTextEdit& report_;
  LineSeries& series_;
  MessagePresenter& messages_;
};

}  // namespace rootscan
