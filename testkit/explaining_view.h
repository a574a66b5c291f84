// A RecordingView that also keeps the records of the refinements, as a window that
// explains its roots does.
#pragma once

#include <exception>
#include <string>

#include "solver/solve_explanation.h"
#include "testkit/recording_view.h"

namespace rootscan {

class ExplainingView : public RecordingView {
 public:
  using RecordingView::RecordingView;

  bool KeepsRefinementRecords() override { return true; }
  void KeepRefinementRecord(RefinementRecord&& record) override { log.Keep(std::move(record)); }
  void ScanEnded(const ScanCoverage& coverage) override { log.ScanEnded(coverage); }

  // Solves `equation` with ',' as the separator, the log begun with it; returns the error
  // box text, if any.
  std::string SolveCatching(const Equation& equation) {
    log.Begin(equation);
    try {
      Solve(*this, ',', equation);
    } catch (const std::exception& e) {
      return ErrorBoxText(e);
    }
    return "";
  }

  RefinementLog log;
};

}  // namespace rootscan
