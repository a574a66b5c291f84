#include "window/form/solve_progress.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cmath>

#include "window/form/application_title.h"

namespace rootscan {

namespace {
constexpr int kSteps = 1000;
// Events are served at least this often after the scan: a repaint within a frame or two,
// a cancel well within a fifth of a second.
constexpr qint64 kEventsEveryMs = 10;
// How long the roots of the part scanned are proven after a cancel during the scan: the
// solve still ends well within a fifth of a second of the click.
constexpr qint64 kProofAfterCancelMs = 40;
}  // namespace

SolveProgress::SolveProgress(QWidget& window, int delayMs) : window_(window), delayMs_(delayMs) {
  clock_.start();
}

SolveProgress::~SolveProgress() {
  delete dialog_.data();
}

bool SolveProgress::KeepGoing(double shareDone) {
  if (dialog_.isNull()) {
    if (clock_.elapsed() < delayMs_) {
      // The window repaints before the dialog is there too; a click or a key waits.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      return true;
    }
    dialog_ = new QProgressDialog(afterScan_ ? ProvingText() : SolvingText(),
                                  QCoreApplication::translate("SolveProgress", "Отмена"), 0, kSteps,
                                  &window_);
    dialog_->setObjectName(QStringLiteral("SolveProgress"));
    dialog_->setWindowTitle(ApplicationTitle(QCoreApplication::applicationFilePath()));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
  }
  dialog_->setValue(static_cast<int>(std::lround(shareDone * kSteps)));
  // The dialog is modal: the events handled here repaint the window and serve the dialog.
  QCoreApplication::processEvents();
  cancelled_ = dialog_->wasCanceled();
  return !cancelled_;
}

QString SolveProgress::SolvingText() {
  return QCoreApplication::translate("SolveProgress", "Идёт решение…");
}

QString SolveProgress::ProvingText() {
  return QCoreApplication::translate("SolveProgress", "Идёт проверка найденных корней…");
}

bool SolveProgress::KeepGoingAfterScan() {
  if (!afterScan_) {
    afterScan_ = true;
    cancelledInScan_ = cancelled_;
    sinceScan_.start();
    if (!dialog_.isNull() && !cancelled_)
      dialog_->setLabelText(ProvingText());
  }
  if (cancelled_)
    return cancelledInScan_ && sinceScan_.elapsed() < kProofAfterCancelMs;
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs)
    return true;
  const bool goOn = KeepGoing(1);
  sinceEvents_.start();
  return goOn;
}

}  // namespace rootscan
