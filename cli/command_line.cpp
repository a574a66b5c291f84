#include "cli/command_line.h"

#include <string_view>

namespace rootscan {

const char* const kUsage =
    "Usage: rootscan-cli [--separator C] [--chart FILE] [--json | --explain]\n"
    "                    START END STEP TOLERANCE TABLE_STEP\n"
    "\n"
    "Finds the simple real roots of e^x/x^3 - sin^3(x) - 2 = 0 between START and END:\n"
    "scans with the search step STEP for sign changes, refines each root by the secant\n"
    "method to TOLERANCE, and tabulates f every TABLE_STEP. The five texts are read as the\n"
    "window's entry fields read them.\n"
    "\n"
    "  --separator C  decimal separator of the numbers (default: the locale's, from\n"
    "                 LC_ALL, LC_NUMERIC or LANG; \".\" when there is none)\n"
    "  --chart FILE   write the tabulated points of f to FILE, one \"x y\" per line\n"
    "  --json         write one JSON document instead of the report lines: the lines,\n"
    "                 each refinement's trace and verdict, the certified roots\n"
    "  --explain      after the report lines, a blank line and an explanation of each\n"
    "                 line and of each root the lines missed\n"
    "  --help         show this text\n"
    "\n"
    "Standard output gets the report lines. Exit status: 0 done, 1 an input message (on\n"
    "standard error), 2 an error (on standard error), 64 a usage mistake, 74 FILE cannot\n"
    "be written.\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with("--")) {
      positional.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help") {
      result.help = true;
      continue;
    }
    if (argument == "--json" || argument == "--explain") {
      (argument == "--json" ? result.json : result.explain) = true;
      continue;
    }
    // "--name VALUE" or "--name=VALUE"
    std::string_view name = argument;
    std::optional<std::string> value;
    if (const auto equals = argument.find('='); equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      value = std::string(argument.substr(equals + 1));
    }
    if (name != "--separator" && name != "--chart")
      return std::nullopt;
    if (!value) {
      if (i + 1 >= arguments.size())
        return std::nullopt;
      value = arguments[++i];
    }
    if (name == "--separator") {
      if (value->size() != 1)
        return std::nullopt;
      result.separator = (*value)[0];
    } else {
      if (value->empty())
        return std::nullopt;
      result.chartFile = *value;
    }
  }
  if (result.help)
    return result;
  if (positional.size() != result.fields.size())
    return std::nullopt;
  for (std::size_t n = 0; n < positional.size(); ++n)
    result.fields[n] = positional[n];
  return result;
}

}  // namespace rootscan
