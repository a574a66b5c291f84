// The names and words of the verdicts and of the reasons a root was missed.
#include "solver/texts/verdict_texts.h"

#include <iterator>

#include "regional/translation.h"

namespace rootscan {

namespace {

// Every verdict's words, in one row: a new verdict is one row here.
struct VerdictTexts {
  Verdict verdict;
  const char* name;     // the JSON's and --compare's
  const char* words;    // the tables', the explanation's and the window's, before translation
  const char* meaning;  // what the words mean, for the window's key, before translation
};

constexpr VerdictTexts kVerdictTexts[] = {
    {Verdict::kPole, "pole", N_("полюс"), N_("смена знака — скачок f через полюс, корня там нет")},
    {Verdict::kFault, "fault", N_("сбой"), N_("уточнение прервано арифметической ошибкой")},
    {Verdict::kNotConverged, "not_converged", N_("не сошлось"),
     N_("500 итераций, а сходимости нет")},
    {Verdict::kOutside, "outside", N_("вне интервала"), N_("значение лежит вне интервала")},
    {Verdict::kRoot, "root", N_("корень"),
     N_("сошлось к доказанному корню на отрезке смены знака")},
    {Verdict::kOtherRoot, "other_root", N_("другой корень"),
     N_("сошлось к доказанному корню, но вне отрезка смены знака")},
    {Verdict::kUndecided, "undecided", N_("не решено"),
     N_("рядом место, где доказательство ничего не решило")},
    {Verdict::kNoRoot, "no_root", N_("не корень"),
     N_("рядом нет доказанного корня: итерации застряли")},
};

constexpr bool EveryVerdictInItsRow() {
  for (std::size_t n = 0; n < std::size(kVerdictTexts); ++n) {
    if (static_cast<std::size_t>(kVerdictTexts[n].verdict) != n)
      return false;
  }
  return std::size(kVerdictTexts) == static_cast<std::size_t>(Verdict::kNoRoot) + 1;
}
static_assert(EveryVerdictInItsRow(), "one row per verdict, in the order of Verdict");

const VerdictTexts& TextsOf(Verdict verdict) {
  return kVerdictTexts[static_cast<std::size_t>(verdict)];
}

}  // namespace

const char* VerdictName(Verdict verdict) {
  return TextsOf(verdict).name;
}

const char* VerdictLabel(Verdict verdict) {
  return Translated(TextsOf(verdict).words);
}

const char* VerdictMeaningWords(Verdict verdict) {
  return Translated(TextsOf(verdict).meaning);
}

const char* MissReasonName(MissReason reason) {
  switch (reason) {
    case MissReason::kWentElsewhere:
      return "went_elsewhere";
    case MissReason::kBetweenScanPoints:
      return "between_scan_points";
    case MissReason::kAtScanPoint:
      return "at_scan_point";
    case MissReason::kNoSignChange:
      return "no_sign_change";
  }
  return "";
}

}  // namespace rootscan
