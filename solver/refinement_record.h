// What one refinement of the solve action did: the sign change that started it, and the
// run of the method that refined it, every evaluation of f and how it ended. A view that asks for
// them (SolveView::KeepsRefinementRecords) gets one record per sign change, also for a refinement
// that faulted; the report lines are the same either way.
#pragma once

#include <cstdint>
#include <string>

#include "solver/methods/method_run.h"
#include "solver/solver.h"

namespace rootscan {

struct RefinementRecord {
  std::int32_t index = 0;  // the report number K
  std::string line;        // the report line; empty when the refinement faulted
  // The scan bracket: the scan point X and the next one, X + H, where f changed sign.
  Extended scanPoint = 0;
  Extended nextScanPoint = 0;
  MethodRun run;  // what the refining method did, up to its fault if it faulted
};

// How much of [A, B] the scan looked at, told to the view once the scan ends, however it
// ends: sign changes between A and `reached` were all refined.
struct ScanCoverage {
  Extended start = 0;      // A
  Extended end = 0;        // B
  Extended tolerance = 0;  // Eps
  Extended reached = 0;    // B when the scan ran to its end, else its last scan point
  Extended step = 0;       // H: the scan points are A, A + H, (A + H) + H, ...
};

// Refines the sign change between X and X' as the solve action does (RefineRoot from X and
// B); for a view that keeps records, records the method's run and hands the view its
// record, once the report line is known, or at once when the refinement faults.
class RefinementRecorder {
 public:
  // `equation` must outlive the recorder; the built-in one refines through EquationValue.
  RefinementRecorder(SolveView& view, std::int32_t index, Extended scanPoint,
                     Extended nextScanPoint, const Equation& equation);
  // The recorder keeps a reference: a temporary equation would be gone before Refine.
  RefinementRecorder(SolveView& view, std::int32_t index, Extended scanPoint,
                     Extended nextScanPoint, Equation&& equation) = delete;

  // RefineRoot(f, X, B, Eps), its faults included; or the view's other method.
  Extended Refine(Extended B, Extended Eps);
  // The line that reports the value has been appended.
  void Reported(const std::string& line);

 private:
  SolveView& view_;
  const Equation& equation_;
  bool keeping_;
  MethodId method_;
  RefinementRecord record_;
};

}  // namespace rootscan
