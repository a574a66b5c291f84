// The verdicts and the reasons for a missed root in the words every front end shows: the
// names the JSON and --compare use, the words a person reads in their language and what they
// mean. A new verdict is one row of the table in verdict_texts.cpp.
#pragma once

#include "solver/verdicts.h"

namespace rootscan {

const char* VerdictName(Verdict verdict);  // "root", "no_root", ...
// The verdict as a person reads it, in the reader's language: "корень", "другой корень", ...
const char* VerdictLabel(Verdict verdict);
// What the label means, in the reader's language: "сошлось к доказанному корню на отрезке
// смены знака", ...
const char* VerdictMeaningWords(Verdict verdict);
const char* MissReasonName(MissReason reason);  // "went_elsewhere", ...

}  // namespace rootscan
