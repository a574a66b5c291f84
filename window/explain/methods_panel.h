// The methods side by side for the selected line of «Подробности»: a table of every
// refinement method on its sign change (name, iterations, evaluations, value, distance to
// the certified root, verdict, conditions on the bracket as ✓ / ✗ / ? with what was proven
// or failed in the tooltip, observed order beside the textbook one, rate C of the linear
// methods) and the selected method's iteration table (n, x_n, f(x_n), |x_n - x_(n-1)|, the
// true error and its proven bound). Its rows are the steps: «Шаг вперёд» and «Шаг назад»,
// or the right and left arrow keys, walk them one at a time; the chart follows.
#pragma once

#include <QWidget>
#include <vector>

#include "solver/methods/method_comparison.h"

class QPushButton;
class QTableWidget;

namespace rootscan {

class MethodsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit MethodsPanel(QWidget* parent = nullptr);

  // The reports of kAllMethods on one sign change; none clears the panel.
  void Show(std::vector<MethodReport> reports, char separator);
  void SelectMethod(MethodId method);
  void StepForward();
  void StepBack();

  // The selected method's report, or null; and its current step (0 = x_0).
  const MethodReport* Selected() const;
  int CurrentStep() const;

  // The selected method's iteration table as CSV (iteration_csv.h).
  QString Csv() const;
  QString SaveCsv(const QString& path) const;

  QTableWidget* MethodsTable() const { return methods_; }
  QTableWidget* IterationTable() const { return iterations_; }
  QPushButton* ForwardButton() const { return forward_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* CopyButton() const { return copy_; }
  QPushButton* SaveButton() const { return save_; }

 signals:
  // Step `step` of `report` is the current one; null when no method is selected.
  void StepShown(const rootscan::MethodReport* report, int step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillIterations();
  void GoTo(int step);
  void GoToRow(int row);
  int CurrentRow() const;
  // 1 where the iteration table opens with the secants' x_(-1) above x_0, else 0.
  int RowOfStart() const;

  std::vector<MethodReport> reports_;
  char separator_ = ',';
  QTableWidget* methods_;
  QTableWidget* iterations_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* copy_;
  QPushButton* save_;
};

}  // namespace rootscan
