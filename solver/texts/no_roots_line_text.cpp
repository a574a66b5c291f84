// The no-roots line against the proven roots: see no_roots_line_text.h.
#include "solver/texts/no_roots_line_text.h"

#include <algorithm>
#include <vector>

#include "regional/translation.h"
#include "solver/texts/certification_texts.h"

namespace rootscan {

std::string NoRootsLine() {
  return Translated("На заданном интервале простых корней нет");
}

std::optional<std::string> NoRootsLineContradiction(const SolveExplanation& e, char separator) {
  // The solve prints the line only after a whole scan without a sign change.
  const bool lineWritten =
      e.coverage && !e.cancelled && e.records.empty() && e.coverage->reached == e.coverage->end;
  if (!lineWritten)
    return std::nullopt;
  std::vector<std::string> simple;
  for (const CertifiedRoot& root : e.certification.roots) {
    if (root.multiplicity == 1)
      simple.push_back(CertifiedRootText(root, separator));
  }
  if (simple.empty())
    return std::nullopt;  // a multiple root is no simple one: the line holds
  std::string roots;
  for (std::size_t n = 0; n < simple.size(); ++n)
    roots += (n == 0 ? "" : n + 1 == simple.size() ? " и " : ", ") + simple[n];
  const bool onScanPoints = std::all_of(
      e.verdicts.missed.begin(), e.verdicts.missed.end(), [&](const MissedRoot& missed) {
        return e.certification.roots[missed.root].multiplicity != 1 ||
               missed.reason == MissReason::kAtScanPoint;
      });
  const bool one = simple.size() == 1;
  return std::string("Строка отчёта «") + NoRootsLine() +
         "» здесь неверна: " + (one ? "доказан простой корень " : "доказаны простые корни ") +
         roots + ". " +
         (onScanPoints ? (one ? "Он лежит" : "Каждый лежит") +
                             std::string(" точно в точке поиска, где f = 0, поэтому поиск не "
                                         "увидел смены знака.")
                       : std::string("Поиск смены знака не нашёл ") + (one ? "его." : "их."));
}

}  // namespace rootscan
