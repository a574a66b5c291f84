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
  // "a, b и c": the last two joined by the language's "and".
  std::string roots = simple.front();
  for (std::size_t n = 1; n + 1 < simple.size(); ++n)
    roots += ", " + simple[n];
  if (simple.size() >= 2)
    roots = Filled(Translated("%1 и %2"), {roots, simple.back()});
  const bool onScanPoints = std::all_of(
      e.verdicts.missed.begin(), e.verdicts.missed.end(), [&](const MissedRoot& missed) {
        return e.certification.roots[missed.root].multiplicity != 1 ||
               missed.reason == MissReason::kAtScanPoint;
      });
  const bool one = simple.size() == 1;
  const std::string wrong =
      Filled(one ? Translated("Строка отчёта «%1» здесь неверна: доказан простой корень %2.")
                 : Translated("Строка отчёта «%1» здесь неверна: доказаны простые корни %2."),
             {NoRootsLine(), roots});
  const char* why =
      onScanPoints ? (one ? Translated("Он лежит точно в точке поиска, где f = 0, поэтому поиск "
                                       "не увидел смены знака.")
                          : Translated("Каждый лежит точно в точке поиска, где f = 0, поэтому "
                                       "поиск не увидел смены знака."))
                   : (one ? Translated("Поиск смены знака не нашёл его.")
                          : Translated("Поиск смены знака не нашёл их."));
  return wrong + " " + why;
}

}  // namespace rootscan
