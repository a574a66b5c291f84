// rootscan --report: the window's own solve and lab report, with no display. The window is
// made on Qt's offscreen platform, its fields are given the texts of the command line, its
// solve button is pressed, and the report is saved as «Сохранить отчёт…» saves it. What the
// solve tells the user goes to standard error as rootscan-cli tells it.
#pragma once

#include "window/program_options.h"

namespace rootscan {

enum ReportStatus {
  kReportWritten = 0,
  kReportInputMessage = 1,  // nothing written
  kReportError = 2,         // a bad field or equation (nothing written), or an arithmetic fault
  kReportCannotWrite = 74,  // EX_IOERR, as rootscan-cli's chart file
};

// Must run before any application object exists: it makes its own, offscreen.
int WriteReportWithoutDisplay(const ProgramOptions& options, const char* programPath);

}  // namespace rootscan
