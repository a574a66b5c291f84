/*
 * Carries a solve's input and output between SolveView's calls and the window's controls,
 * converting text between std::string and QString. The controls and the optional log belong to the
 * caller and must outlive the view. AppendChartPoint remembers the latest x, which KeepGoing
 * passes to the log on a cancel.
 */
#include "window/form/form_view.h"

#include <QString>
#include <utility>

#include "window/form/report_box.h"

namespace rootscan {

FormView::FormView(std::array<const QLineEdit*, 5> fields, QPlainTextEdit& report,
                   LineSeries& series, MessagePresenter& messages,
                   std::function<bool(double)> keepGoing, std::uint64_t pointBudget,
                   RefinementLog* records)
    : fields_(fields),
      report_(report),
      series_(series),
      messages_(messages),
      keepGoing_(std::move(keepGoing)),
      pointBudget_(pointBudget),
      records_(records) {}

std::string FormView::FieldText(int field) {
  // Fields count from 1 to 5; at() throws std::out_of_range for any other number, as 0 becomes a
  // huge index.
  return fields_.at(static_cast<std::size_t>(field - 1))->text().toStdString();
}

void FormView::ClearReport() {
  ClearReportBox(report_);  // its owner begins the log with the solve's equation
}

void FormView::AppendReportLine(const std::string& line) {
  rootscan::AppendReportLine(report_, QString::fromStdString(line));
}

void FormView::AppendChartPoint(double x, double y, const std::string& label,
                                std::uint32_t colour) {
  series_.AddXY(x, y, label, colour);
  lastChartX_ = x;
}

void FormView::ShowMessage(const std::string& text) {
  messages_.ShowMessage(QString::fromStdString(text));
}

std::uint64_t FormView::ChartPointsAllowed() {
  const std::uint64_t held = series_.Count();
  // Compared first because the unsigned difference would wrap: 120 points held against a budget of
  // 100 gives 0.
  return held < pointBudget_ ? pointBudget_ - held : 0;
}

std::uint64_t FormView::ChartPointsHeld() {
  return series_.Count();
}

bool FormView::KeepGoing(double shareDone) {
  // An empty function means the solve is never cancelled.
  const bool goOn = !keepGoing_ || keepGoing_(shareDone);
  if (!goOn && records_ != nullptr)
    records_->Cancelled(lastChartX_);
  return goOn;
}

void FormView::KeepRefinementRecord(RefinementRecord&& record) {
  // Needs a log: call only when KeepsRefinementRecords() is true.
  records_->Keep(std::move(record));
}

void FormView::ScanEnded(const ScanCoverage& coverage) {
  if (records_ != nullptr)
    records_->ScanEnded(coverage);
}

}  // namespace rootscan
