// «Проверить таблицу…» in the report box's context menu: opens «Проверка таблицы» and checks
// the student's table there against the window's equation and tolerance as they stand when
// the check is asked for (the equation typed last, the tolerance field as a solve reads it).
// A tolerance that is no positive number is told in a message, as the window tells a field's
// mistake. The table is read and checked off the window's thread (the check certifies the
// root the last row should be near), so the window keeps repainting and answering meanwhile.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "equation/equation.h"
#include "solver/check/table_check.h"
#include "window/form/message_presenter.h"

class QAction;
class QWidget;

namespace rootscan {

class RootExplainer;
class TableCheckWindow;

// What a check takes from the window.
struct CheckInputs {
  Equation equation;
  std::string tolerance;  // the field's text
  char separator = ',';
};

class TableCheckCommand : public QObject {
  Q_OBJECT

 public:
  // `explainer` and `window` outlive the command, which `window` owns; messages and errors
  // go to `messages`. `inputs` reads the window when a check is asked for.
  TableCheckCommand(RootExplainer& explainer, MessagePresenter& messages,
                    std::function<CheckInputs()> inputs, QWidget& window);

  // Opens «Проверка таблицы» (or raises it), at first with the window's method chosen.
  void Open();
  // Asks for the check of `table` by `method`, as «Проверить» does.
  void Check(const QString& table, MethodId method);
  // Whether a check is running off the window's thread.
  bool Running() const { return watcher_.isRunning(); }

  QAction* Action() const { return action_; }
  TableCheckWindow* Window() const { return window_; }  // null until first opened

 private:
  // A finished check, the line that is no row, or the error that ended the check as the
  // error box shows it.
  using Outcome = std::variant<TableCheck, TableReadingMistake, std::string>;
  void Finished();

  RootExplainer& explainer_;
  MessagePresenter& messages_;
  std::function<CheckInputs()> inputs_;
  QWidget& parent_;
  QAction* action_;
  TableCheckWindow* window_ = nullptr;
  QFutureWatcher<Outcome> watcher_;
  // What the running check was asked for, to show it with its result and to drop a result
  // whose table or method changed meanwhile.
  QString askedTable_;
  MethodId askedMethod_ = MethodId::kSecant;
  std::optional<CheckInputs> askedInputs_;
  Extended askedTolerance_ = 0;
};

}  // namespace rootscan
