#include "cli/command_line.h"

#include <string_view>
#include <utility>

#include "solver/methods/method_key_list.h"

namespace rootscan {

const char* const kUsage =
    "Usage: rootscan-cli [--equation TEXT] [--separator C] [--chart FILE] [--json]\n"
    "                    [--explain] [--method ID] [--compare]\n"
    "                    START END STEP TOLERANCE TABLE_STEP\n"
    "\n"
    "Finds the simple real roots of e^x/x^3 - sin^3(x) - 2 = 0, or of the equation TEXT,\n"
    "between START and END:\n"
    "scans with the search step STEP for sign changes, refines each root by the secant\n"
    "method to TOLERANCE, and tabulates f every TABLE_STEP. The five texts are read as the\n"
    "window's entry fields read them.\n"
    "\n"
    "  --equation TEXT  the equation to solve, as the window writes it, such as\n"
    "                 \"x^3-2x-5=0\", \"e^x=3x\" or \"tg(x)=x\"; a wrong text is an error\n"
    "  --separator C  decimal separator of the numbers (default: the locale's, from\n"
    "                 LC_ALL, LC_NUMERIC or LANG; \".\" when there is none)\n"
    "  --chart FILE   write the tabulated points of f to FILE, one \"x y\" per line\n"
    "  --json         one JSON document on standard output instead of the report lines,\n"
    "                 same exit status\n"
    "  --explain      the report lines, then a blank line and a short explanation (in\n"
    "                 Russian) of each line and of each root the scan missed\n"
    "  --method ID    refine each root by method ID instead of the secant from the scan\n"
    "                 point and END: secant (the default), secant_bracket, bisection,\n"
    "                 chords, newton, combined, iteration (simple iteration) or brent;\n"
    "                 the others work on the two scan points where f changes sign\n"
    "  --compare      the report lines, then a blank line and, for each sign change, a\n"
    "                 table of every method: iterations, evaluations, value, distance to\n"
    "                 the certified root, verdict, whether its convergence conditions\n"
    "                 are proven on the bracket, observed order of convergence (with the\n"
    "                 textbook's) and, for the linear methods, the rate C\n"
    "  --help         show this text and exit\n"
    "  --version      show the version and exit\n"
    "  --             ends the options: every later word is a field text\n"
    "\n"
    "Standard output gets the report lines. Exit status: 0 done, 1 an input message (on\n"
    "standard error), 2 an error (on standard error), 64 a usage mistake, 74 FILE cannot\n"
    "be written.\n";

namespace {

std::optional<CommandLine> Mistake(std::string* mistake, std::string text) {
  if (mistake != nullptr)
    *mistake = std::move(text);
  return std::nullopt;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string* mistake) {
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
    if (argument == "--compare") {
      result.compare = true;
      continue;
    }
    if (argument == "--version") {
      result.version = true;
      continue;
    }
    // "--name VALUE" or "--name=VALUE"
    std::string_view name = argument;
    std::optional<std::string> value;
    if (const auto equals = argument.find('='); equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      value = std::string(argument.substr(equals + 1));
    }
    if (name != "--separator" && name != "--chart" && name != "--equation" && name != "--method")
      return Mistake(mistake, "unknown option '" + std::string(name) + "'");
    if (!value) {
      if (i + 1 >= arguments.size())
        return Mistake(mistake, "option '" + std::string(name) + "' needs a value");
      value = arguments[++i];
    }
    if (name == "--separator") {
      if (value->size() != 1)
        return Mistake(mistake, "--separator takes one character, not '" + *value + "'");
      result.separator = (*value)[0];
    } else if (name == "--method") {
      const auto method = MethodFromKey(*value);
      if (!method)
        return Mistake(mistake, "unknown method '" + *value + "' (" + MethodKeyList(", ") + ")");
      result.method = *method;
    } else if (name == "--equation") {
      result.equation = *value;
    } else {
      if (value->empty())
        return Mistake(mistake, "--chart needs a file name");
      result.chartFile = *value;
    }
  }
  if (result.help || result.version)
    return result;
  if (positional.size() != result.fields.size())
    return Mistake(mistake, "expected 5 field texts (START END STEP TOLERANCE TABLE_STEP), got " +
                                std::to_string(positional.size()));
  for (std::size_t n = 0; n < positional.size(); ++n)
    result.fields[n] = positional[n];
  return result;
}

}  // namespace rootscan
