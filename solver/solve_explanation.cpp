// Explaining a solve: certify the part of [A, B] that the scan covered, then judge.
#include "solver/solve_explanation.h"

#include <algorithm>

namespace rootscan {

void RefinementLog::Clear() {
  records_.clear();
  coverage_.reset();
  cancelled_.reset();
}

SolveExplanation RefinementLog::Explain(const CertificationLimits& limits) const {
  return Explain(Equation::BuiltIn(), limits);
}

SolveExplanation RefinementLog::Explain(const Equation& equation,
                                        const CertificationLimits& limits) const {
  SolveExplanation explanation;
  explanation.records = records_;
  explanation.coverage = coverage_;
  explanation.cancelled = cancelled_;
  if (!coverage_)
    return explanation;
  // A refinement that faulted had found its sign change: its bracket was covered too.
  Extended upTo = coverage_->reached;
  for (const RefinementRecord& record : records_)
    upTo = std::max(upTo, record.nextScanPoint);
  upTo = std::clamp(upTo, coverage_->start, coverage_->end);
  explanation.certifiedUpTo = upTo;
  explanation.certification = CertifyRoots(equation, coverage_->start, upTo, limits);
  explanation.verdicts =
      JudgeRecords(records_, *coverage_, upTo, explanation.certification, &equation);
  return explanation;
}

}  // namespace rootscan
