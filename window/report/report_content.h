// A lab report of one solve, as content: its parts in order, each only when it has
// something to say. The title with the equation, the date and the version; the inputs as
// typed; the chart; the report lines with their verdicts; the certified roots in the
// explanation's words; every method on every sign change; the iterations of the report
// lines' method; a generated conclusion. Its own words are the window's (Qt's catalogue, in
// the reader's language), the solver's texts the solver's; report_document.h lays it out with
// Qt, and the tests read it without a window.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"
#include "solver/solve_explanation.h"
#include "solver/solve_tables.h"

namespace rootscan {

struct ReportBlock {
  enum class Kind {
    kParagraph,    // text
    kReportLines,  // lines, as the report box shows them
    // table, under the caption `text` if any; caption and header are repeated on every page
    // the table runs onto
    kTable,
    kChart,  // the chart as it is on screen
  };
  // In a shortened table, the row that stands for the rows left out, spanning the table:
  // it comes before table.rows[before].
  struct Gap {
    std::size_t before = 0;
    std::string text;
  };
  Kind kind = Kind::kParagraph;
  std::string text;
  std::vector<std::string> lines;
  TextTable table;
  std::optional<Gap> gap;
};

struct ReportSection {
  std::string heading;  // none for the part under the title
  std::vector<ReportBlock> blocks;
};

struct ReportContent {
  std::string title;
  std::vector<ReportSection> sections;
};

// The latest solve as its front end saw it.
struct SolveForReport {
  std::string equation;               // as the window prints it
  std::string date;                   // when the report is made
  std::string version;                // the program's
  std::array<std::string, 5> fields;  // start, end, search step, tolerance, table step, as typed
  char separator = ',';
  std::vector<std::string> lines;  // the report lines the solve gave
  // How the solve ended when it did not end by itself: the error box's text, a cancellation.
  std::vector<std::string> notes;
  SolveExplanation explanation;
  // Per record, in kAllMethods order: of the first SignChangesShownInFull records at least.
  std::vector<std::vector<MethodReport>> methods;
  MethodId method = MethodId::kSecant;  // the method of the report lines
};

// A dense solve gives thousands of lines: the report shows every method and the iterations
// on the first sign changes only, and says how many it leaves out.
inline constexpr std::size_t kSignChangesInFull = 20;
// An iteration table longer than this shows its first and last kIterationRowsAtEachEnd rows,
// with the count of those between.
inline constexpr std::size_t kIterationRowsInFull = 25;
inline constexpr std::size_t kIterationRowsAtEachEnd = 10;

// How many of the solve's records the report shows every method and the iterations of.
std::size_t SignChangesShownInFull(const SolveExplanation& explanation);

ReportContent LabReportContent(const SolveForReport& solve);

// The conclusion's paragraphs: the roots proven, the lines that stand for them, the methods
// that needed the fewest evaluations on each sign change, and the lines that did not reach
// the root of their own sign change.
std::vector<std::string> ConclusionParagraphs(const SolveForReport& solve);

}  // namespace rootscan
