/*
 * Checks a student's iteration table against a method's own steps and prints the result as lines
 * or as one JSON document. Equation, file, tolerance and table are read in that order, and the
 * first that fails ends the run with its message on standard error, before anything is written to
 * standard output.
 */
#include "cli/check_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/table_check_output.h"
#include "solver/check/check_tolerance.h"
#include "solver/check/table_check.h"
#include "solver/texts/check_texts.h"

namespace rootscan {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file is no failure: inserting nothing sets failbit on `text`, not badbit on `in`, so
  // an empty string is returned.
  if (in.bad())
    return std::nullopt;
  return text.str();
}

}  // namespace

int RunCheckCommand(const CommandLine& commandLine, char separator) {
  Equation equation = Equation::BuiltIn();
  if (commandLine.equation) {
    try {
      equation = Equation::Parse(*commandLine.equation, separator);
    } catch (const EquationTextError& e) {
      std::fprintf(stderr, "%s\n", ErrorBoxText(e).c_str());
      return kErrorShown;
    }
  }
  // Opening a stream need not set errno, so a value left by an earlier call would name a false
  // cause; EIO stands in when it stays 0.
  errno = 0;
  // `checkFile` has to be set here; main calls this function only when it is.
  const std::optional<std::string> text = ReadFile(*commandLine.checkFile);
  if (!text) {
    std::fprintf(stderr, "rootscan-cli: cannot read %s: %s\n", commandLine.checkFile->c_str(),
                 std::strerror(errno != 0 ? errno : EIO));
    return kErrorShown;
  }
  const std::optional<Extended> read = ReadCheckTolerance(commandLine.checkTolerance, separator);
  if (!read) {
    std::fprintf(stderr, "%s\n", CheckToleranceMistakeText(commandLine.checkTolerance).c_str());
    return kMessageShown;
  }
  const Extended tolerance = *read;
  const auto table = ReadStudentTable(*text, commandLine.method, separator);
  if (const auto* mistake = std::get_if<TableReadingMistake>(&table)) {
    std::fprintf(stderr, "%s\n", CheckReadingMistakeLine(*mistake).c_str());
    return kMessageShown;
  }
  const TableCheck check = CheckStudentTable(equation, commandLine.method,
                                             std::get<StudentTable>(table), tolerance, separator);
  if (commandLine.json) {
    std::printf("%s\n", TableCheckJson(check).c_str());
  } else {
    for (const std::string& line : CheckLines(check, tolerance, separator))
      std::printf("%s\n", line.c_str());
  }
  return kDone;
}

}  // namespace rootscan
