// rootscan --variants FILE DIR: the lab report of every variant of a teacher's list
// (variant_list.h), written as DIR/NAME.pdf exactly as rootscan --report writes it, and the
// answer key of them all (answer_key.h) as DIR/answers.pdf and DIR/answers.csv. No display
// is needed. Progress and every bad line, with its number, go to standard error; a bad
// line leaves its variant out and the others are still written.
#pragma once

#include "window/program_options.h"

namespace rootscan {

enum VariantsStatus {
  kAllVariantsWritten = 0,
  // A line of the list was no variant, or its solve was refused (an input message, a field
  // that is no number); the others and the answer key were written. Also a list with no
  // variant at all, when nothing is written.
  kSomeVariantsNotWritten = 1,
  kVariantListUnreadable = 66,  // EX_NOINPUT: nothing written
  kVariantsCannotWrite = 74,    // EX_IOERR: DIR, a report or the answer key could not be written
};

// Must run before any application object exists: it makes its own, offscreen.
int WriteVariantsWithoutDisplay(const ProgramOptions& options, const char* programPath);

}  // namespace rootscan
