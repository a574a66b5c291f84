/*
 * Maps verdicts to the words and colours the window shows. The words come as UTF-8 from the
 * solver's texts, while the colours are fixed here; the pole verdict and the pole marks share
 * black, so they match on the chart.
 */
#include "window/explain/verdict_look.h"

#include "solver/texts/verdict_texts.h"
#include "solver/verdicts.h"

namespace rootscan {

QString VerdictWords(Verdict verdict) {
  return QString::fromUtf8(VerdictLabel(verdict));
}

QString VerdictMeaning(Verdict verdict) {
  return QString::fromUtf8(VerdictMeaningWords(verdict));
}

QColor VerdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::kRoot:
      return QColor(0, 150, 0);  // green: a true root, found where it was bracketed
    case Verdict::kOtherRoot:
      return QColor(230, 140, 0);  // orange: a root, but another one
    case Verdict::kNoRoot:
      return QColor(150, 0, 200);  // violet: a stall
    case Verdict::kPole:
      return QColor(0, 0, 0);
    case Verdict::kOutside:
      return QColor(0, 140, 160);
    case Verdict::kNotConverged:
      return QColor(140, 80, 20);
    case Verdict::kFault:
    case Verdict::kUndecided:
      return QColor(128, 128, 128);
  }
  // Reached only by a value outside the listed verdicts; a default QColor is invalid.
  return {};
}

QColor RootMarkColour(bool missed) {
  return missed ? QColor(200, 0, 200) : QColor(60, 60, 60);
}

QColor PoleColour() {
  return QColor(0, 0, 0);
}

}  // namespace rootscan
