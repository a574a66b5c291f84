// rootscan-cli: the window's solve action for scripts. See UsageText() for the contract.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/console_view.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/method_table.h"
#include "regional/locale_decimal_separator.h"
#include "regional/translation.h"
#include "solver/methods/equation_function.h"
#include "solver/methods/method_comparison.h"
#include "solver/solver.h"
#include "solver/texts/explanation_lines.h"

int main(int argc, char** argv) {
  using namespace rootscan;
  // Before any text is written, errors of the options included.
  UseUserLanguageForTexts();
  std::string mistake;
  const auto commandLine =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &mistake);
  if (!commandLine) {
    std::fprintf(stderr, "rootscan-cli: %s\nTry 'rootscan-cli --help' for more information.\n",
                 mistake.empty() ? "wrong usage" : mistake.c_str());
    return kUsageMistake;
  }
  if (commandLine->language)
    UseLanguageForTexts(*commandLine->language);
  if (commandLine->help) {
    std::fputs(UsageText().c_str(), stdout);
    return kDone;
  }
  if (commandLine->version) {
    std::printf("rootscan %s\n", ROOTSCAN_VERSION);
    return kDone;
  }

  // value_or would read the locale even when --separator was given: that costs a
  // millisecond or two, as much as a whole solve.
  const char separator =
      commandLine->separator ? *commandLine->separator : LocaleDecimalSeparator();
  if (commandLine->checkFile)
    return RunCheckCommand(*commandLine, separator);
  // A wrong equation is an error like a field that is no number, found before anything
  // is written.
  Equation equation = Equation::BuiltIn();
  if (commandLine->equation) {
    try {
      equation = Equation::Parse(*commandLine->equation, separator);
    } catch (const EquationTextError& e) {
      std::fprintf(stderr, "%s\n", ErrorBoxText(e).c_str());
      return kErrorShown;
    }
  }

  std::FILE* chart = nullptr;
  if (commandLine->chartFile) {
    chart = std::fopen(commandLine->chartFile->c_str(), "w");
    if (chart == nullptr) {
      std::fprintf(stderr, "rootscan-cli: cannot write %s: %s\n", commandLine->chartFile->c_str(),
                   std::strerror(errno));
      return kCannotWrite;
    }
  }

  const bool explain = commandLine->json || commandLine->explain || commandLine->compare;
  ConsoleView view(commandLine->fields, equation, chart, explain, commandLine->method);
  int status = kDone;
  std::string error;
  try {
    Solve(view, separator, equation);
    if (view.messageShown())
      status = kMessageShown;
  } catch (const std::exception& e) {
    error = ErrorBoxText(e);
    status = kErrorShown;
  }

  // Certifying the roots costs more than the solve: only an output that uses it pays.
  const SolveExplanation explanation = explain ? view.TakeLog().Explain() : SolveExplanation{};
  std::vector<std::vector<MethodReport>> methods;
  if (commandLine->json || commandLine->compare)
    // The methods' tables show no error bounds; only the JSON writes them.
    methods =
        CompareMethodsOnEveryRecord(EquationFunction(equation), explanation,
                                    commandLine->json ? StepBounds::kProven : StepBounds::kSkipped);
  if (commandLine->json) {
    SolveOutcome outcome{commandLine->fields, separator,    view.report(),
                         view.message(),      std::nullopt, equation.Text()};
    if (status == kErrorShown)
      outcome.error = error;
    std::printf("%s\n", JsonReport(outcome, explanation, methods).c_str());
  } else {
    for (const std::string& line : view.report())
      std::printf("%s\n", line.c_str());
  }
  if (commandLine->explain && !commandLine->json) {
    const std::vector<std::string> lines = ExplanationLines(explanation, separator);
    if (!lines.empty())
      std::printf("\n");
    for (const std::string& line : lines)
      std::printf("%s\n", line.c_str());
  }
  if (commandLine->compare && !commandLine->json) {
    const std::vector<std::string> lines = MethodTableLines(explanation, methods, separator);
    if (!lines.empty())
      std::printf("\n");
    for (const std::string& line : lines)
      std::printf("%s\n", line.c_str());
  }
  if (status == kErrorShown)
    std::fprintf(stderr, "%s\n", error.c_str());
  if (chart != nullptr && std::fclose(chart) != 0) {
    std::fprintf(stderr, "rootscan-cli: cannot write %s\n", commandLine->chartFile->c_str());
    return kCannotWrite;
  }
  return status;
}
