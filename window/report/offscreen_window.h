// The window with no display, for the commands that write files instead of showing it
// (rootscan --report, rootscan --variants): the application on Qt's offscreen platform, the
// solve's messages on standard error as rootscan-cli writes them, and the solve itself,
// made by pressing «Решить» as a user does, so that the window's own chart, report box and
// explanation hold it.
#pragma once

#include <QApplication>
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "solver/methods/method_id.h"
#include "window/form/message_presenter.h"

namespace rootscan {

class TForm1;

// The application of a command that shows no window. Must be made before any widget, and
// only once in a process.
class OffscreenApplication {
 public:
  explicit OffscreenApplication(const char* programPath);

 private:
  int argc_ = 1;
  char name_[9] = "rootscan";
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> application_;
};

// The solve's messages as rootscan-cli writes them: on standard error, a carriage return
// of the message box as a line break; each after `prefix`, which tells whose they are.
class StandardErrorPresenter : public MessagePresenter {
 public:
  explicit StandardErrorPresenter(std::string prefix = {}) : prefix_(std::move(prefix)) {}
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;

  bool messageShown = false;

 private:
  std::string prefix_;
};

enum class WindowSolveEnd {
  kSolved,
  kInputMessage,  // told by the presenter; the window holds no solve
  kUnreadable,    // a field that is no number; the window holds no solve
  kFault,         // an arithmetic fault: the window keeps what the solve had, as on screen
};

// Gives the window's five fields the texts, chooses the method of the report lines, presses
// «Решить» and lets the chart take the solve. An error the solve throws is told on standard
// error after `prefix`.
WindowSolveEnd SolveInWindow(TForm1& form, StandardErrorPresenter& messages,
                             const std::array<std::string, 5>& fields, MethodId method,
                             const std::string& prefix = {});

}  // namespace rootscan
