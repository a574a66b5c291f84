#include "window/report/report_command.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <climits>
#include <cstdio>
#include <exception>

#include "regional/locale_decimal_separator.h"
#include "solver/solver.h"
#include "window/chart/line_series.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/form/message_presenter.h"
#include "window/form/unit1.h"
#include "window/report/lab_report.h"

namespace rootscan {

namespace {

// The solve's messages as rootscan-cli writes them: on standard error, a carriage return
// of the message box as a line break.
class StandardErrorPresenter : public MessagePresenter {
 public:
  void ShowMessage(const QString& text) override {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n", shown.toUtf8().constData());
    messageShown = true;
  }
  void ShowError(const QString& text) override {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  }

  bool messageShown = false;
};

// Each step of the chart's may post the next one; a bound keeps a step that always posts
// another from holding the report up.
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

int WriteReportWithoutDisplay(const ProgramOptions& options, const char* programPath) {
  const char separator = LocaleDecimalSeparator();
  Equation equation = Equation::BuiltIn();
  if (options.equation) {
    try {
      equation = Equation::Parse(*options.equation, separator);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", ErrorBoxText(error).c_str());
      return kReportError;
    }
  }

  // No display is needed, nor used when there is one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepQtsSevereMessages);
  int qtArgc = 1;
  char programName[] = "rootscan";
  char* qtArgv[] = {programPath != nullptr ? const_cast<char*>(programPath) : programName, nullptr};
  QApplication application(qtArgc, qtArgv);

  StandardErrorPresenter messages;
  TForm1 form(messages, equation);
  form.Explainer->SetMethod(options.method);
  EntryField* fields[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
  for (std::size_t n = 0; n < options.fields.size(); ++n)
    fields[n]->setText(QString::fromStdString(options.fields[n]));
  // No one could press «Отмена».
  form.solveProgressDelayMs = INT_MAX;
  // Shown offscreen, so that the chart is laid out at its size on screen.
  form.show();
  ProcessEventsUntilIdle();

  int status = kReportWritten;
  try {
    form.Button1Click(form.Button1);
  } catch (const EConvertError& error) {
    std::fprintf(stderr, "%s\n", ErrorBoxText(error).c_str());
    return kReportError;
  } catch (const std::exception& error) {
    // An arithmetic fault: the window keeps what the solve had drawn and listed, and so
    // does the report, which tells the error too.
    std::fprintf(stderr, "%s\n", ErrorBoxText(error).c_str());
    status = kReportError;
  }
  if (messages.messageShown)
    return kReportInputMessage;
  // The chart takes the solve's points, lays its axes out anew and places the markers in
  // queued steps, as it does on screen after a solve.
  ProcessEventsUntilIdle();

  const QString path = QString::fromStdString(options.reportFile);
  if (const QString failure = form.Report->Save(path); !failure.isEmpty()) {
    std::fprintf(stderr, "rootscan: %s\n", failure.toUtf8().constData());
    return kReportCannotWrite;
  }
  return status;
}

}  // namespace rootscan
