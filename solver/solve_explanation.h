// Everything that explains one solve: the refinement records, how far the scan got, the
// certified roots of the part it covered, and the verdicts that tie them together. A view
// keeps a RefinementLog and forwards the solve action's records to it; the window and the
// command line both explain from it.
#pragma once

#include <optional>
#include <vector>

#include "solver/refinement_record.h"
#include "solver/root_certification.h"
#include "solver/verdicts.h"

namespace rootscan {

struct SolveExplanation {
  std::vector<RefinementRecord> records;
  std::optional<ScanCoverage> coverage;  // missing when the solve ended before its scan
  // The certification covers [A, certifiedUpTo]: B, or where an early end left the scan.
  Extended certifiedUpTo = 0;
  Certification certification;
  Verdicts verdicts;
};

class RefinementLog {
 public:
  void Clear();
  void Keep(const RefinementRecord& record) { records_.push_back(record); }
  void ScanEnded(const ScanCoverage& coverage) { coverage_ = coverage; }

  const std::vector<RefinementRecord>& records() const { return records_; }
  SolveExplanation Explain(const CertificationLimits& limits = {}) const;
  // The same for the equation that was solved.
  SolveExplanation Explain(const Equation& equation, const CertificationLimits& limits = {}) const;

 private:
  std::vector<RefinementRecord> records_;
  std::optional<ScanCoverage> coverage_;
};

}  // namespace rootscan
