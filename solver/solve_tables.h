// The tables of a solve as a person reads them, for every front end that shows them
// («Подробности» in the window, the lab report): the report lines with their verdicts, every
// method on one sign change, and one method's iterations. Each cell is UTF-8 text with the
// report's decimal separator; "—" stands for a value that is missing (a fault before the
// first point, no certified root, too few steps for an order). A new column is one header
// and one cell here, and every front end shows it.
#pragma once

#include <string>
#include <vector>

#include "solver/methods/method_comparison.h"
#include "solver/solve_explanation.h"
#include "solver/texts/certification_texts.h"
#include "solver/texts/number_texts.h"

namespace rootscan {

struct TextTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // each as wide as the header
};

// "6" evaluations of f, or "4/4" of f and of f' for the methods that use f'.
std::string EvaluationsText(const MethodRun& run);

// "Смена знака 1: [4,5900000; 4,6000000]": the heading of a record's sign change.
std::string SignChangeHeading(const RefinementRecord& record, char separator);

// One row per record: №, value, sign change, iterations, f(value), distance to the root,
// verdict (with the line it repeats).
TextTable LinesTable(const SolveExplanation& explanation, char separator);
inline constexpr std::size_t kLinesVerdictColumn = 6;

// ✓ proven, ✗ failed, ? undecided: whether a method's convergence conditions hold.
const char* ConditionsMark(ConditionsVerdict verdict);

// One row per method on a sign change: name, iterations, evaluations, value, distance to the
// certified root, verdict, conditions, order observed (textbook), rate C of a linear method.
TextTable MethodsTable(const std::vector<MethodReport>& reports, char separator);
inline constexpr std::size_t kMethodsVerdictColumn = 5;
inline constexpr std::size_t kMethodsConditionsColumn = 6;

// For the secants, row -1 is x_(-1), their other starting point. Row 0 is x_0, the point the
// first step moves from, then one row per step: n, x_n, f(x_n),
// |x_n - x_(n-1)|, error against the certified root, its proven bound. No rows when the run
// has no x_0.
TextTable IterationTable(const MethodReport& report, char separator);

}  // namespace rootscan
