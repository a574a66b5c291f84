// A long solve shows a progress dialog with a Cancel button. While it is open the window
// keeps repainting but takes no other input, as while a message box is open; before it
// opens, the window repaints and the input waits.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace rootscan {

class SolveProgress {
 public:
  // The dialog appears once the solve has run for `delayMs`.
  explicit SolveProgress(QWidget& window, int delayMs = kDelayMs);
  ~SolveProgress();

  // Takes the share of the work done (0..1); false once the user has cancelled.
  bool KeepGoing(double shareDone);
  // For the proof of the roots after the scan, asked far more often than events need
  // serving: the dialog says that the roots are being checked, and events are served every
  // few milliseconds, answered from the last time in between. After a cancel none are: the
  // dialog has gone, and the window must take no click before the solve has ended. A cancel
  // during the scan leaves the proof of what was scanned a moment, then ends it too.
  bool KeepGoingAfterScan();

  static constexpr int kDelayMs = 250;
  // The dialog's words while the solve runs, and while the roots it found are checked.
  static QString SolvingText();
  static QString ProvingText();

 private:
  QWidget& window_;
  int delayMs_;
  QElapsedTimer clock_;
  QElapsedTimer sinceEvents_;
  QElapsedTimer sinceScan_;
  bool cancelled_ = false;
  bool afterScan_ = false;
  bool cancelledInScan_ = false;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace rootscan
