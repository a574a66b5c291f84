#include "window/program_options.h"

#include <iterator>
#include <string_view>

namespace rootscan {

const char* const kWindowUsage =
    "Usage: rootscan [--help | --version | --equation TEXT]\n"
    "\n"
    "Opens the rootscan window, which finds the simple real roots of an\n"
    "equation, e^x/x^3 - sin^3(x) - 2 = 0 unless another is given, on an\n"
    "interval: type the interval, a search step, a tolerance and a table step,\n"
    "press the solve button, and the window draws f over the interval and lists\n"
    "the roots. A double click on the equation edits it. The window needs a\n"
    "graphical display; rootscan-cli does the same solve in a terminal. Words\n"
    "that are not options are passed over.\n"
    "\n"
    "  --equation TEXT  open the window with this equation, such as 'x^3-2x-5=0'\n"
    "                   or 'e^x=3x', with the locale's decimal separator or '.'\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0 when the window is closed, 1 without a graphical display,\n"
    "2 an equation that cannot be read (its reason and position on standard\n"
    "error), 64 a usage mistake.\n";

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions result;
  bool help = false;
  bool version = false;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--equation") {
      if (std::next(argument) == arguments.end()) {
        result.request = ProgramRequest::kUsageMistake;
        result.mistake = "option '--equation' needs a text";
        return result;
      }
      result.equation = *++argument;
    } else if (argument->starts_with("--equation=")) {
      result.equation = argument->substr(std::string_view("--equation=").size());
    } else if (*argument == "--help") {
      help = true;
    } else if (*argument == "--version") {
      version = true;
    } else if (argument->size() > 1 && argument->starts_with('-')) {
      // Qt's own options (-platform, -style) among them: Qt is not shown the command line.
      result.request = ProgramRequest::kUsageMistake;
      result.mistake = "unknown option '" + *argument + "'";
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
