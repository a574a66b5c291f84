/*
 * Builds the JSON document of a solve: the report lines, the records with their verdicts, the
 * certified roots and the roots missed. JsonReport puts it together, and the helpers above it turn
 * records, method runs and lists of enclosures into JSON values. An absent value becomes null and
 * an empty list becomes [], so the keys stay the same; only "methods" is left out of a record that
 * has no runs. Keys come out in the order written here, which the ordered map of ExtendedJson
 * keeps.
 */
#include "cli/json_report.h"

#include <utility>

#include "cli/extended_json.h"
#include "solver/texts/verdict_texts.h"

namespace rootscan {

namespace {

// Both arms are made ExtendedJson because the conditional operator needs one common type. A zero
// held in the optional is a value and stays one.
template <class T>
ExtendedJson OrNull(const std::optional<T>& value) {
  return value ? ExtendedJson(*value) : ExtendedJson(nullptr);
}

const char* StopName(RefinementStop stop) {
  switch (stop) {
    case RefinementStop::kTolerance:
      return "tolerance";
    case RefinementStop::kCap:
      return "cap";
    case RefinementStop::kFault:
      return "fault";
  }
  // With no default case above, compilers can warn of an enumerator left out; only a value outside
  // the enumeration gets here.
  return "";
}

ExtendedJson Enclosures(const std::vector<Enclosure>& enclosures) {
  // Started as an array because a default ExtendedJson is null, and would be written so when there
  // are no enclosures.
  ExtendedJson list = ExtendedJson::array();
  for (const Enclosure& e : enclosures)
    list.push_back({{"low", e.low}, {"high", e.high}});
  return list;
}

// Each with its multiplicity, null where the Taylor coefficients did not settle it.
ExtendedJson CertifiedRoots(const std::vector<CertifiedRoot>& roots) {
  ExtendedJson list = ExtendedJson::array();
  for (const CertifiedRoot& r : roots) {
    list.push_back({{"low", r.low},
                    {"high", r.high},
                    {"multiplicity",
                     r.multiplicity > 0 ? ExtendedJson(r.multiplicity) : ExtendedJson(nullptr)}});
  }
  return list;
}

ExtendedJson Trace(const std::vector<TracePoint>& points) {
  ExtendedJson trace = ExtendedJson::array();
  for (const TracePoint& point : points)
    trace.push_back(ExtendedJson::array({point.x, point.fx}));
  return trace;
}

// The iteration table: the secants' x_(-1), x_0, then every step.
ExtendedJson Steps(const MethodReport& report) {
  const MethodRun& run = report.run;
  ExtendedJson steps = ExtendedJson::array();
  if (!run.start)
    return steps;
  // Errors are indexed by step number, with x_0 at 0, and a list that ends early gives null: with
  // 3 errors, rows 0 to 2 have one and row 3 has null.
  const auto measured = [&](const auto& list, std::size_t n) {
    return n < list.size() ? OrNull(std::optional<Extended>(list[n])) : ExtendedJson(nullptr);
  };
  // The entries are optional themselves, so null means either that the list is too short or that
  // this row has no bound.
  const auto bound = [&](std::size_t n) {
    return n < report.bounds.size() ? OrNull(report.bounds[n]) : ExtendedJson(nullptr);
  };
  // Row -1 has no place in the indexed lists, so its error and bound come from fields of their
  // own.
  if (const auto& before = run.beforeStart) {
    steps.push_back({{"n", -1},
                     {"x", before->x},
                     {"fx", before->fx},
                     {"dx", nullptr},
                     {"error", OrNull(report.errorBeforeStart)},
                     {"bound", OrNull(report.boundBeforeStart)}});
  }
  steps.push_back({{"n", 0},
                   {"x", run.start->x},
                   {"fx", run.start->fx},
                   {"dx", nullptr},
                   {"error", measured(report.errors, 0)},
                   {"bound", bound(0)}});
  for (const MethodStep& step : run.steps) {
    // The step's own number is the index, since place 0 belongs to the start; counting from the
    // first of `run.steps` would give that step the start's error.
    const auto n = static_cast<std::size_t>(step.n);
    steps.push_back({{"n", step.n},
                     {"x", step.x},
                     {"fx", OrNull(step.fx)},
                     {"dx", step.step},
                     {"error", measured(report.errors, n)},
                     {"bound", bound(n)}});
  }
  return steps;
}

ExtendedJson Methods(const std::vector<MethodReport>& reports) {
  ExtendedJson list = ExtendedJson::array();
  for (const MethodReport& report : reports) {
    const MethodRun& run = report.run;
    const MethodConditions& conditions = report.conditions;
    // The textbook order depends on the root's multiplicity as well as on the method: Newton's
    // method is quadratic at a simple root but linear at a multiple one.
    const std::optional<double> textbook = TextbookOrderAt(run.method, report.multiplicity);
    // `conditions.condition` is dereferenced only for a failed verdict, so whatever sets kFailed
    // must also set the condition.
    list.push_back({
        {"id", MethodKey(run.method)},
        {"value", OrNull(run.value)},
        {"iterations", run.iterations},
        {"evaluations", run.evaluations},
        {"derivative_evaluations", run.derivativeEvaluations},
        {"stopped", StopName(run.stopped)},
        {"verdict", VerdictName(report.verdict.verdict)},
        {"distance", OrNull(report.verdict.distance)},
        {"order", OrNull(report.order)},
        {"textbook_order",
         textbook ? ExtendedJson(static_cast<Extended>(*textbook)) : ExtendedJson(nullptr)},
        {"rate", OrNull(report.rate)},
        {"conditions", ConditionsVerdictKey(conditions.verdict)},
        {"failed_condition", conditions.verdict == ConditionsVerdict::kFailed
                                 ? ExtendedJson(ConditionKey(*conditions.condition))
                                 : ExtendedJson(nullptr)},
        {"m1", OrNull(conditions.m1)},
        {"M1", OrNull(conditions.M1)},
        {"M2", OrNull(conditions.M2)},
        {"q", OrNull(run.q)},
        {"a_priori_steps", OrNull(conditions.aPrioriSteps)},
        {"trace", Trace(run.trace)},
        {"steps", Steps(report)},
    });
  }
  return list;
}

ExtendedJson Record(const RefinementRecord& record, const RecordVerdict& verdict,
                    const std::vector<MethodReport>* methods) {
  ExtendedJson result = {
      {"index", record.index},
      {"line", record.line.empty() ? ExtendedJson(nullptr) : ExtendedJson(record.line)},
      {"bracket", ExtendedJson::array({record.scanPoint, record.nextScanPoint})},
      {"value", OrNull(record.run.value)},
      {"residual", OrNull(record.run.residual)},
      {"iterations", record.run.iterations},
      {"stopped", StopName(record.run.stopped)},
      {"verdict", VerdictName(verdict.verdict)},
      {"nearest_root", OrNull(verdict.nearestRoot)},
      {"distance", OrNull(verdict.distance)},
      {"duplicate_of", OrNull(verdict.duplicateOf)},
      {"trace", Trace(record.run.trace)},
  };
  if (methods != nullptr)
    result["methods"] = Methods(*methods);
  return result;
}

}  // namespace

std::string JsonReport(const SolveOutcome& outcome, const SolveExplanation& explanation,
                       const std::vector<std::vector<MethodReport>>& methods) {
  ExtendedJson roots = ExtendedJson::array();
  // `verdicts.records` must have an entry for every record, as it is read without a test.
  // `methods` may be shorter or empty: a record past its end gets a null pointer.
  for (std::size_t n = 0; n < explanation.records.size(); ++n)
    roots.push_back(Record(explanation.records[n], explanation.verdicts.records[n],
                           n < methods.size() ? &methods[n] : nullptr));
  ExtendedJson missed = ExtendedJson::array();
  for (const MissedRoot& m : explanation.verdicts.missed)
    missed.push_back({{"root", m.root}, {"reason", MissReasonName(m.reason)}});

  // Written without indents, the document is a single line, and its non-ASCII text is not escaped.
  // JSON has no form for infinity or NaN, so the library writes such a number as null.
  const ExtendedJson document = {
      {"equation", outcome.equation},
      {"fields", outcome.fields},
      {"separator", std::string(1, outcome.separator)},
      {"lines", outcome.lines},
      {"message", OrNull(outcome.message)},
      {"error", OrNull(outcome.error)},
      {"roots", std::move(roots)},  // moved, not copied: most of the document
      {"certified_roots", CertifiedRoots(explanation.certification.roots)},
      {"existence", Enclosures(explanation.certification.existence)},
      {"undecided", Enclosures(explanation.certification.undecided)},
      {"missed_roots", std::move(missed)},
  };
  // Field texts are bytes as given; a byte that is not UTF-8 becomes U+FFFD, not an error.
  return document.dump(-1, ' ', false, ExtendedJson::error_handler_t::replace);
}

}  // namespace rootscan
