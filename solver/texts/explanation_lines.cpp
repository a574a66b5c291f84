#include "solver/texts/explanation_lines.h"

#include <utility>

#include "regional/translation.h"

#include "solver/texts/bracket_text.h"
#include "solver/texts/certification_texts.h"
#include "solver/texts/method_subject.h"
#include "solver/texts/no_roots_line_text.h"
#include "solver/texts/number_texts.h"
#include "solver/texts/verdict_texts.h"
#include "solver/verdicts.h"

namespace rootscan {

namespace {

class Writer {
 public:
  explicit Writer(char separator) : separator_(separator) {}

  // As the report shows numbers.
  std::string Number(Extended x) const { return ReportNumberText(x, separator_); }
  // A certified root: more digits than a report line, so that both can be told apart.
  std::string Root(Extended x) const { return RootNumberText(x, separator_); }
  // A number known exactly, such as a known pole: no zeros after its last digit.
  std::string Exact(Extended x) const { return ExactNumberText(x, separator_); }
  // A distance or a residual: two digits are enough.
  std::string Short(Extended x) const { return ShortNumberText(x, separator_); }
  std::string Interval(Extended low, Extended high) const {
    // Brackets and a semicolon in every language: the decimal comma may stand inside.
    return "[" + Number(low) + "; " + Number(high) + "]";
  }
  std::pair<std::string, std::string> Apart(Extended low, Extended high) const {
    return BracketTexts(low, high, separator_);
  }
  char Separator() const { return separator_; }

 private:
  char separator_;
};

// Where the pole lies: a pole the equation knows (x = 0 for the built-in f), written as
// the exact number it is, else the pole the certification pinned in the bracket.
std::string PoleText(const Certification& c, const RefinementRecord& r, const Writer& w) {
  const std::optional<BracketPole> pole = PoleInBracket(r, c);
  if (!pole)
    return "";
  return "x = " + (pole->known ? w.Exact(pole->x) : w.Root(pole->x));
}

// The sentence after the line's name and verdict, for each verdict. It may end with a
// clause on the nearest root (`nearest`) or on a root an earlier line gave, each starting
// with "; ": the same clause in every sentence that has it.
std::string VerdictSentence(const RefinementRecord& r, const RecordVerdict& v,
                            const SolveExplanation& e, const Writer& w,
                            const std::string& nearest) {
  const auto [left, right] = w.Apart(r.scanPoint, r.nextScanPoint);
  const auto root = [&] {
    return CertifiedRootText(e.certification.roots[*v.nearestRoot], w.Separator());
  };
  const std::string repeated = v.duplicateOf
                                   ? Filled(Translated("; этот корень уже дан в строке %1"),
                                            {std::to_string(*v.duplicateOf)})
                                   : std::string();
  const MethodId method = r.run.method;
  const std::string iterations = IterationsText(r.run.iterations);
  switch (v.verdict) {
    case Verdict::kPole:
      return Filled(
          Translated("Между %1 и %2 лежит полюс %3: знак f меняется скачком, а не в корне."),
          {left, right, PoleText(e.certification, r, w)});
    case Verdict::kFault:
      return Filled(Translated("Смена знака между %1 и %2; после %3 уточнение прервано ошибкой "
                               "«%4»."),
                    {left, right, IterationsAfterText(r.run.iterations), r.run.fault});
    case Verdict::kNotConverged:
      return Filled(Translated("Смена знака между %1 и %2; итерации остановлены на пределе в %3, "
                               "f(значение) = %4%5."),
                    {left, right, iterations, w.Short(*r.run.residual), nearest});
    case Verdict::kOutside:
      return Filled(
          Agreeing(method, Translated("%1 ушли за пределы %2%3."),
                   Translated("%1 ушёл за пределы %2%3.")),
          {MethodSubjectOpening(method), w.Interval(e.coverage->start, e.coverage->end), nearest});
    case Verdict::kRoot:
      return Filled(
          Agreeing(method,
                   Translated("Смена знака между %1 и %2; за %3 %4 сошлись к "
                              "доказанному корню %5, расстояние %6%7."),
                   Translated("Смена знака между %1 и %2; за %3 %4 сошёлся к "
                              "доказанному корню %5, расстояние %6%7.")),
          {left, right, iterations, MethodSubject(method), root(), w.Short(*v.distance), repeated});
    case Verdict::kOtherRoot:
      return Filled(Agreeing(method,
                             Translated("Смена знака между %1 и %2, но за %3 %4 ушли к "
                                        "доказанному корню %5 вне этого отрезка%6."),
                             Translated("Смена знака между %1 и %2, но за %3 %4 ушёл к "
                                        "доказанному корню %5 вне этого отрезка%6.")),
                    {left, right, iterations, MethodSubject(method), root(), repeated});
    case Verdict::kUndecided:
      return Filled(Translated("Рядом со значением есть участок, где ни корень, ни его "
                               "отсутствие доказать не удалось%1."),
                    {nearest});
    case Verdict::kNoRoot:
      if (v.stoppedShort)
        return StoppedShortText(r, *v.stoppedShort, e.certification, w.Separator()) + ".";
      return Filled(Translated("Шаг %1 стал меньше погрешности за %2, но корня рядом нет: "
                               "итерации застряли%3."),
                    {MethodGenitive(method), iterations, nearest});
  }
  return "";
}

std::string RecordText(const RefinementRecord& r, const RecordVerdict& v, const SolveExplanation& e,
                       const Writer& w) {
  const std::string nearest =
      v.nearestRoot
          ? Filled(Translated("; ближайший доказанный корень %1, расстояние %2"),
                   {CertifiedRootText(e.certification.roots[*v.nearestRoot], w.Separator()),
                    w.Short(*v.distance)})
          : std::string(Translated("; доказанных корней на интервале нет"));
  // The line's name and its verdict in the words the tables use.
  const std::string head =
      Filled(r.line.empty() ? Translated("Уточнение %1: %2.") : Translated("Строка %1: %2."),
             {std::to_string(r.index), VerdictLabel(v.verdict)});
  return head + " " + VerdictSentence(r, v, e, w, nearest);
}

// Why the root inside a line's bracket was missed, where the shared reasons say nothing.
std::string WentElsewhereReason(const RefinementRecord& r) {
  if (r.line.empty())
    return Filled(Translated("он лежит на отрезке смены знака уточнения %1, прерванного сбоем"),
                  {std::to_string(r.index)});
  return Filled(Agreeing(r.run.method,
                         Translated("он лежит на отрезке смены знака строки %1, но %2 ушли к "
                                    "другому значению"),
                         Translated("он лежит на отрезке смены знака строки %1, но %2 ушёл к "
                                    "другому значению")),
                {std::to_string(r.index), OwnMethodSubject(r.run.method)});
}

}  // namespace

std::vector<std::string> ExplanationLines(const SolveExplanation& e, char separator) {
  std::vector<std::string> lines;
  if (!e.coverage)
    return lines;  // the solve ended before its scan: nothing to explain
  const Writer w(separator);
  for (std::size_t n = 0; n < e.records.size(); ++n)
    lines.push_back(RecordText(e.records[n], e.verdicts.records[n], e, w));
  for (const MissedRoot& m : e.verdicts.missed) {
    const CertifiedRoot& root = e.certification.roots[m.root];
    std::string reason = MissReasonText(m, e.records, e.verdicts, e.certification, w.Separator());
    if (reason.empty() && m.reason == MissReason::kWentElsewhere) {
      const Extended x = root.low + (root.high - root.low) / 2;
      for (const RefinementRecord& r : e.records) {
        if (r.scanPoint <= x && x <= r.nextScanPoint) {
          reason = WentElsewhereReason(r);
          break;
        }
      }
    } else if (reason.empty()) {
      reason = Translated(
          "он лежит между двумя соседними точками поиска с одним знаком f (два корня на одном "
          "шаге); меньший шаг поиска его найдёт");
    }
    lines.push_back(Filled(Translated("Пропущен корень %1: %2."),
                           {CertifiedRootText(root, w.Separator()), reason}));
  }
  for (const Enclosure& existence : e.certification.existence)
    lines.push_back(ExistenceText(existence, w.Separator()) + ".");
  for (const Enclosure& region : e.certification.undecided)
    lines.push_back(UndecidedText(region, e.certification, w.Separator()) + ".");
  lines.push_back(Filled(Translated("Доказано корней на %1: %2."),
                         {w.Interval(e.coverage->start, e.certifiedUpTo),
                          std::to_string(e.certification.roots.size())}));
  if (std::optional<std::string> wrong = NoRootsLineContradiction(e, separator))
    lines.push_back(std::move(*wrong));
  return lines;
}

}  // namespace rootscan
