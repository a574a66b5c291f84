/*
 * Lays out an explained solve and the reports of method runs as tables of finished strings, with
 * no solving or judging of its own. One table has a row per refined sign change, one a row per
 * method, and one follows a single run iteration by iteration. Numbers are formatted with the
 * caller's decimal separator, and an absent optional value becomes a dash. Cells are matched to
 * headings by position alone, so a column must be added or moved in both places.
 */
#include "solver/solve_tables.h"

#include <cstdio>

#include "regional/translation.h"

#include "solver/texts/bracket_text.h"
#include "solver/texts/method_texts.h"
#include "solver/texts/verdict_texts.h"

namespace rootscan {

namespace {

// Stands for "no value", which a reader must be able to tell from a computed 0.
const std::string kMissing = "—";

}  // namespace

// Five evaluations of f and four of its derivative give "5/4"; without derivative evaluations the
// text is just "5".
std::string EvaluationsText(const MethodRun& run) {
  std::string text = std::to_string(run.evaluations);
  if (run.derivativeEvaluations > 0)
    text += "/" + std::to_string(run.derivativeEvaluations);
  return text;
}

// The semicolon keeps the two ends apart when the decimal separator is a comma, as in [1,5; 2].
std::string SignChangeHeading(const RefinementRecord& record, char separator) {
  const auto [left, right] = BracketTexts(record.scanPoint, record.nextScanPoint, separator);
  return Filled(Translated("Смена знака %1: [%2; %3]"),
                {std::to_string(record.index), left, right});
}

TextTable LinesTable(const SolveExplanation& e, char separator) {
  TextTable table{
      {Translated("№"), Translated("Значение"), Translated("Смена знака"), Translated("Итераций"),
       Translated("f(значение)"), Translated("До корня"), Translated("Вердикт")},
      {}};
  // Records and verdicts are paired by position. An explanation without coverage has records but
  // no verdicts, so the second bound leaves the table with headings only.
  for (std::size_t n = 0; n < e.records.size() && n < e.verdicts.records.size(); ++n) {
    const RefinementRecord& r = e.records[n];
    const RecordVerdict& v = e.verdicts.records[n];
    const auto [left, right] = BracketTexts(r.scanPoint, r.nextScanPoint, separator);
    std::string verdict = VerdictLabel(v.verdict);
    // The number is printed as it stands, with no shift from a zero-based index.
    if (v.duplicateOf)
      verdict =
          Filled(Translated("%1 (повтор строки %2)"), {verdict, std::to_string(*v.duplicateOf)});
    // The value goes through ReportNumberText, the formatter of the solve's report lines, while
    // residual and distance use the short form.
    table.rows.push_back({std::to_string(r.index),
                          r.run.value ? ReportNumberText(*r.run.value, separator) : kMissing,
                          "[" + left + "; " + right + "]", std::to_string(r.run.iterations),
                          r.run.residual ? ShortNumberText(*r.run.residual, separator) : kMissing,
                          v.distance ? ShortNumberText(*v.distance, separator) : kMissing,
                          verdict});
  }
  return table;
}

// The undecided case leaves the switch and shares the question mark with any value outside the
// enumeration.
const char* ConditionsMark(ConditionsVerdict verdict) {
  switch (verdict) {
    case ConditionsVerdict::kProven:
      return "✓";
    case ConditionsVerdict::kFailed:
      return "✗";
    case ConditionsVerdict::kUndecided:
      break;
  }
  return "?";
}

TextTable MethodsTable(const std::vector<MethodReport>& reports, char separator) {
  TextTable table{{Translated("Метод"), Translated("Итераций"), Translated("Вычислений"),
                   Translated("Значение"), Translated("До корня"), Translated("Вердикт"),
                   Translated("Условия"), Translated("Порядок"), "C"},
                  {}};
  // A run without a value still gets its row, so the rows match the reports in number and order.
  for (const MethodReport& r : reports) {
    table.rows.push_back(
        {MethodName(r.run.method), std::to_string(r.run.iterations), EvaluationsText(r.run),
         r.run.value ? MethodValueText(*r.run.value, separator) : kMissing,
         r.verdict.distance ? ShortNumberText(*r.verdict.distance, separator) : kMissing,
         VerdictLabel(r.verdict.verdict), ConditionsMark(r.conditions.verdict),
         OrderText(r, separator, kMissing), RateText(r, separator, kMissing)});
  }
  return table;
}

TextTable IterationTable(const MethodReport& report, char separator) {
  TextTable table{
      {"n", "xₙ", "f(xₙ)", "|xₙ − xₙ₋₁|", Translated("Погрешность"), Translated("Оценка")}, {}};
  const MethodRun& run = report.run;
  // A run without a starting point gives headings only; past this check run.start can be
  // dereferenced.
  if (!run.start)
    return table;
  // Entry 0 belongs to the starting point and entry n to iteration n; a list that ends early gives
  // dashes.
  const auto error = [&](std::size_t n) {
    return n < report.errors.size() ? ShortNumberText(report.errors[n], separator) : kMissing;
  };
  // Unlike an error, a bound can also be absent inside the list, so both the index and the entry
  // are checked.
  const auto bound = [&](std::size_t n) {
    return n < report.bounds.size() && report.bounds[n]
               ? ShortNumberText(*report.bounds[n], separator)
               : kMissing;
  };
  // The secants start from two points: both rows, so that x_1 can be recomputed.
  if (const auto& before = run.beforeStart) {
    // Row -1 has no index in errors or bounds, so its two values come from fields of their own.
    table.rows.push_back(
        {"-1", MethodValueText(before->x, separator), ShortNumberText(before->fx, separator),
         kMissing,
         report.errorBeforeStart ? ShortNumberText(*report.errorBeforeStart, separator) : kMissing,
         report.boundBeforeStart ? ShortNumberText(*report.boundBeforeStart, separator)
                                 : kMissing});
  }
  table.rows.push_back({"0", MethodValueText(run.start->x, separator),
                        ShortNumberText(run.start->fx, separator), kMissing, error(0), bound(0)});
  for (const MethodStep& step : run.steps) {
    // The lookup goes by the step's own number, not its position in run.steps: step 3 reads
    // errors[3].
    const auto n = static_cast<std::size_t>(step.n);
    // A step may carry no f value; its point and step length are still shown.
    table.rows.push_back({std::to_string(step.n), MethodValueText(step.x, separator),
                          step.fx ? ShortNumberText(*step.fx, separator) : kMissing,
                          ShortNumberText(step.step, separator), error(n), bound(n)});
  }
  return table;
}

}  // namespace rootscan
