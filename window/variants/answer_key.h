// The teacher's answer key: one row per variant whose report was written, with its name,
// equation and method, its report lines as the report box shows them, its certified roots,
// and for each line the iterations of its method and the last iterate. The same cells make
// the table of answers.pdf and the rows of answers.csv. Plain C++, read without Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/solve_tables.h"
#include "window/report/report_content.h"

namespace rootscan {

struct VariantAnswer {
  struct RunEnd {
    int iterations = 0;
    std::optional<Extended> value;  // missing when a fault came before the first new point
  };
  std::string name;
  std::string equation;  // as the window prints it
  MethodId method = MethodId::kSecant;
  std::vector<std::string> lines;
  std::vector<CertifiedRoot> roots;
  std::vector<RunEnd> runs;  // one per refinement, in report order
};

// What the report of the variant named `name` holds, taken from it.
VariantAnswer AnswerOfReport(const std::string& name, const SolveForReport& solve);

// Its cells: name, equation, method, the lines, the roots, the iterations and the last
// iterates, the values of one cell a line each, numbers with `separator`.
std::vector<std::string> AnswerCells(const VariantAnswer& answer, char separator);

// What answers.pdf says of the run above its table.
struct AnswerKeyRun {
  std::string listFile;         // the list of variants, as named on the command line
  int variants = 0;             // lines of the list that hold a variant or should
  std::vector<int> notWritten;  // the list's line numbers whose report was not written
  std::string date;
  std::string version;
};

ReportContent AnswerKeyContent(const std::vector<VariantAnswer>& answers, const AnswerKeyRun& run,
                               char separator);

// RFC 4180, as the chart's points are written: a header row, fields separated by commas
// and quoted where they hold a comma, a quote or a line break, records ended by CR LF; "."
// as the decimal point. The report lines stay as the report box shows them.
std::string AnswerKeyCsv(const std::vector<VariantAnswer>& answers);

}  // namespace rootscan
