#include "window/report/lab_report.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>

#include "equation/balls/thread_caches.h"
#include "solver/methods/equation_function.h"
#include "window/chart/chart_view.h"
#include "window/explain/cancellation_text.h"
#include "window/explain/root_explainer.h"
#include "window/form/application_title.h"
#include "window/report/report_file.h"

namespace rootscan {

namespace {

// A save shorter than this shows no dialog, as a solve does.
constexpr int kProgressDelayMs = 250;
constexpr int kProgressEveryMs = 50;

// The methods run on the equation the explanation's records refine (none, no records), on
// the sign changes the report shows them on: on thousands of lines, measuring them all would
// take minutes for tables the report leaves out. Each one done is counted; false once
// `keepGoing` says so.
bool AddMethods(SolveForReport& report, const std::function<bool()>& keepGoing,
                std::atomic<int>* done) {
  if (!report.explanation.equation)
    return true;
  const EquationFunction f(*report.explanation.equation);
  for (std::size_t n = 0; n < SignChangesShownInFull(report.explanation); ++n) {
    if (keepGoing && !keepGoing())
      return false;
    report.methods.push_back(CompareMethods(f, report.explanation.records[n], report.explanation));
    if (done != nullptr)
      ++*done;
  }
  return true;
}

}  // namespace

LabReport::LabReport(ChartView& chart, QPlainTextEdit& reportBox, RootExplainer& explainer,
                     QWidget& window)
    : QObject(&window),
      chart_(chart),
      reportBox_(reportBox),
      explainer_(explainer),
      action_(new QAction(QCoreApplication::translate("LabReport", "Сохранить отчёт…"), this)),
      window_(window) {
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  action_->setShortcutContext(Qt::WindowShortcut);
  action_->setShortcutVisibleInContextMenu(true);
  // There is nothing to report until the first solve.
  action_->setEnabled(false);
  window.addAction(action_);
  connect(action_, &QAction::triggered, this, &LabReport::SaveAsked);
  chart_.AddMenuAction(action_);
  explainer_.AddReportMenuAction(action_);
  connect(&watcher_, &QFutureWatcher<QString>::finished, this, &LabReport::SaveFinished);
}

LabReport::~LabReport() {
  if (cancelled_)
    *cancelled_ = true;
  watcher_.waitForFinished();
}

void LabReport::SolveStarted(const std::array<QString, 5>& fields, char separator,
                             const Equation& equation, MethodId method) {
  solve_ = Solve{{}, separator, equation, method, {}, std::nullopt};
  for (std::size_t n = 0; n < fields.size(); ++n)
    solve_->fields[n] = fields[n].toStdString();
  action_->setEnabled(true);
}

void LabReport::SolveFailed(const QString& error) {
  if (solve_)
    solve_->error = error.toStdString();
}

void LabReport::SolveEnded() {
  if (!solve_)
    return;
  // The box holds what the solve appended, one line each, until the user types into it.
  QString text = reportBox_.toPlainText();
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  solve_->lines.clear();
  if (!text.isEmpty()) {
    for (const QString& line : text.split(QLatin1Char('\n')))
      solve_->lines.push_back(line.toStdString());
  }
}

SolveForReport LabReport::ContentsBeside(const SolveExplanation& explanation) const {
  SolveForReport report;
  report.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  report.version = ROOTSCAN_VERSION;
  if (!solve_)
    return report;
  report.equation = solve_->equation.DisplayText();
  report.fields = solve_->fields;
  report.separator = solve_->separator;
  report.lines = solve_->lines;
  report.method = solve_->method;
  if (solve_->error)
    report.notes.push_back(QCoreApplication::translate("LabReport", "Решение прервано ошибкой: %1")
                               .arg(QString::fromStdString(*solve_->error))
                               .toStdString());
  if (const QString cancelled = CancellationText(explanation, report.separator);
      !cancelled.isEmpty())
    report.notes.push_back(cancelled.toStdString());
  return report;
}

SolveForReport LabReport::Contents() const {
  SolveForReport report = ContentsBeside(explainer_.Explanation());
  if (solve_)
    report.explanation = explainer_.Explanation();
  AddMethods(report, {}, nullptr);
  return report;
}

QString LabReport::Save(const QString& path) {
  chart_.HideReadout();
  return SaveReport(LabReportContent(Contents()), ChartForReport(chart_), path);
}

void LabReport::SaveAsked() {
  if (!solve_ || Saving())
    return;
  QString path =
      chart_.askSaveFileName(QCoreApplication::translate("LabReport", "Сохранить отчёт"),
                             QCoreApplication::translate("LabReport", "Отчёт (*.pdf *.odt)"));
  if (path.isEmpty())
    return;
  // A bare name gets ".pdf", as the save dialog gives it; a folder's name stays, to fail.
  if (const QFileInfo file(path); file.suffix().isEmpty() && !file.isDir())
    path += QStringLiteral(".pdf");
  chart_.HideReadout();
  // The chart as it is now, and copies of everything else: the window goes on answering
  // while the report is written, and the next solve may change what it shows.
  ReportChart chart = ChartForReport(chart_);
  std::shared_ptr<const SolveExplanation> explanation = explainer_.HeldExplanation();
  SolveForReport contents = ContentsBeside(*explanation);
  cancelled_ = std::make_shared<std::atomic<bool>>(false);
  stepsDone_ = std::make_shared<std::atomic<int>>(0);
  // One step per sign change compared, one for laying out and writing the document.
  steps_ = static_cast<int>(SignChangesShownInFull(*explanation)) + 1;
  watcher_.setFuture(
      QtConcurrent::run([contents = std::move(contents), explanation = std::move(explanation),
                         chart = std::move(chart), path, cancelled = cancelled_,
                         done = stepsDone_]() mutable -> QString {
        const BallCachesFreedAtEnd freed;
        const std::function<bool()> keepGoing = [&cancelled] { return !*cancelled; };
        try {
          contents.explanation = *explanation;
          if (!AddMethods(contents, keepGoing, done.get()))
            return {};
          return SaveReport(LabReportContent(contents), chart, path, keepGoing);
        } catch (const std::exception& error) {
          return QString::fromStdString(error.what());
        }
      }));
  ShowProgress();
}

void LabReport::ShowProgress() {
  if (!Saving())
    return;
  if (progress_.isNull()) {
    // The first call only waits: a short save shows no dialog.
    if (!progressShown_) {
      progressShown_ = true;
      QTimer::singleShot(kProgressDelayMs, this, &LabReport::ShowProgress);
      return;
    }
    progress_ = new QProgressDialog(
        SavingText(), QCoreApplication::translate("LabReport", "Отмена"), 0, steps_, &window_);
    progress_->setObjectName(QStringLiteral("SaveProgress"));
    progress_->setWindowTitle(ApplicationTitle(QCoreApplication::applicationFilePath()));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    // The file is left as it was; the save in flight ends at its next check and SaveEnded
    // follows.
    connect(progress_, &QProgressDialog::canceled, this, [this] {
      *cancelled_ = true;
      progress_->hide();
    });
    progress_->show();
  }
  progress_->setValue(std::min(stepsDone_->load(), steps_));
  QTimer::singleShot(kProgressEveryMs, this, &LabReport::ShowProgress);
}

void LabReport::SaveFinished() {
  progressShown_ = false;
  delete progress_.data();
  const QString failure = watcher_.result();
  if (!failure.isEmpty() && !*cancelled_ && chart_.showError)
    chart_.showError(failure);
  emit SaveEnded();
}

QString LabReport::SavingText() {
  return QCoreApplication::translate("LabReport", "Идёт сохранение отчёта…");
}

}  // namespace rootscan
