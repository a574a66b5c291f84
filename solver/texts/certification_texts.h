// Sentences about the proven roots that the command line's --explain and the window's
// «Подробности» both show, so that the two front ends tell them alike, in the reader's
// language (quoted below in Russian). Numbers are written with `separator` as the decimal
// separator.
#pragma once

#include <string>
#include <vector>

#include "solver/certification/root_certification.h"
#include "solver/refinement_record.h"
#include "solver/texts/number_texts.h"
#include "solver/verdicts.h"

namespace rootscan {

// "12 итераций", "1 итерацию", "3 итерации": after «за» and «в»; "12 iterations".
std::string IterationsText(int n);
// "1 итерации", "3 итераций", "12 итераций": after «после».
std::string IterationsAfterText(int n);

// A certified root by its lower end, with its multiplicity when that is not 1:
// "1,0000000000 (кратность 3)".
std::string CertifiedRootText(const CertifiedRoot& root, char separator);

// «На [a; b] есть корень (f меняет знак), но единственность не доказана: возможно,
// кратный», the ends with as many digits as it takes to tell them apart; no final period.
std::string ExistenceText(const Enclosure& existence, char separator);

// «Не удалось доказать, есть ли корни на [a; b]» for a stretch the proof left undecided, the
// ends with as many digits as tell them apart. A stretch that is the pole the proof pinned
// is told as that pole: «На [a; b] лежит полюс x = …: f там не ограничена»; one that holds a
// pole besides says so. No final period.
std::string UndecidedText(const Enclosure& region, const Certification& certification,
                          char separator);

// Why a root was missed, in the words after «Пропущен корень x: » (no final period), for
// the reasons at_scan_point and no_sign_change, and for a root inside the bracket of a line
// whose secants stopped short of it; empty otherwise, where each front end has its words.
std::string MissReasonText(const MissedRoot& missed, const std::vector<RefinementRecord>& records,
                           const Verdicts& verdicts, const Certification& certification,
                           char separator);

// For a no_root line that stopped short of a multiple root or an existence enclosure: what
// happened, in the words after «не корень. », no final period.
std::string StoppedShortText(const RefinementRecord& record, const StoppedShort& stoppedShort,
                             const Certification& certification, char separator);

}  // namespace rootscan
