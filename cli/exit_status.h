// rootscan-cli's exit statuses, for every mode it runs.
#pragma once

namespace rootscan {

enum ExitStatus {
  kDone = 0,           // the solve ran to its end, or a table was checked
  kMessageShown = 1,   // an input message, on standard error
  kErrorShown = 2,     // an error, on standard error
  kUsageMistake = 64,  // EX_USAGE
  kCannotWrite = 74,   // EX_IOERR
};

}  // namespace rootscan
