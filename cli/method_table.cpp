// The comparison tables: a heading with the sign change, a header row, one row per method.
// Numbers use the decimal separator of the report; "-" stands for a value that is missing
// (a fault before the first point, no certified root, too few steps for an order). The
// order reads "observed (textbook)"; the rate C is given for the linear methods only.
#include "cli/method_table.h"

#include <cstdio>

#include "solver/texts/method_texts.h"
#include "solver/texts/number_texts.h"
#include "solver/texts/verdict_texts.h"

namespace rootscan {

namespace {

struct Cells {
  std::string id, iterations, evaluations, value, distance, verdict, conditions, order, rate;
};

std::string Row(const Cells& c) {
  char text[320];
  std::snprintf(text, sizeof text, "%-15s %11s %12s  %-20s %-9s %-14s %-19s %-13s %s", c.id.c_str(),
                c.iterations.c_str(), c.evaluations.c_str(), c.value.c_str(), c.distance.c_str(),
                c.verdict.c_str(), c.conditions.c_str(), c.order.c_str(), c.rate.c_str());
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
    lines.push_back(Row({"method", "iterations", "evaluations", "value", "distance", "verdict",
                         "conditions", "order", "rate"}));
    for (const MethodReport& report : methods[n]) {
      const MethodRun& run = report.run;
      lines.push_back(Row({
          MethodKey(run.method),
          std::to_string(run.iterations),
          EvaluationsText(run),
          run.value ? MethodValueText(*run.value, separator) : "-",
          report.verdict.distance ? ShortNumberText(*report.verdict.distance, separator) : "-",
          VerdictName(report.verdict.verdict),
          ConditionsKeyText(report.conditions),
          OrderText(report, separator, "-"),
          RateText(report, separator, "-"),
      }));
    }
  }
  return lines;
}

}  // namespace rootscan
