/*
 * Turns one set of command-line options into a saved report and an exit status. The equation is
 * settled first, then a form solves it and its own Report writes the file, so a bad equation ends
 * the run before any window is made.
 */
#include "window/report/report_command.h"

#include <cstdio>
#include <exception>

#include "regional/locale_decimal_separator.h"
#include "solver/solver.h"
#include "window/form/unit1.h"
#include "window/report/lab_report.h"
#include "window/report/offscreen_window.h"

namespace rootscan {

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

  // Declared before the form so that it is built first and destroyed last: Qt's widgets need a
  // living application.
  const OffscreenApplication application(programPath);
  StandardErrorPresenter messages;
  TForm1 form(messages, equation);
  int status = kReportWritten;
  switch (SolveInWindow(form, messages, options.fields, options.method)) {
    case WindowSolveEnd::kInputMessage:
      return kReportInputMessage;
    case WindowSolveEnd::kUnreadable:
      return kReportError;
    // A fault does not stop the report: the status waits until after the save, and a failed save
    // replaces it with 74.
    case WindowSolveEnd::kFault:
      status = kReportError;
      break;
    case WindowSolveEnd::kSolved:
      break;
  }

  const QString path = QString::fromStdString(options.reportFile);
  if (const QString failure = form.Report->Save(path); !failure.isEmpty()) {
    std::fprintf(stderr, "rootscan: %s\n", failure.toUtf8().constData());
    return kReportCannotWrite;
  }
  return status;
}

}  // namespace rootscan
