// Everything that explains one solve: the equation solved, the refinement records, how far
// the scan got, the certified roots of the part it covered, and the verdicts that tie them
// together. A view keeps a RefinementLog, begun with the equation the solve is given, and
// forwards the solve action's records to it; the window and the command line both explain
// from it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "solver/certification/root_certification.h"
#include "solver/refinement_record.h"
#include "solver/verdicts.h"

namespace rootscan {

// A solve the user cancelled. How far its scan got is the explanation's coverage, missing
// when it was cancelled while the table was drawn.
struct Cancellation {
  Extended lastTablePoint = 0;  // x of the last table point drawn
  // Cancelled once the scan had ended, while its roots were proven: the report lines are
  // all there, but the proof stopped short (Certification::stopped).
  bool whileProving = false;
};

struct SolveExplanation {
  std::optional<Equation> equation;  // the one solved; missing when none was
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
  // A solve of `equation` starts: what the log held of an earlier one goes.
  void Begin(const Equation& equation);
  void Keep(RefinementRecord&& record) { records_.push_back(std::move(record)); }
  void ScanEnded(const ScanCoverage& coverage) { coverage_ = coverage; }
  // The view ended the solve at the user's wish, after drawing the table up to x.
  void Cancelled(Extended lastTablePoint) { cancelled_ = Cancellation{lastTablePoint}; }

  const std::vector<RefinementRecord>& records() const { return records_; }
  // Certifies the roots of the equation the log was begun with, as far as the scan got, and
  // judges the records by them. Throws std::logic_error when records came in before Begin.
  // A certification that the limits' keepGoing stopped makes the explanation cancelled.
  SolveExplanation Explain(const CertificationLimits& limits = {}) const&;
  // The same, taking the records instead of copying them (their steps may run to hundreds
  // of megabytes); the log keeps no records afterwards.
  SolveExplanation Explain(const CertificationLimits& limits = {}) &&;

 private:
  SolveExplanation Explained(std::vector<RefinementRecord> records,
                             const CertificationLimits& limits) const;

  std::optional<Equation> equation_;
  std::vector<RefinementRecord> records_;
  std::optional<ScanCoverage> coverage_;
  std::optional<Cancellation> cancelled_;
};

}  // namespace rootscan
