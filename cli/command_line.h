#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "solver/methods/method_id.h"

namespace rootscan {

// What the command line asks for. The five field texts are taken exactly as given.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<char> separator;
  std::optional<std::string> chartFile;
  std::optional<std::string> equation;  // the typed equation's text, as given
  std::optional<std::string> language;  // --language: the texts' language, chosen by the user
  bool json = false;                    // one JSON document instead of the report lines
  bool explain = false;                 // the report lines, then an explanation of each
  MethodId method = MethodId::kSecant;  // the method whose values the report lines give
  bool compare = false;                 // the report lines, then every method on every sign change
  bool methodGiven = false;             // --method was given
  // --check FILE: a student's iteration table checked row by row; the only field text is
  // then the tolerance.
  std::optional<std::string> checkFile;
  std::string checkTolerance;
  std::array<std::string, 5> fields;
};

// Parses the arguments after the program name. Only words that start with "--" can be
// options, so a field text such as "-5" needs no escaping. Returns nothing on a usage
// mistake, and then puts a one-line description of it into `mistake` when given.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string* mistake = nullptr);

// What --help prints.
std::string UsageText();

}  // namespace rootscan
