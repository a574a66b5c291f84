// What each reported line is worth, judged against the certified roots: the first verdict
// that applies, with tau = max(tolerance, 1e-7):
//   pole           the bracket holds the pole (X < 0 < X'); for a typed f, a pole that the
//                  certification pinned inside the bracket, with no certified root there
//   fault          the refinement ended in an arithmetic fault
//   not_converged  it stopped at the 500-iteration cap
//   outside        the value lies outside [A, B]
//   root           a certified root within tau of the value lies inside the bracket
//   other_root     a certified root lies within tau of the value, outside the bracket
//   undecided      no certified root within tau, but a region the proof left undecided,
//                  or a part the scan did not reach, does lie within tau: nothing can be said
//   no_root        no certified root within tau: the iteration stalled
// A certified root that no root or other_root line found is a missed root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/refinement_record.h"
#include "solver/root_certification.h"

namespace rootscan {

enum class Verdict {
  kPole,
  kFault,
  kNotConverged,
  kOutside,
  kRoot,
  kOtherRoot,
  kUndecided,
  kNoRoot
};

struct RecordVerdict {
  Verdict verdict = Verdict::kNoRoot;
  // The root the line stands for (root, other_root), else the nearest one; an index into
  // Certification::roots. Missing when there is no certified root or no value.
  std::optional<std::size_t> nearestRoot;
  std::optional<Extended> distance;  // |value - midpoint of that root's enclosure|
  // For root and other_root: the report number of the first earlier such line that
  // stands for the same root.
  std::optional<std::int32_t> duplicateOf;
};

enum class MissReason {
  kWentElsewhere,      // inside some line's bracket, whose iteration went to another value
  kBetweenScanPoints,  // between two scan points of one sign: two roots within one step
};

struct MissedRoot {
  std::size_t root;  // index into Certification::roots
  MissReason reason;
};

struct Verdicts {
  std::vector<RecordVerdict> records;  // one per record, in order
  std::vector<MissedRoot> missed;      // ascending
};

// The least distance from a line's value to a certified root that counts as hitting it.
Extended VerdictTolerance(Extended tolerance);

Verdicts JudgeRecords(const std::vector<RefinementRecord>& records, const ScanCoverage& coverage,
                      Extended certifiedUpTo, const Certification& certification);

const char* VerdictName(Verdict verdict);       // "root", "no_root", ...
const char* MissReasonName(MissReason reason);  // "went_elsewhere", ...

}  // namespace rootscan
