// A long solve shows a progress dialog with a Cancel button. While it is open the window
// keeps repainting but takes no other input, as while a message box is open; before it
// opens, the window repaints and the input waits.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace rootscan {

class SolveProgress {
 public:
  // The dialog appears once the solve has run for `delayMs`.
  explicit SolveProgress(QWidget& window, int delayMs = kDelayMs);
  ~SolveProgress();

  // Takes the share of the work done (0..1); false once the user has cancelled.
  bool KeepGoing(double shareDone);

  static constexpr int kDelayMs = 250;

 private:
  QWidget& window_;
  int delayMs_;
  QElapsedTimer clock_;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace rootscan
