// The comparison tables: a heading with the sign change, a header row, one row per method.
// Numbers use the decimal separator of the report; "-" stands for a value that is missing
// (a fault before the first point, no certified root, too few steps for an order).
#include "cli/method_table.h"

#include <cstdio>

namespace rootscan {

namespace {

std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == '.')
      c = separator;
  }
  return text;
}

std::string Printed(const char* format, Extended x, char separator) {
  char text[48];
  std::snprintf(text, sizeof text, format, x);
  return WithSeparator(text, separator);
}

std::string Row(const std::string& id, const std::string& iterations,
                const std::string& evaluations, const std::string& value,
                const std::string& distance, const std::string& verdict, const std::string& order) {
  char text[256];
  std::snprintf(text, sizeof text, "%-15s %11s %12s  %-20s %-9s %-14s %s", id.c_str(),
                iterations.c_str(), evaluations.c_str(), value.c_str(), distance.c_str(),
                verdict.c_str(), order.c_str());
  std::string row = text;
  while (!row.empty() && row.back() == ' ')
    row.pop_back();
  return row;
}

}  // namespace

std::vector<std::string> MethodTableLines(const SolveExplanation& explanation,
                                          const std::vector<std::vector<MethodReport>>& methods,
                                          char separator) {
  std::vector<std::string> lines;
  for (std::size_t n = 0; n < explanation.records.size() && n < methods.size(); ++n) {
    const RefinementRecord& record = explanation.records[n];
    if (!lines.empty())
      lines.emplace_back();
    lines.push_back(SignChangeHeading(record, separator));
    lines.push_back(
        Row("method", "iterations", "evaluations", "value", "distance", "verdict", "order"));
    for (const MethodReport& report : methods[n]) {
      const MethodRun& run = report.run;
      lines.push_back(
          Row(MethodKey(run.method), std::to_string(run.iterations), EvaluationsText(run),
              run.value ? NumberToFixedText(*run.value, 15, 12, separator) : "-",
              report.verdict.distance ? Printed("%.2Le", *report.verdict.distance, separator) : "-",
              VerdictName(report.verdict.verdict),
              report.order ? Printed("%.2Lf", *report.order, separator) : "-"));
    }
  }
  return lines;
}

}  // namespace rootscan
