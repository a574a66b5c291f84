// The shared sentences about proven roots: see certification_texts.h.
#include "solver/texts/certification_texts.h"

#include <cstdio>

#include "solver/texts/bracket_text.h"
#include "solver/texts/counted_words.h"
#include "solver/texts/method_subject.h"

namespace rootscan {

namespace {

std::string Interval(const Enclosure& e, char separator) {
  const auto [low, high] = BracketTexts(e.low, e.high, separator);
  return "[" + low + "; " + high + "]";
}

}  // namespace

std::string IterationsText(int n) {
  return CountedText(n, Noun("N iterations (done)", "итерацию", "итерации", "итераций"));
}

std::string IterationsAfterText(int n) {
  return CountedText(n, Noun("after N iterations", "итерации", "итераций", "итераций"));
}

std::string CertifiedRootText(const CertifiedRoot& root, char separator) {
  std::string text = RootNumberText(root.low, separator);
  if (root.multiplicity >= 2)
    text += " (кратность " + std::to_string(root.multiplicity) + ")";
  return text;
}

std::string ExistenceText(const Enclosure& existence, char separator) {
  return "На " + Interval(existence, separator) +
         " есть корень (f меняет знак), но единственность не доказана: возможно, кратный";
}

std::string UndecidedText(const Enclosure& region, const Certification& certification,
                          char separator) {
  const std::string where = Interval(region, separator);
  const auto inside = [&](Extended x) { return region.low <= x && x <= region.high; };
  for (const Extended known : certification.knownPoles) {
    if (inside(known))
      return "Не удалось доказать, есть ли корни на " + where +
             ", где лежит полюс x = " + ExactNumberText(known, separator);
  }
  for (const Enclosure& pole : certification.poles) {
    const Extended x = pole.low + (pole.high - pole.low) / 2;
    if (!inside(x))
      continue;
    const std::string at = "полюс x = " + RootNumberText(x, separator);
    // The pinned poles are among the undecided pieces: a stretch no wider than its pole is
    // nothing else.
    if (pole.low <= region.low && region.high <= pole.high)
      return "На " + where + " лежит " + at + ": f там не ограничена";
    return "Не удалось доказать, есть ли корни на " + where + ", где лежит " + at;
  }
  return "Не удалось доказать, есть ли корни на " + where;
}

std::string MissReasonText(const MissedRoot& missed, const std::vector<RefinementRecord>& records,
                           const Verdicts& verdicts, const Certification& certification,
                           char separator) {
  const CertifiedRoot& root = certification.roots[missed.root];
  switch (missed.reason) {
    case MissReason::kAtScanPoint:
      return "в точке поиска " + ReportNumberText(missed.scanPoint, separator) +
             " f = 0, и знак f не меняется ни с одной из соседних точек; другой шаг поиска его "
             "найдёт";
    case MissReason::kNoSignChange:
      return "это корень кратности " + std::to_string(root.multiplicity) +
             ": f касается нуля, не меняя знака, и поиск смены знака не найдёт его ни при каком "
             "шаге";
    case MissReason::kWentElsewhere: {
      const Extended x = root.low + (root.high - root.low) / 2;
      for (std::size_t n = 0; n < records.size(); ++n) {
        const auto& stoppedShort = verdicts.records[n].stoppedShort;
        if (records[n].scanPoint <= x && x <= records[n].nextScanPoint && stoppedShort &&
            !stoppedShort->existence && stoppedShort->index == missed.root)
          return "он лежит на отрезке смены знака строки " + std::to_string(records[n].index) +
                 ", но " + OwnMethodSubject(records[n].run.method) + " " +
                 AgreeingVerb(records[n].run.method, "остановились", "остановился") +
                 ", не дойдя до него";
      }
      break;
    }
    case MissReason::kBetweenScanPoints:
      break;
  }
  return "";
}

std::string StoppedShortText(const RefinementRecord& record, const StoppedShort& stoppedShort,
                             const Certification& certification, char separator) {
  const std::string target =
      stoppedShort.existence
          ? "корня на " + Interval(certification.existence[stoppedShort.index], separator) +
                ", возможно кратного,"
          : "доказанного корня " +
                RootNumberText(certification.roots[stoppedShort.index].low, separator) +
                " кратности " +
                std::to_string(certification.roots[stoppedShort.index].multiplicity);
  const MethodId method = record.run.method;
  std::string text = "Шаг " + MethodGenitive(method) + " стал меньше погрешности за " +
                     IterationsText(record.run.iterations) + ", но до " + target + " осталось " +
                     ShortNumberText(stoppedShort.distance, separator);
  // Halving keeps the root inside the bracket whatever its multiplicity: the reason below
  // is the other methods'.
  if (method == MethodId::kBisection)
    return text;
  return text + ": у кратного корня " + MethodSubject(method) + " " +
         AgreeingVerb(method, "сходятся", "сходится") +
         " лишь линейно, и шаг становится меньше погрешности, когда ошибка ещё намного больше "
         "её";
}

}  // namespace rootscan
