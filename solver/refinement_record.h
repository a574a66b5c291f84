// What one refinement of the solve action did: the sign change that started it, every
// point of its secant iteration with f there, and how it ended. A view that asks for them
// (SolveView::KeepsRefinementRecords) gets one record per sign change, also for a
// refinement that faulted; the report lines are the same either way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace rootscan {

enum class RefinementStop {
  kTolerance,  // a step fell below the tolerance
  kCap,        // 500 iterations ran
  kFault,      // an arithmetic fault ended it (and the solve)
};

struct TracePoint {
  Extended x;
  Extended fx;
};

struct RefinementRecord {
  std::int32_t index = 0;               // the report number K
  MethodId method = MethodId::kSecant;  // the method that refined it
  std::string line;                     // the report line; empty when the refinement faulted
  // The scan bracket: the scan point X and the next one, X + H, where f changed sign.
  Extended scanPoint = 0;
  Extended nextScanPoint = 0;
  int iterations = 0;  // new points computed
  RefinementStop stopped = RefinementStop::kTolerance;
  std::string fault;  // the fault's message, when stopped is kFault
  // The last point computed: the returned value. Missing only when a fault came before
  // the first new point.
  std::optional<Extended> value;
  std::optional<Extended> residual;  // f(value), unless evaluating it faulted
  // (X, f(X)), (B, f(B)), then every new point with f there (another method: every
  // evaluation it made): after a refinement that did not fault, the last entry is the value.
  std::vector<TracePoint> trace;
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
// B); for a view that keeps records, traces the iteration and hands the view its record,
// once the report line is known, or at once when the refinement faults.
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
  Extended RefineWithOtherMethod(Extended B, Extended Eps);
  template <class Function>
  Extended RefineWith(const Function& f, Extended B, Extended Eps);

  SolveView& view_;
  const Equation& equation_;
  bool keeping_;
  MethodId method_;
  RefinementRecord record_;
};

}  // namespace rootscan
