#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/methods/method_id.h"

namespace rootscan {

// What the window program's command line asks for: the options every installed program
// answers, the equation the window opens with, or a lab report (of one solve, or of every
// variant of a list) written without a window.
enum class ProgramRequest {
  kOpenWindow,     // no options, or --equation
  kWriteReport,    // --report FILE with the five field texts
  kWriteVariants,  // --variants FILE DIR
  kShowHelp,       // --help
  kShowVersion,    // --version
  kUsageMistake,   // any other option; `mistake` says what
};

struct ProgramOptions {
  ProgramRequest request = ProgramRequest::kOpenWindow;
  std::string mistake;
  // --equation TEXT (or --equation=TEXT): the text as given, judged when the window opens.
  std::optional<std::string> equation;
  // --language L: the texts' language, chosen whatever the environment says.
  std::optional<std::string> language;
  // --report FILE: where the report goes; with it, --method and the five field texts as
  // rootscan-cli takes them (only words that start with "--" are options, "--" ends them).
  std::string reportFile;
  MethodId method = MethodId::kSecant;
  std::array<std::string, 5> fields;
  // --variants FILE DIR: the list of variants, and the folder their reports go to.
  std::string variantsFile;
  std::string variantsDir;
};

// Reads the arguments after the program name. --help wins over --version when both are
// given, as the first thing to learn about a program is how to use it.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments);

// The text of --help.
std::string WindowUsage();

}  // namespace rootscan
