#include "window/program_options.h"

namespace rootscan {

const char* const kWindowUsage =
    "Usage: rootscan [--help | --version]\n"
    "\n"
    "Opens the rootscan window, which finds the simple real roots of\n"
    "e^x/x^3 - sin^3(x) - 2 = 0 on an interval: type the interval, a search step, a\n"
    "tolerance and a table step, press the solve button, and the window draws f over the\n"
    "interval and lists the roots. The window needs a graphical display; rootscan-cli does\n"
    "the same solve in a terminal. Words that are not options are passed over.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the window is closed, 1 without a graphical display, 64 a usage\n"
    "mistake.\n";

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions result;
  bool help = false;
  bool version = false;
  for (const std::string& argument : arguments) {
    if (argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument.size() > 1 && argument.starts_with('-')) {
      // Qt's own options (-platform, -style) among them: Qt is not shown the command line.
      result.request = ProgramRequest::kUsageMistake;
      result.mistake = "unknown option '" + argument + "'";
      return result;
    }
    // Other words are passed over, as they always were: the window reads no files.
  }
  if (help)
    result.request = ProgramRequest::kShowHelp;
  else if (version)
    result.request = ProgramRequest::kShowVersion;
  return result;
}

}  // namespace rootscan
