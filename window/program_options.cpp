/*
 * Turns the command line's words into one request with its values, and composes the usage text.
 * Reading goes in two phases: a pass over the words collects flags, option values and free words,
 * then a chain of checks settles which request they make. An unusable option or value ends the
 * pass at once with a mistake text. The order of the later checks matters, since the first that
 * applies decides the result.
 */
#include "window/program_options.h"

#include <string_view>

#include "regional/translation.h"
#include "solver/methods/method_key_list.h"

namespace rootscan {

namespace {

// The usage's lines are at most this long; an option's text goes on under its column.
constexpr std::size_t kUsageWidth = 76;
// As wide as the first column of the option entries, such as "  --method ID      ", so that
// wrapped text lines up under it.
constexpr std::string_view kOptionIndent = "                   ";

// `first` then the words of `text`, wrapped under the option's column.
std::string OptionLines(std::string_view first, std::string_view text) {
  // The trailing spaces of `first` already reach the column, so the first word follows without
  // another space. Lengths are counted in bytes, which equal columns only for ASCII text.
  std::string lines(first);
  std::size_t lineStart = 0;
  std::size_t from = 0;
  bool lineEmpty = true;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string_view::npos)
      to = text.size();
    const std::string_view word = text.substr(from, to - from);
    // The 1 is the space before the word: after 70 characters a word of 5 still fits (76), one of
    // 6 wraps. The first word of a line is never wrapped, so an overlong word sticks out instead
    // of leaving an empty line.
    if (!lineEmpty && lines.size() - lineStart + 1 + word.size() > kUsageWidth) {
      lines += '\n';
      lineStart = lines.size();
      lines += kOptionIndent;
      lineEmpty = true;
    }
    if (!lineEmpty)
      lines += ' ';
    lines += word;
    lineEmpty = false;
    // After the last word this is one past the text's size, which ends the loop.
    from = to + 1;
  }
  return lines + '\n';
}

// The usage comes in two halves because the --method entry between them is generated.
const char* const kUsageBeforeMethod =
    "Usage: rootscan [--help | --version | --equation TEXT]\n"
    "       rootscan --report FILE [--equation TEXT] [--method ID]\n"
    "                START END STEP TOLERANCE TABLE_STEP\n"
    "       rootscan --variants FILE DIR\n"
    "\n"
    "Opens the rootscan window, which finds the simple real roots of an\n"
    "equation, e^x/x^3 - sin^3(x) - 2 = 0 unless another is given, on an\n"
    "interval: type the interval, a search step, a tolerance and a table step,\n"
    "press the solve button, and the window draws f over the interval and lists\n"
    "the roots. A double click on the equation edits it. The window needs a\n"
    "graphical display; rootscan-cli does the same solve in a terminal. Words\n"
    "that are not options are passed over.\n"
    "\n"
    "With --report, no window opens and no display is needed: the five texts\n"
    "are read as the window's entry fields read them, and the lab report of\n"
    "the solve (equation, inputs, chart, report lines, certified roots, every\n"
    "method, iterations, conclusion) is written to FILE, as ODT when its name\n"
    "ends in .odt, else as PDF.\n"
    "\n"
    "With --variants, FILE lists a course's variants, one a line:\n"
    "  NAME; EQUATION; START; END; STEP; TOLERANCE; TABLE_STEP[; METHOD]\n"
    "separated by semicolons or tabs; a first line without numbers is a header.\n"
    "NAME names a file, so it holds no '/' and no '..' and is given once; an\n"
    "empty EQUATION is the built-in one; the numbers are read as with --report;\n"
    "METHOD is a key of --method or the window's name of it, secant when left\n"
    "out. The report of each variant is written to DIR/NAME.pdf as --report\n"
    "writes it (DIR is made if missing), and the answer key of all (report\n"
    "lines, certified roots, iterations and last iterate) to DIR/answers.pdf\n"
    "and DIR/answers.csv. Progress, and every line that is no variant with its\n"
    "number, go to standard error; the other variants are still written.\n"
    "\n"
    "  --equation TEXT  the equation, such as 'x^3-2x-5=0' or 'e^x=3x', with\n"
    "                   the locale's decimal separator or '.'\n"
    "  --report FILE    write the lab report of the solve to FILE and exit\n"
    "  --variants FILE  write the report of every variant listed in FILE, and\n"
    "                   their answer key, to the folder DIR and exit\n";

const char* const kUsageAfterMethod =
    "  --language L     the language of the texts: ru or en (default: the\n"
    "                   environment's, from LANGUAGE, LC_ALL, LC_MESSAGES or\n"
    "                   LANG; Russian when none has a translation)\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "  --               ends the options: every later word is a field text\n"
    "\n"
    "Exit status: 0 when the window is closed or the report written, 1 without\n"
    "a graphical display (or, with --report, an input message on standard\n"
    "error), 2 an equation or a field that cannot be read (its reason on\n"
    "standard error; with --report, also an arithmetic fault, after the report\n"
    "is written), 64 a usage mistake, 74 FILE cannot be written. With\n"
    "--variants: 0 every variant written, 1 a line that is no variant or whose\n"
    "solve was refused (the others written), 66 FILE cannot be read, 74 DIR or\n"
    "a file in it cannot be written.\n";

}  // namespace

std::string WindowUsage() {
  // The keys come from the table of methods, so a method added there is listed here too.
  const std::string keys = MethodKeyList(" or ");
  // The cut below drops as many characters as the default's key has, so that key must open the
  // list.
  static_assert(kAllMethods.front() == MethodId::kSecant, "the default leads the list");
  const std::string defaultKey = MethodKey(MethodId::kSecant);
  // With the keys "a or b" and a the default, this gives "a (the default) or b".
  const std::string listed = defaultKey + " (the default)" + keys.substr(defaultKey.size());
  return kUsageBeforeMethod +
         OptionLines("  --method ID      ",
                     "with --report: the method of the report lines, " + listed) +
         kUsageAfterMethod;
}

namespace {

// Starts from fresh options, so no value read before the mistake is passed on with it.
ProgramOptions Mistake(std::string text) {
  ProgramOptions result;
  result.request = ProgramRequest::kUsageMistake;
  result.mistake = std::move(text);
  return result;
}

}  // namespace

// Expects the arguments without the program's name, which would count as a free word. When an
// option with a value is repeated, the last value stands.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments) {
  ProgramOptions result;
  bool help = false;
  bool version = false;
  bool report = false;
  bool variants = false;
  // Kept apart from the method itself, which alone does not tell a chosen method from the initial
  // one.
  bool methodGiven = false;
  bool optionsEnded = false;
  std::vector<std::string> words;
  // A word with one dash is an option the window does not know (Qt's own among them: Qt is
  // not shown the command line), unless --report makes it a field text such as "-5" (or
  // --variants a folder's name).
  std::optional<std::string> singleDash;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || !argument.starts_with("--")) {
      // A lone "-" is an ordinary word. Only the first such word is remembered, for the mistake
      // text, and it still joins the free words in its place.
      if (!optionsEnded && !singleDash && argument.size() > 1 && argument.starts_with('-'))
        singleDash = argument;
      words.push_back(argument);
      continue;
    }
    // A second "--" does not get here: it is taken above as a free word.
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // The help is not answered yet, so an unknown option further on still makes a mistake. Only
    // the exact word matches; "--help=x" ends as an unknown option.
    if (argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "--version") {
      version = true;
      continue;
    }
    // "--name VALUE" or "--name=VALUE"
    std::string_view name = argument;
    // Tells "--equation=", whose value is empty, from "--equation", whose value is the next word.
    // The split is at the first '=', so "--equation=x^2=4" gives "x^2=4".
    std::optional<std::string> value;
    if (const auto equals = argument.find('='); equals != std::string::npos) {
      // The view is cut from a view of the argument: substr on the string itself would make a
      // temporary and leave `name` dangling.
      name = std::string_view(argument).substr(0, equals);
      value = argument.substr(equals + 1);
    }
    if (name != "--equation" && name != "--report" && name != "--method" && name != "--variants" &&
        name != "--language")
      return Mistake("unknown option '" + std::string(name) + "'");
    if (!value) {
      if (i + 1 >= arguments.size())
        return Mistake("option '" + std::string(name) + "' needs " +
                       (name == "--equation"   ? "a text"
                        : name == "--method"   ? "a method"
                        : name == "--language" ? "a language"
                                               : "a file name"));
      // The next word is taken whatever it looks like, so an equation may begin with a dash;
      // "--equation --help" makes "--help" the equation. The increment keeps the loop from reading
      // it again.
      value = arguments[++i];
    }
    if (name == "--equation") {
      result.equation = *value;
    } else if (name == "--language") {
      if (!IsLanguageCode(*value))
        return Mistake("--language takes a language code such as en or ru, not '" + *value + "'");
      result.language = *value;
    } else if (name == "--report") {
      // An empty name can come from "--report=" or from an empty argument.
      if (value->empty())
        return Mistake("--report needs a file name");
      report = true;
      result.reportFile = *value;
    } else if (name == "--variants") {
      if (value->empty())
        return Mistake("--variants needs a file name");
      variants = true;
      result.variantsFile = *value;
    } else {
      // Only --method is left here, by the check of names above; a new option needs its own branch
      // before this one.
      const auto method = MethodFromKey(*value);
      if (!method)
        return Mistake("unknown method '" + *value + "' (" + MethodKeyList(", ") + ")");
      methodGiven = true;
      result.method = *method;
    }
  }
  // Judged after the pass because --report or --variants may come later than the dashed word. It
  // stands before the help, so "-x --help" is a mistake.
  if (singleDash && !report && !variants)
    return Mistake("unknown option '" + *singleDash + "'");
  // Help goes before the version, and both before the checks below, so "--help --report FILE"
  // shows the help although the field texts are missing.
  if (help) {
    result.request = ProgramRequest::kShowHelp;
    return result;
  }
  if (version) {
    result.request = ProgramRequest::kShowVersion;
    return result;
  }
  if (variants) {
    if (report)
      return Mistake("--report and --variants cannot be given together");
    // Refused rather than ignored, since either would compete with the list's own columns;
    // --language may still be given.
    if (methodGiven || result.equation)
      return Mistake("with --variants, the list gives each variant its equation and method");
    if (words.size() != 1)
      return Mistake("expected the folder DIR after --variants FILE, got " +
                     std::to_string(words.size()) + " words");
    result.variantsDir = words.front();
    result.request = ProgramRequest::kWriteVariants;
    return result;
  }
  // Without --report the request keeps its initial value, while the equation and language read so
  // far go along with it.
  if (!report) {
    if (methodGiven)
      return Mistake("--method chooses the method of --report");
    // Other words are passed over, as they always were: the window reads no files.
    return result;
  }
  // The equal sizes also keep the copy below within the fields. The mistake text states the 5 and
  // the names itself, so it must change along with the number of fields.
  if (words.size() != result.fields.size())
    return Mistake("expected 5 field texts (START END STEP TOLERANCE TABLE_STEP), got " +
                   std::to_string(words.size()));
  // The texts are stored in the order given and are not parsed as numbers here.
  for (std::size_t n = 0; n < words.size(); ++n)
    result.fields[n] = words[n];
  result.request = ProgramRequest::kWriteReport;
  return result;
}

}  // namespace rootscan
