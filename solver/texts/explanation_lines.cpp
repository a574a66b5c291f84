#include "solver/texts/explanation_lines.h"

#include <utility>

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

std::string RecordText(const RefinementRecord& r, const RecordVerdict& v, const SolveExplanation& e,
                       const Writer& w) {
  const std::string head =
      r.line.empty() ? "Уточнение " + std::to_string(r.index) : "Строка " + std::to_string(r.index);
  // Each sentence that uses it starts with the capital "С".
  const auto [left, right] = w.Apart(r.scanPoint, r.nextScanPoint);
  const std::string bracket = "мена знака между " + left + " и " + right;
  const auto root = [&] {
    return CertifiedRootText(e.certification.roots[*v.nearestRoot], w.Separator());
  };
  const std::string nearest = v.nearestRoot ? "; ближайший доказанный корень " + root() +
                                                  ", расстояние " + w.Short(*v.distance)
                                            : "; доказанных корней на интервале нет";
  // The method that ran, as the subject of the sentences below.
  const MethodId method = r.run.method;
  const std::string subject = MethodSubject(method);
  // The verdict in the words the tables use, after the line's name.
  const std::string verdict = std::string(": ") + VerdictRussianWords(v.verdict);
  switch (v.verdict) {
    case Verdict::kPole:
      return head + verdict + ". Между " + left + " и " + right + " лежит полюс " +
             PoleText(e.certification, r, w) + ": знак f меняется скачком, а не в корне.";
    case Verdict::kFault:
      return head + verdict + ". С" + bracket + "; после " + IterationsAfterText(r.run.iterations) +
             " уточнение прервано ошибкой «" + r.run.fault + "».";
    case Verdict::kNotConverged:
      return head + verdict + ". С" + bracket + "; итерации остановлены на пределе в " +
             IterationsText(r.run.iterations) + ", f(значение) = " + w.Short(*r.run.residual) +
             nearest + ".";
    case Verdict::kOutside:
      return head + verdict + ". " + MethodSubjectOpening(method) + " " +
             AgreeingVerb(method, "ушли", "ушёл") + " за пределы " +
             w.Interval(e.coverage->start, e.coverage->end) + nearest + ".";
    case Verdict::kRoot:
      return head + verdict + ". С" + bracket + "; за " + IterationsText(r.run.iterations) + " " +
             subject + " " + AgreeingVerb(method, "сошлись", "сошёлся") + " к доказанному корню " +
             root() + ", расстояние " + w.Short(*v.distance) +
             (v.duplicateOf ? "; этот корень уже дан в строке " + std::to_string(*v.duplicateOf)
                            : std::string()) +
             ".";
    case Verdict::kOtherRoot:
      return head + verdict + ". С" + bracket + ", но за " + IterationsText(r.run.iterations) +
             " " + subject + " " + AgreeingVerb(method, "ушли", "ушёл") + " к доказанному корню " +
             root() + " вне этого отрезка" +
             (v.duplicateOf ? "; этот корень уже дан в строке " + std::to_string(*v.duplicateOf)
                            : std::string()) +
             ".";
    case Verdict::kUndecided:
      return head + verdict +
             ". Рядом со значением есть участок, где ни корень, ни его "
             "отсутствие доказать не удалось" +
             nearest + ".";
    case Verdict::kNoRoot:
      if (v.stoppedShort)
        return head + verdict + ". " +
               StoppedShortText(r, *v.stoppedShort, e.certification, w.Separator()) + ".";
      return head + verdict + ". Шаг " + MethodGenitive(method) + " стал меньше погрешности за " +
             IterationsText(r.run.iterations) + ", но корня рядом нет: итерации застряли" +
             nearest + ".";
  }
  return head;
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
    std::string text = "Пропущен корень " + CertifiedRootText(root, w.Separator()) + ": ";
    if (const std::string reason =
            MissReasonText(m, e.records, e.verdicts, e.certification, w.Separator());
        !reason.empty()) {
      text += reason + ".";
    } else if (m.reason == MissReason::kWentElsewhere) {
      const Extended x = root.low + (root.high - root.low) / 2;
      for (const RefinementRecord& r : e.records) {
        if (r.scanPoint <= x && x <= r.nextScanPoint) {
          text += r.line.empty()
                      ? "он лежит на отрезке смены знака уточнения " + std::to_string(r.index) +
                            ", прерванного сбоем."
                      : "он лежит на отрезке смены знака строки " + std::to_string(r.index) +
                            ", но " + OwnMethodSubject(r.run.method) + " " +
                            AgreeingVerb(r.run.method, "ушли", "ушёл") + " к другому значению.";
          break;
        }
      }
    } else {
      text +=
          "он лежит между двумя соседними точками поиска с одним знаком f (два корня на одном "
          "шаге); меньший шаг поиска его найдёт.";
    }
    lines.push_back(text);
  }
  for (const Enclosure& existence : e.certification.existence)
    lines.push_back(ExistenceText(existence, w.Separator()) + ".");
  for (const Enclosure& region : e.certification.undecided)
    lines.push_back(UndecidedText(region, e.certification, w.Separator()) + ".");
  lines.push_back("Доказано корней на " + w.Interval(e.coverage->start, e.certifiedUpTo) + ": " +
                  std::to_string(e.certification.roots.size()) + ".");
  if (std::optional<std::string> wrong = NoRootsLineContradiction(e, separator))
    lines.push_back(std::move(*wrong));
  return lines;
}

}  // namespace rootscan
