#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rootscan {

// What the window program's command line asks for: the options every installed program
// answers, and the equation the window opens with.
enum class ProgramRequest {
  kOpenWindow,    // no options, or --equation
  kShowHelp,      // --help
  kShowVersion,   // --version
  kUsageMistake,  // any other option; `mistake` says what
};

struct ProgramOptions {
  ProgramRequest request = ProgramRequest::kOpenWindow;
  std::string mistake;
  // --equation TEXT (or --equation=TEXT): the text as given, judged when the window opens.
  std::optional<std::string> equation;
};

// Reads the arguments after the program name. --help wins over --version when both are
// given, as the first thing to learn about a program is how to use it.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments);

extern const char* const kWindowUsage;

}  // namespace rootscan
