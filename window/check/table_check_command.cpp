#include "window/check/table_check_command.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "solver/solver.h"
#include "window/check/shown_check.h"
#include "window/check/table_check_window.h"
#include "window/explain/root_explainer.h"
#include "window/form/handler_errors.h"

namespace rootscan {

// PROVISIONAL
std::optional<std::string> ToleranceRefusal(const std::string& t, char) {
  if (t.empty())
    return "Ошибка ввода данных!\rПогрешность не задана!";
  return std::nullopt;
}
std::string ReadingMistakeText(const TableReadingMistake& m) {
  return "строка " + std::to_string(m.line) + ": " + m.message;
}

TableCheckCommand::TableCheckCommand(RootExplainer& explainer, MessagePresenter& messages,
                                     std::function<CheckInputs()> inputs, QWidget& window)
    : QObject(&window),
      explainer_(explainer),
      messages_(messages),
      inputs_(std::move(inputs)),
      parent_(window),
      action_(new QAction(QStringLiteral("Проверить таблицу…"), this)) {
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
  RunHandler(messages_, [&] {
    CheckInputs inputs = inputs_();
    // The tolerance as a solve reads it: a text that is no number is the error box's.
    const std::optional<std::string> refusal = ToleranceRefusal(inputs.tolerance, inputs.separator);
    if (refusal) {
      messages_.ShowMessage(QString::fromStdString(*refusal));
      return;
    }
    const Extended tolerance = TextToNumber(inputs.tolerance, inputs.separator);
    std::variant<StudentTable, TableReadingMistake> read =
        ReadStudentTable(table.toStdString(), method, inputs.separator);
    if (const auto* mistake = std::get_if<TableReadingMistake>(&read)) {
      window_->ShowMistake(mistake->line, QString::fromStdString(ReadingMistakeText(*mistake)));
      return;
    }
    askedTable_ = table;
    askedMethod_ = method;
    askedInputs_ = inputs;
    window_->ShowWorking();
    // Everything the check reads is copied into it: the window may change the equation,
    // the table or the method while it runs.
    watcher_.setFuture(
        QtConcurrent::run([equation = inputs.equation, method,
                           rows = std::get<StudentTable>(std::move(read)), tolerance]() -> Outcome {
          try {
            return CheckStudentTable(equation, method, rows, tolerance);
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
  window_->ShowCheck(MakeShownCheck(std::get<TableCheck>(outcome), *askedInputs_));
}

}  // namespace rootscan
