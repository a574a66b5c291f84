// Explaining a solve: certify the part of [A, B] that the scan covered, then judge.
#include "solver/solve_explanation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace rootscan {

// Coverage and cancellation go too, or a solve that ends before its scan would be explained with
// the previous one's.
void RefinementLog::Begin(const Equation& equation) {
  equation_ = equation;
  records_.clear();
  coverage_.reset();
  cancelled_.reset();
}

SolveExplanation RefinementLog::Explain(const CertificationLimits& limits) const& {
  return Explained(records_, limits);
}

// Only the records move out; equation, coverage and cancellation stay until the next Begin.
SolveExplanation RefinementLog::Explain(const CertificationLimits& limits) && {
  return Explained(std::move(records_), limits);
}

SolveExplanation RefinementLog::Explained(std::vector<RefinementRecord> records,
                                          const CertificationLimits& limits) const {
  // Must come before equation_ is dereferenced below; a log holding only a cancellation, or
  // nothing, passes.
  if (!equation_ && (!records.empty() || coverage_))
    throw std::logic_error("refinement records without the equation they refine");
  SolveExplanation explanation;
  explanation.equation = equation_;
  explanation.records = std::move(records);
  explanation.coverage = coverage_;
  explanation.cancelled = cancelled_;
  if (!coverage_)
    return explanation;
  const Equation& equation = *equation_;
  // A refinement that faulted had found its sign change: its bracket was covered too.
  Extended upTo = coverage_->reached;
  // With scan points 1 and 1.5, a fault while refining leaves reached at 1, and the record's
  // nextScanPoint raises upTo to 1.5.
  for (const RefinementRecord& record : explanation.records)
    upTo = std::max(upTo, record.nextScanPoint);
  // The last scan point may lie past B: with B = 2, a bracket [1.8, 2.1] is certified only up to
  // 2.
  upTo = std::clamp(upTo, coverage_->start, coverage_->end);
  explanation.certifiedUpTo = upTo;
  explanation.certification = CertifyRoots(equation, coverage_->start, upTo, limits);
  // A cancellation already logged is kept, with its last table point.
  if (explanation.certification.stopped && !explanation.cancelled)
    explanation.cancelled = Cancellation{0, true};
  explanation.verdicts =
      JudgeRecords(explanation.records, *coverage_, upTo, explanation.certification, &equation);
  return explanation;
}

}  // namespace rootscan
