#pragma once

#include <string>
#include <vector>

namespace rootscan {

// What the window program's command line asks for. The window takes no input from the
// command line; only the options every installed program answers are understood.
enum class ProgramRequest {
  kOpenWindow,    // no options
  kShowHelp,      // --help
  kShowVersion,   // --version
  kUsageMistake,  // any other option; `mistake` says what
};

struct ProgramOptions {
  ProgramRequest request = ProgramRequest::kOpenWindow;
  std::string mistake;
};

// Reads the arguments after the program name. --help wins over --version when both are
// given, as the first thing to learn about a program is how to use it.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments);

extern const char* const kWindowUsage;

}  // namespace rootscan
