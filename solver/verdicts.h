// What each reported line is worth, judged against the certified roots: the first verdict
// that applies, with tau = max(tolerance, 1e-7):
//   pole           the bracket holds the pole (X < 0 < X'); for a typed f, a pole that the
//                  certification pinned inside the bracket, with no certified root there
//   fault          the refinement ended in an arithmetic fault
//   not_converged  it stopped at the 500-iteration cap
//   outside        the value lies outside [A, B]
//   root           a certified root within tau of the value lies inside the bracket
//   other_root     a certified root lies within tau of the value, outside the bracket
//   undecided      no certified root within tau, but a region the proof left undecided, an
//                  existence enclosure (a root, but perhaps not a lone one), or a part the
//                  scan did not reach, does lie within tau: nothing can be said
//   no_root        no certified root within tau: the iteration stalled
// A certified root that no root or other_root line found is a missed root, for the first
// reason that applies:
//   went_elsewhere       it lies inside some line's bracket
//   no_sign_change       its multiplicity is even: f touches 0 there without changing sign
//   at_scan_point        f is 0 at a scan point next to it (the root itself, or a point
//                        so near that f rounds to 0 there): neither neighbour of that point
//                        shows a sign change
//   between_scan_points  two scan points of one sign enclose it (two roots within one step)
// A no_root line near a proven multiple root or an existence enclosure keeps its verdict,
// and is told that it stopped short of that root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/certification/root_certification.h"
#include "solver/refinement_record.h"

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

// A root of multiplicity 2 or more, or an existence enclosure, within the bracket of a
// no_root line or no farther from its value than the bracket is wide: the secant converges
// to a multiple root only linearly, and its step test stops while the error is still far
// larger than the tolerance.
struct StoppedShort {
  bool existence = false;  // an index into Certification::existence, else into roots
  std::size_t index = 0;
  Extended distance = 0;  // from the value to the root, or to the enclosure's midpoint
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
  std::optional<StoppedShort> stoppedShort;  // no_root only
};

enum class MissReason {
  kWentElsewhere,      // inside some line's bracket, whose iteration went to another value
  kBetweenScanPoints,  // between two scan points of one sign: two roots within one step
  kAtScanPoint,        // on a scan point, where f = 0: no sign change on either side
  kNoSignChange,       // of even multiplicity: f touches 0 without changing sign
};

struct MissedRoot {
  std::size_t root;  // index into Certification::roots
  MissReason reason;
  Extended scanPoint = 0;  // at_scan_point: the scan point where f = 0
};

struct Verdicts {
  std::vector<RecordVerdict> records;  // one per record, in order
  std::vector<MissedRoot> missed;      // ascending
};

// The least distance from a line's value to a certified root that counts as hitting it.
Extended VerdictTolerance(Extended tolerance);

// `equation`, the one solved, tells where f was 0 at a scan point; without it only a scan
// point inside a root's enclosure counts as at_scan_point.
// A pole inside a record's bracket: one the equation knows, strictly between the scan
// points (the built-in f's at 0), else the middle of one the certification pinned there.
struct BracketPole {
  Extended x;
  bool known;  // the equation's own, an exact number
};
std::optional<BracketPole> PoleInBracket(const RefinementRecord& record,
                                         const Certification& certification);

Verdicts JudgeRecords(const std::vector<RefinementRecord>& records, const ScanCoverage& coverage,
                      Extended certifiedUpTo, const Certification& certification,
                      const Equation* equation = nullptr);

// The verdict of `record` judged alone, as JudgeRecords gives it to a line that is the first
// to find its root: what one method's run on a sign change is worth. It skips the roots the
// solve missed, which cost a replay of the scan each.
RecordVerdict JudgeRecord(const RefinementRecord& record, const ScanCoverage& coverage,
                          Extended certifiedUpTo, const Certification& certification);

}  // namespace rootscan
