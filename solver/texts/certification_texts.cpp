// The shared sentences about proven roots: see certification_texts.h.
#include "solver/texts/certification_texts.h"

#include <cstdio>

#include "regional/translation.h"
#include "solver/texts/bracket_text.h"
#include "solver/texts/counted_words.h"
#include "solver/texts/method_subject.h"

namespace rootscan {

namespace {

// Both ends come from one BracketTexts call, so each is given enough decimals to differ from the
// other: 4.59 and 4.6 give "[4,5900000; 4,6000000]", while ends 1E-9 apart get more than seven
// decimals.
std::string Interval(const Enclosure& e, char separator) {
  const auto [low, high] = BracketTexts(e.low, e.high, separator);
  return "[" + low + "; " + high + "]";
}

}  // namespace

std::string IterationsText(int n) {
  return CountedText(n, Noun("N iterations (done)", "итерацию", "итерации", "итераций"));
}

// The case differs from IterationsText: after «после» the count 1 takes «итерации», not
// «итерацию», and 2 and 5 share one form, so the two functions can't share their nouns.
std::string IterationsAfterText(int n) {
  return CountedText(n, Noun("after N iterations", "итерации", "итераций", "итераций"));
}

// Only the lower end is written, standing for the whole enclosure. A multiplicity below 2 adds
// nothing to the number.
std::string CertifiedRootText(const CertifiedRoot& root, char separator) {
  std::string text = RootNumberText(root.low, separator);
  if (root.multiplicity >= 2)
    return Filled(Translated("%1 (кратность %2)"), {text, std::to_string(root.multiplicity)});
  return text;
}

std::string ExistenceText(const Enclosure& existence, char separator) {
  return Filled(Translated("На %1 есть корень (f меняет знак), но единственность не доказана: "
                           "возможно, кратный"),
                {Interval(existence, separator)});
}

// The sentence is chosen from the most definite knowledge to the least: a known pole, then a
// pinned one, then no pole at all. The first pole found inside ends the search, so a stretch that
// holds two poles names just one.
std::string UndecidedText(const Enclosure& region, const Certification& certification,
                          char separator) {
  const std::string where = Interval(region, separator);
  // Both ends count as inside, so a pole that lies exactly on the border of the stretch is still
  // named.
  const auto inside = [&](Extended x) { return region.low <= x && x <= region.high; };
  const auto withPole = [&](const std::string& pole) {
    return Filled(Translated("Не удалось доказать, есть ли корни на %1, где лежит полюс x = %2"),
                  {where, pole});
  };
  // Known poles are single points, so they are written exactly. They come before the enclosures,
  // whose midpoints are only approximations.
  for (const Extended known : certification.knownPoles) {
    if (inside(known))
      return withPole(ExactNumberText(known, separator));
  }
  for (const Enclosure& pole : certification.poles) {
    // The midpoint stands for the pole, and it alone decides whether the pole belongs to the
    // stretch: a pole enclosure [2; 4] has midpoint 3 and is passed over for the stretch [3.5; 5],
    // though the two overlap.
    const Extended x = pole.low + (pole.high - pole.low) / 2;
    if (!inside(x))
      continue;
    const std::string at = RootNumberText(x, separator);
    // The pinned poles are among the undecided pieces: a stretch no wider than its pole is
    // nothing else.
    if (pole.low <= region.low && region.high <= pole.high)
      return Filled(Translated("На %1 лежит полюс x = %2: f там не ограничена"), {where, at});
    return withPole(at);
  }
  return Filled(Translated("Не удалось доказать, есть ли корни на %1"), {where});
}

// `missed.root` must be a valid index into `certification.roots`, and `verdicts.records` must run
// parallel to `records`, since one index reads both.
std::string MissReasonText(const MissedRoot& missed, const std::vector<RefinementRecord>& records,
                           const Verdicts& verdicts, const Certification& certification,
                           char separator) {
  const CertifiedRoot& root = certification.roots[missed.root];
  switch (missed.reason) {
    case MissReason::kAtScanPoint:
      return Filled(Translated("в точке поиска %1 f = 0, и знак f не меняется ни с одной из "
                               "соседних точек; другой шаг поиска его найдёт"),
                    {ReportNumberText(missed.scanPoint, separator)});
    case MissReason::kNoSignChange:
      return Filled(Translated("это корень кратности %1: f касается нуля, не меняя знака, и поиск "
                               "смены знака не найдёт его ни при каком шаге"),
                    {std::to_string(root.multiplicity)});
    case MissReason::kWentElsewhere: {
      const Extended x = root.low + (root.high - root.low) / 2;
      // The line to name must meet two conditions: its bracket holds the root's midpoint, and its
      // verdict says that it stopped short of this very root. The `existence` test is needed
      // because the index then counts in `certification.existence`, where the same number means
      // something else. The first such line is named; with none, the result is empty.
      for (std::size_t n = 0; n < records.size(); ++n) {
        const auto& stoppedShort = verdicts.records[n].stoppedShort;
        if (records[n].scanPoint <= x && x <= records[n].nextScanPoint && stoppedShort &&
            !stoppedShort->existence && stoppedShort->index == missed.root)
          return Filled(
              Agreeing(records[n].run.method,
                       Translated("он лежит на отрезке смены знака строки %1, но %2 "
                                  "остановились, не дойдя до него"),
                       Translated("он лежит на отрезке смены знака строки %1, но %2 "
                                  "остановился, не дойдя до него")),
              {std::to_string(records[n].index), OwnMethodSubject(records[n].run.method)});
      }
      break;
    }
    // No sentence is made here: the empty text tells the caller to use its own words.
    case MissReason::kBetweenScanPoints:
      break;
  }
  return "";
}

// `stoppedShort.existence` decides which list the index belongs to. An existence enclosure is told
// as an interval of possible multiplicity, a certified root by its lower end and proven
// multiplicity.
std::string StoppedShortText(const RefinementRecord& record, const StoppedShort& stoppedShort,
                             const Certification& certification, char separator) {
  const MethodId method = record.run.method;
  const std::string distance = ShortNumberText(stoppedShort.distance, separator);
  const std::string text =
      stoppedShort.existence
          ? Filled(Translated("Шаг %1 стал меньше погрешности за %2, но до корня на %3, "
                              "возможно кратного, осталось %4"),
                   {MethodGenitive(method), IterationsText(record.run.iterations),
                    Interval(certification.existence[stoppedShort.index], separator), distance})
          : Filled(
                Translated("Шаг %1 стал меньше погрешности за %2, но до доказанного корня %3 "
                           "кратности %4 осталось %5"),
                {MethodGenitive(method), IterationsText(record.run.iterations),
                 RootNumberText(certification.roots[stoppedShort.index].low, separator),
                 std::to_string(certification.roots[stoppedShort.index].multiplicity), distance});
  // Halving keeps the root inside the bracket whatever its multiplicity: the reason below
  // is the other methods'.
  if (method == MethodId::kBisection)
    return text;
  // The finished first sentence goes in as %1, and the reason follows it. The two patterns differ
  // only in the number of the verb. As an example of the reason, Newton's method near a root of
  // multiplicity 10 removes about a tenth of the error in each step, so a step just under 0.001
  // leaves an error of about 0.009.
  return Filled(Agreeing(method,
                         Translated("%1: у кратного корня %2 сходятся лишь линейно, и шаг "
                                    "становится меньше погрешности, когда ошибка ещё намного "
                                    "больше её"),
                         Translated("%1: у кратного корня %2 сходится лишь линейно, и шаг "
                                    "становится меньше погрешности, когда ошибка ещё намного "
                                    "больше её")),
                {text, MethodSubject(method)});
}

}  // namespace rootscan
