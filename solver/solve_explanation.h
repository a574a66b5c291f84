// Everything that explains one solve: the refinement records, how far the scan got, the
// certified roots of the part it covered, and the verdicts that tie them together. A view
// keeps a RefinementLog and forwards the solve action's records to it; the window and the
// command line both explain from it.
#pragma once

#include <optional>
#include <vector>

#include "solver/refinement_record.h"
#include "solver/certification/root_certification.h"
#include "solver/verdicts.h"

namespace rootscan {

// A solve the user cancelled. How far its scan got is the explanation's coverage, missing
// when it was cancelled while the table was drawn.
struct Cancellation {
  Extended lastTablePoint = 0;  // x of the last table point drawn
};

struct SolveExplanation {
  std::vector<RefinementRecord> records;
  std::optional<ScanCoverage> coverage;  // missing when the solve ended before its scan
  // The certification covers [A, certifiedUpTo]: B, or where an early end left the scan.
  Extended certifiedUpTo = 0;
  Certification certification;
  Verdicts verdicts;
  std::optional<Cancellation> cancelled;
};

class RefinementLog {
 public:
  void Clear();
  void Keep(const RefinementRecord& record) { records_.push_back(record); }
  void ScanEnded(const ScanCoverage& coverage) { coverage_ = coverage; }
  // The view ended the solve at the user's wish, after drawing the table up to x.
  void Cancelled(Extended lastTablePoint) { cancelled_ = Cancellation{lastTablePoint}; }

  const std::vector<RefinementRecord>& records() const { return records_; }
  SolveExplanation Explain(const CertificationLimits& limits = {}) const;
  // The same for the equation that was solved.
  SolveExplanation Explain(const Equation& equation, const CertificationLimits& limits = {}) const;

 private:
  std::vector<RefinementRecord> records_;
  std::optional<ScanCoverage> coverage_;
  std::optional<Cancellation> cancelled_;
};

}  // namespace rootscan
