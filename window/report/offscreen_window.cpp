#include "window/report/offscreen_window.h"

#include <QAbstractEventDispatcher>
#include <QPushButton>
#include <climits>
#include <cstdio>
#include <exception>

#include "regional/translation.h"
#include "solver/solver.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/qt_translations.h"
#include "window/form/unit1.h"

namespace rootscan {

namespace {

// Each step of the chart's may post the next one; a bound keeps a step that always posts
// another from holding the solve up.
void ProcessEventsUntilIdle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int round = 0; round < 1000; ++round) {
    if (!dispatcher->processEvents(QEventLoop::AllEvents))
      return;
  }
}

// Standard error carries what the solve tells, as rootscan-cli's does; Qt's notes about the
// platform it runs on (no runtime folder, no window manager) would be mixed into it.
void KeepQtsSevereMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

OffscreenApplication::OffscreenApplication(const char* programPath) {
  // No display is needed, nor used when there is one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepQtsSevereMessages);
  argv_[0] = programPath != nullptr ? const_cast<char*>(programPath) : name_;
  application_ = std::make_unique<QApplication>(argc_, argv_);
  KeepChosenLanguageForTexts();
  // The files speak the reader's language as the window would. Under Russian nothing is
  // loaded: Qt's own texts inside a message (a file's error) stay as they always were here.
  if (!TextLanguage().empty())
    InstallQtTranslations(*application_);
}

void StandardErrorPresenter::ShowMessage(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  std::fprintf(stderr, "%s%s\n", prefix_.c_str(), shown.toUtf8().constData());
  messageShown = true;
}

void StandardErrorPresenter::ShowError(const QString& text) {
  std::fprintf(stderr, "%s%s\n", prefix_.c_str(), text.toUtf8().constData());
}

WindowSolveEnd SolveInWindow(TForm1& form, StandardErrorPresenter& messages,
                             const std::array<std::string, 5>& fields, MethodId method,
                             const std::string& prefix) {
  form.Explainer->SetMethod(method);
  EntryField* entries[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
  for (std::size_t n = 0; n < fields.size(); ++n)
    entries[n]->setText(QString::fromStdString(fields[n]));
  // No one could press «Отмена».
  form.solveProgressDelayMs = INT_MAX;
  // Shown offscreen, so that the chart is laid out at its size on screen.
  form.show();
  ProcessEventsUntilIdle();

  messages.messageShown = false;
  WindowSolveEnd end = WindowSolveEnd::kSolved;
  try {
    form.Button1Click(form.Button1);
  } catch (const EConvertError& error) {
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), ErrorBoxText(error).c_str());
    return WindowSolveEnd::kUnreadable;
  } catch (const std::exception& error) {
    // An arithmetic fault: the window keeps what the solve had drawn and listed, and so
    // does its report, which tells the error too.
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), ErrorBoxText(error).c_str());
    end = WindowSolveEnd::kFault;
  }
  if (messages.messageShown)
    return WindowSolveEnd::kInputMessage;
  // The chart takes the solve's points, lays its axes out anew and places the markers in
  // queued steps, as it does on screen after a solve.
  ProcessEventsUntilIdle();
  return end;
}

}  // namespace rootscan
