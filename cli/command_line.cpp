/*
 * Turns the words after the program name into a CommandLine and holds the text that --help prints.
 * One pass over the words sets options as they come and gathers the rest as field texts. Rules
 * that join several options, and the count of field texts, are checked after the pass, so the
 * order of the words does not matter to them. The first mistake found ends the parsing with its
 * description and no result.
 */
#include "cli/command_line.h"

#include <string_view>
#include <utility>

#include "regional/translation.h"
#include "solver/methods/method_key_list.h"
#include "solver/texts/check_texts.h"

namespace rootscan {

// `%1` in the text is replaced by CorrectRowText(). The translation is looked up on each call, so
// the language has to be chosen before it, as main does with --language.
std::string UsageText() {
  // The usage is a text of the catalogue like any other: an English reader gets it with the
  // row verdict and the examples in the words the program prints for them.
  return Filled(
      Translated(
          "Usage: rootscan-cli [--equation TEXT] [--separator C] [--chart FILE] [--json]\n"
          "                    [--explain] [--method ID] [--compare]\n"
          "                    START END STEP TOLERANCE TABLE_STEP\n"
          "   or: rootscan-cli --check FILE --method ID [--equation TEXT] [--separator C]\n"
          "                    [--json] [--] TOLERANCE\n"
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
          "  --check FILE   check a student's iteration table for method ID against the\n"
          "                 method's own step, row by row, each row from the student's row(s)\n"
          "                 before it; then the stopping test at TOLERANCE and whether the last\n"
          "                 value is within TOLERANCE of a certified root. FILE: one row per "
          "line,\n"
          "                 numbers apart by tabs, semicolons or blanks (or commas when the\n"
          "                 separator is \".\"), an optional header; the layouts \"n x\" "
          "(secants:\n"
          "                 rows x_(-1) and x_0 first), \"n a b x\" for bisection, chords and\n"
          "                 combined (which needs it; its x is the middle of [a; b]), and the\n"
          "                 program's own iteration table and CSV. Simple iteration reads lambda\n"
          "                 and the chords in \"n x\" their fixed end from the first step, and\n"
          "                 judge there only their sign and side. Brent's method cannot be\n"
          "                 checked by rows: an input message. Rows: \"%1\", an arithmetic slip\n"
          "                 with the expected value, a named wrong formula, or too few digits\n"
          "                 for TOLERANCE; with --json one document (rows, first_error,\n"
          "                 stopping, stopped_at, answer, root). Exit status 0 for a checked\n"
          "                 table, 1 for a line that is no row or a bad TOLERANCE, 2 when FILE\n"
          "                 or TEXT cannot be read\n"
          "  --language L   the language of the texts: ru or en (default: the environment's,\n"
          "                 from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; Russian when none\n"
          "                 has a translation)\n"
          "  --help         show this text and exit\n"
          "  --version      show the version and exit\n"
          "  --             ends the options: every later word is a field text\n"
          "\n"
          "Standard output gets the report lines. Exit status: 0 done, 1 an input message (on\n"
          "standard error), 2 an error (on standard error), 64 a usage mistake, 74 FILE cannot\n"
          "be written.\n"),
      {CorrectRowText()});
}

namespace {

// Lets the parser report and leave in one statement: the text is dropped when `mistake` is null,
// and the empty optional is the parser's own result.
std::optional<CommandLine> Mistake(std::string* mistake, std::string text) {
  if (mistake != nullptr)
    *mistake = std::move(text);
  return std::nullopt;
}

}  // namespace

// A repeated option that takes a value overrides the earlier one: "--method newton --method brent"
// gives brent. Options may stand before, between or after the field texts.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::string* mistake) {
  CommandLine result;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The view points into `arguments`, which stays unchanged, so `argument` and `name` remain
    // valid after `++i` takes the next word.
    const std::string_view argument = arguments[i];
    // After "--", a word such as "--json" or a second "--" is a field text too.
    if (optionsEnded || !argument.starts_with("--")) {
      positional.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // The flags are compared with the whole word, so "--json=1" matches none of them and is
    // refused below as the unknown option '--json'.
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
    // Only the first '=' splits the word, since an equation may hold one of its own:
    // "--equation=x^3-2x-5=0" gives the value "x^3-2x-5=0". With nothing after the '=', the value
    // is empty but counts as given, so the next word is not taken.
    if (const auto equals = argument.find('='); equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      value = std::string(argument.substr(equals + 1));
    }
    // The name is checked before a value is looked for, so an unknown option at the end is called
    // unknown, not said to lack a value.
    if (name != "--separator" && name != "--chart" && name != "--equation" && name != "--method" &&
        name != "--check" && name != "--language")
      return Mistake(mistake, "unknown option '" + std::string(name) + "'");
    if (!value) {
      if (i + 1 >= arguments.size())
        return Mistake(mistake, "option '" + std::string(name) + "' needs a value");
      // The next word is taken whatever it looks like: "--chart --json" names a chart file
      // "--json". The increment keeps the loop from reading that word again as an option or a
      // field text.
      value = arguments[++i];
    }
    if (name == "--separator") {
      // The length is counted in bytes, so a character that takes several in UTF-8 is refused, as
      // is an empty text.
      if (value->size() != 1)
        return Mistake(mistake, "--separator takes one character, not '" + *value + "'");
      result.separator = (*value)[0];
    } else if (name == "--method") {
      const auto method = MethodFromKey(*value);
      if (!method)
        return Mistake(mistake, "unknown method '" + *value + "' (" + MethodKeyList(", ") + ")");
      result.method = *method;
      // The secant is already the default, so `method` alone cannot tell whether the user chose
      // it, and --check requires a choice.
      result.methodGiven = true;
    } else if (name == "--check") {
      if (value->empty())
        return Mistake(mistake, "--check needs a file name");
      result.checkFile = *value;
    } else if (name == "--equation") {
      // No check here: the text can be parsed only once the separator is known, so even an empty
      // one goes on to Equation::Parse.
      result.equation = *value;
    } else if (name == "--language") {
      if (!IsLanguageCode(*value))
        return Mistake(mistake,
                       "--language takes a language code such as en or ru, not '" + *value + "'");
      result.language = *value;
    } else {
      // Only --chart is left here, because of the list of names above. A name added there without
      // a branch of its own would land here and be taken for the chart file.
      if (value->empty())
        return Mistake(mistake, "--chart needs a file name");
      result.chartFile = *value;
    }
  }
  // This comes before the counts, so --help needs no field texts. The loop has finished by now, so
  // "--help --bogus" is still a mistake.
  if (result.help || result.version)
    return result;
  if (result.checkFile) {
    if (!result.methodGiven)
      return Mistake(mistake, "--check needs --method ID");
    if (result.compare || result.explain || result.chartFile)
      return Mistake(mistake,
                     "--check goes with --method, --equation, --separator and --json only");
    if (positional.size() != 1)
      return Mistake(mistake, "--check expects 1 field text (TOLERANCE), got " +
                                  std::to_string(positional.size()));
    // `fields` keeps its five empty texts in this mode, and returning here skips the count of five
    // below.
    result.checkTolerance = positional[0];
    return result;
  }
  // An exact match is required, which also keeps the index of the copy below inside the array.
  if (positional.size() != result.fields.size())
    return Mistake(mistake, "expected 5 field texts (START END STEP TOLERANCE TABLE_STEP), got " +
                                std::to_string(positional.size()));
  for (std::size_t n = 0; n < positional.size(); ++n)
    result.fields[n] = positional[n];
  return result;
}

}  // namespace rootscan
