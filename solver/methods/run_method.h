// Runs one refinement method, chosen at run time, on one sign change.
#pragma once

#include "solver/methods/bisection.h"
#include "solver/methods/brent.h"
#include "solver/methods/chords.h"
#include "solver/methods/combined.h"
#include "solver/methods/iteration.h"
#include "solver/methods/method_run.h"
#include "solver/methods/newton.h"
#include "solver/methods/secant.h"
#include "solver/methods/secant_bracket.h"

namespace rootscan {

// Fills `run` as the method goes; an arithmetic fault is recorded there and then goes on
// to the caller as EMathError.
template <class Function>
void RunMethod(MethodId method, const Function& f, const MethodStart& start, MethodRun& run) {
  run = MethodRun{};
  run.method = method;
  switch (method) {
    case MethodId::kSecant:
      return Secant::Run(f, start, run);
    case MethodId::kSecantBracket:
      return SecantBracket::Run(f, start, run);
    case MethodId::kBisection:
      return RunSteps<Bisection>(f, start, run);
    case MethodId::kChords:
      return RunSteps<Chords>(f, start, run);
    case MethodId::kNewton:
      return RunSteps<Newton>(f, start, run);
    case MethodId::kCombined:
      return RunSteps<Combined>(f, start, run);
    case MethodId::kIteration:
      return RunSteps<Iteration>(f, start, run);
    case MethodId::kBrent:
      return Brent::Run(f, start, run);
  }
}

// The same, for a comparison: a fault only ends this run.
template <class Function>
MethodRun RunMethodKeepingFaults(MethodId method, const Function& f, const MethodStart& start) {
  MethodRun run;
  try {
    RunMethod(method, f, start, run);
  } catch (const EMathError&) {
    // recorded in run
  }
  return run;
}

}  // namespace rootscan
