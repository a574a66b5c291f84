// The window's side of explaining the roots: it keeps the records of the solve that runs,
// explains them when the solve has ended, shows the explanation on the chart, and opens
// «Подробности» from the context menus of the report box and the chart, or by a double
// click on a report line. Selecting a row there draws that record's secants; the next
// solve clears them.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "solver/solve_explanation.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace rootscan {

// The name of the choice of method, in the report box's menu and wherever it is shown.
QString RefinementMethodTitle();
// A method's name as the window shows it, in the reader's language.
QString ShownMethodName(MethodId method);

class ChartView;
class DetailsWindow;
class ExplanationOverlay;
class LineSeries;
class MethodPicture;
class PoleMarks;

class RootExplainer : public QObject {
  Q_OBJECT

 public:
  // `chart`, its `line` and `report` belong to the window, which owns this object too.
  RootExplainer(ChartView& chart, LineSeries& line, QPlainTextEdit& report, QWidget& window);

  // Where the solve action's records go; the solve begins it with the equation it solves.
  RefinementLog& Log() { return log_; }
  // After every solve, however it ended: its roots are certified for the equation the log
  // was begun with, which gives its records up to the explanation. `keepGoing` is asked
  // now and then while the roots are proven; once it returns false, the proof ends there
  // and the explanation tells that the solve was cancelled.
  void SolveEnded(char separator, std::function<bool()> keepGoing = {});

  // Opens «Подробности» (or raises it), with record `record` selected if given.
  void OpenDetails(std::optional<std::size_t> record = std::nullopt);

  // The context menu of the report box, as it would open; the caller owns it.
  std::unique_ptr<QMenu> ReportMenu();
  // An entry of that menu after its own; the explainer takes no ownership.
  void AddReportMenuAction(QAction* action) { reportActions_.append(action); }

  // The method whose values the report lines of the following solves give.
  MethodId Method() const { return method_; }
  void SetMethod(MethodId method);

  // The latest solve's explanation.
  const SolveExplanation& Explanation() const { return *explanation_; }
  // The same, held: a solve after it makes a new one and leaves this as it is, so another
  // thread may read it.
  std::shared_ptr<const SolveExplanation> HeldExplanation() const { return explanation_; }

  DetailsWindow* Details() const { return details_; }  // null until first opened
  MethodPicture& Picture() const { return *picture_; }
  ExplanationOverlay& Overlay() const { return *overlay_; }

 signals:
  // Another method was chosen for the following solves.
  void methodChanged(rootscan::MethodId method);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ChartView& chart_;
  QPlainTextEdit& report_;
  QWidget* viewport_;  // the report box's, where double clicks land
  QWidget& window_;
  RefinementLog log_;
  // Shared with the chart's overlay, never copied: a dense solve's records are large.
  std::shared_ptr<const SolveExplanation> explanation_;
  char separator_ = ',';
  QAction* detailsAction_;
  ExplanationOverlay* overlay_;
  DetailsWindow* details_ = nullptr;
  MethodPicture* picture_;
  PoleMarks* poles_;
  MethodId method_ = MethodId::kSecant;
  QList<QAction*> reportActions_;
};

}  // namespace rootscan
