#include "window/check/table_check_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "equation/balls/thread_caches.h"
#include "solver/check/check_tolerance.h"
#include "solver/solver.h"
#include "solver/texts/check_texts.h"
#include "window/check/shown_check.h"
#include "window/check/table_check_window.h"
#include "window/explain/root_explainer.h"
#include "window/form/handler_errors.h"

namespace rootscan {

TableCheckCommand::TableCheckCommand(RootExplainer& explainer, MessagePresenter& messages,
                                     std::function<CheckInputs()> inputs, QWidget& window)
    : QObject(&window),
      explainer_(explainer),
      messages_(messages),
      inputs_(std::move(inputs)),
      parent_(window),
      action_(new QAction(QCoreApplication::translate("TableCheckWindow", "Проверить таблицу…"),
                          this)) {
  connect(action_, &QAction::triggered, this, &TableCheckCommand::Open);
  explainer_.AddReportMenuAction(action_);
  connect(&watcher_, &QFutureWatcher<Outcome>::finished, this, &TableCheckCommand::Finished);
}

void TableCheckCommand::Open() {
  if (window_ == nullptr) {
    window_ = new TableCheckWindow(&parent_);
    window_->SelectMethod(explainer_.Method());
    window_->showError = [this](const QString& reason) { messages_.ShowError(reason); };
    connect(window_, &TableCheckWindow::CheckAsked, this, &TableCheckCommand::Check);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void TableCheckCommand::Check(const QString& table, MethodId method) {
  if (Running() || window_ == nullptr)
    return;
  // Qt cannot carry an exception through its event loop: one that escapes here goes to the
  // error box, as from any handler of the window.
  RunHandler(messages_, [&] {
    const CheckInputs inputs = inputs_();
    // One that is no positive number is told as an input message, in the command line's
    // words.
    const std::optional<Extended> read = ReadCheckTolerance(inputs.tolerance, inputs.separator);
    if (!read) {
      messages_.ShowMessage(QString::fromStdString(CheckToleranceMistakeText(inputs.tolerance)));
      return;
    }
    const Extended tolerance = *read;
    askedTable_ = table;
    askedMethod_ = method;
    askedInputs_ = inputs;
    askedTolerance_ = tolerance;
    window_->ShowWorking();
    // Everything the check reads is copied into it: the window may change the equation, the
    // table or the method while it runs.
    watcher_.setFuture(
        QtConcurrent::run([equation = inputs.equation, method, text = table.toStdString(),
                           tolerance, separator = inputs.separator]() -> Outcome {
          const BallCachesFreedAtEnd freed;
          try {
            std::variant<StudentTable, TableReadingMistake> read =
                ReadStudentTable(text, method, separator);
            if (auto* mistake = std::get_if<TableReadingMistake>(&read))
              return std::move(*mistake);
            return CheckStudentTable(equation, method, std::get<StudentTable>(read), tolerance,
                                     separator);
          } catch (const std::exception& error) {
            return ErrorBoxText(error);
          }
        }));
  });
}

void TableCheckCommand::Finished() {
  const Outcome outcome = watcher_.result();
  if (window_ == nullptr || !askedInputs_)
    return;
  if (const auto* error = std::get_if<std::string>(&outcome)) {
    window_->ShowNothing();
    messages_.ShowError(QString::fromStdString(*error));
    return;
  }
  // A check of a table or by a method no longer shown would be read as theirs.
  if (window_->TableText()->toPlainText() != askedTable_ || window_->Method() != askedMethod_) {
    window_->ShowNothing();
    return;
  }
  if (const auto* mistake = std::get_if<TableReadingMistake>(&outcome)) {
    window_->ShowMistake(mistake->line, QString::fromStdString(CheckReadingMistakeLine(*mistake)));
    return;
  }
  window_->ShowCheck(MakeShownCheck(std::get<TableCheck>(outcome), *askedInputs_, askedTolerance_));
}

}  // namespace rootscan
