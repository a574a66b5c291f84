/*
 * Builds the report as plain data from one solve: LabReportContent appends the sections in reading
 * order, and the helpers above it make their tables and sentences. One index n ties a sign change
 * together across the records, their verdicts and the methods' runs, so loops that read two of
 * these lists stop at the shorter. A text helper with nothing to say returns an empty string,
 * which its caller must test before making a paragraph of it. ConclusionParagraphs draws on the
 * same data and gives the last section its text. Nothing here changes the solve.
 */
#include "window/report/report_content.h"

#include <QCoreApplication>
#include <algorithm>

#include "regional/translation.h"
#include "solver/texts/bracket_text.h"
#include "solver/texts/counted_words.h"
#include "solver/texts/explanation_lines.h"
#include "solver/texts/no_roots_line_text.h"
#include "solver/texts/verdict_texts.h"

namespace rootscan {

namespace {

using Kind = ReportBlock::Kind;

ReportBlock Paragraph(std::string text) {
  return {Kind::kParagraph, std::move(text), {}, {}, std::nullopt};
}

ReportBlock Table(TextTable table, std::string caption = {}) {
  return {Kind::kTable, std::move(caption), {}, std::move(table), std::nullopt};
}

// The report's own words come from the window's catalogue; a pattern's %1… take the values.
std::string Words(const QString& translated) {
  return translated.toStdString();
}

// A run of hundreds of steps: its first rows show how it began, its last how it ended.
ReportBlock IterationBlock(TextTable table, std::string caption) {
  ReportBlock block = Table(std::move(table), std::move(caption));
  auto& rows = block.table.rows;
  // A table of 25 rows is still shown whole. As this limit is above twice the 10 rows kept at each
  // end, the subtraction below cannot wrap around: the shortest table cut, of 26 rows, leaves out
  // 6.
  if (rows.size() <= kIterationRowsInFull)
    return block;
  const std::size_t leftOut = rows.size() - 2 * kIterationRowsAtEachEnd;
  // With 40 rows this removes indexes 10 to 29, leaving 20 rows: the old 0 to 9 and 30 to 39. The
  // count left out has to be taken before, while the full size is known.
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kIterationRowsAtEachEnd),
             rows.end() - static_cast<std::ptrdiff_t>(kIterationRowsAtEachEnd));
  // The gap's position counts in the shortened table: before row 10, which is now the first of the
  // closing rows. The gap is no row of the table itself, so the layout has to add one for it.
  block.gap = ReportBlock::Gap{
      kIterationRowsAtEachEnd,
      Filled(Words(QCoreApplication::translate("LabReport", "… не показано строк: %1 …")),
             {std::to_string(leftOut)})};
  return block;
}

// Said above the tables of the first sign changes when there are more.
std::string SignChangesLeftOut(const SolveExplanation& e) {
  // Past the test below, shown is exactly kSignChangesInFull, since the smaller of the two counts
  // differs from the number of records only when the limit is the smaller. With 1000 records the
  // sentence gives 20, 1000 and 980.
  const std::size_t shown = SignChangesShownInFull(e);
  if (shown == e.records.size())
    return {};
  //: %1 is the count with its noun, "20 смен" (знака) in Russian, "20 sign changes" in English.
  return Filled(Words(QCoreApplication::translate(
                    "LabReport", "Таблицы даны для первых %1 знака из %2; не показаны: %3.")),
                {CountedText(shown, Noun("the first N sign changes", "смены", "смен", "смен")),
                 std::to_string(e.records.size()), std::to_string(e.records.size() - shown)});
}

std::string SeparatorName(char separator) {
  const std::string symbol(1, separator);
  if (separator == ',')
    return Filled(Words(QCoreApplication::translate("LabReport", "«%1» (запятая)")), {symbol});
  if (separator == '.')
    return Filled(Words(QCoreApplication::translate("LabReport", "«%1» (точка)")), {symbol});
  // A separator that is neither comma nor point is shown as its bare symbol, with no name after
  // it.
  return Filled(Words(QCoreApplication::translate("LabReport", "«%1»")), {symbol});
}

// "[4,0000000; 7,0000000]"
std::string Interval(Extended low, Extended high, char separator) {
  return "[" + ReportNumberText(low, separator) + "; " + ReportNumberText(high, separator) + "]";
}

// The glue goes in only once there is text before it, so one part comes back unchanged and no
// parts give an empty string. An empty first part gets no glue after it, while an empty one
// further on does.
std::string Joined(const std::vector<std::string>& parts, const std::string& glue) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : glue) + part;
  return text;
}

// "строка 1" or "уточнение 4", for a refinement that faulted before its line.
std::string RecordName(const RefinementRecord& record) {
  const std::string index = std::to_string(record.index);
  return record.line.empty()
             ? Filled(Words(QCoreApplication::translate("LabReport", "уточнение %1")), {index})
             : Filled(Words(QCoreApplication::translate("LabReport", "строка %1")), {index});
}

// A line that landed on a root outside its own sign change still counts as giving that root.
// nearestRoot is optional and is tested before it is read; it holds an index into
// certification.roots, not a value.
bool StandsForRoot(const RecordVerdict& v, std::size_t root) {
  return (v.verdict == Verdict::kRoot || v.verdict == Verdict::kOtherRoot) && v.nearestRoot &&
         *v.nearestRoot == root;
}

// The report numbers of the lines that stand for certified root `root`.
std::vector<std::string> LinesForRoot(const SolveExplanation& e, std::size_t root) {
  // The numbers returned are the records' own indexes, as the report prints them, not positions in
  // the list. They come in record order, and an empty result means that the root was missed.
  std::vector<std::string> numbers;
  for (std::size_t n = 0; n < e.records.size() && n < e.verdicts.records.size(); ++n) {
    if (StandsForRoot(e.verdicts.records[n], root))
      numbers.push_back(std::to_string(e.records[n].index));
  }
  return numbers;
}

// №, the root, the lines that stand for it. A multiplicity would be one more column here.
TextTable RootsTable(const SolveExplanation& e, char separator) {
  TextTable table{{Words(QCoreApplication::translate("LabReport", "№")),
                   Words(QCoreApplication::translate("LabReport", "Корень")),
                   Words(QCoreApplication::translate("LabReport", "Строки отчёта"))},
                  {}};
  const auto& roots = e.certification.roots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const std::vector<std::string> lines = LinesForRoot(e, i);
    table.rows.push_back({std::to_string(i + 1), CertifiedRootText(roots[i], separator),
                          lines.empty()
                              ? Words(QCoreApplication::translate("LabReport", "пропущен"))
                              : Joined(lines, ", ")});
  }
  return table;
}

// The pointer leads into the caller's vector and is good only while that vector lives unchanged.
// It is null when the method has no run for this sign change, so callers have to test it.
const MethodReport* ReportOf(const std::vector<MethodReport>& reports, MethodId method) {
  for (const MethodReport& report : reports) {
    if (report.run.method == method)
      return &report;
  }
  return nullptr;
}

// The method's name in the reader's language, in the quotes of that language.
std::string Quoted(MethodId method) {
  return Filled(Words(QCoreApplication::translate("LabReport", "«%1»")), {MethodName(method)});
}

// An evaluation with f' (and f'') costs about as much as two of f alone.
int Cost(const MethodRun& run) {
  // For example, 5 evaluations of which 4 came with derivatives cost 5 + 4 = 9.
  return run.evaluations + run.derivativeEvaluations;
}

// Reads e.coverage without a test, so the caller must have made sure that it is set. The interval
// ends at certifiedUpTo rather than at the end the user typed, so the sentence claims no more than
// was certified.
std::string RootsProven(const SolveExplanation& e, char separator) {
  const std::string where = Interval(e.coverage->start, e.certifiedUpTo, separator);
  const auto& roots = e.certification.roots;
  if (roots.empty())
    return Filled(Words(QCoreApplication::translate("LabReport", "На %1 доказанных корней нет.")),
                  {where});
  std::vector<std::string> values;
  for (const CertifiedRoot& root : roots)
    values.push_back(CertifiedRootText(root, separator));
  return Filled(Words(QCoreApplication::translate("LabReport", "На %1 доказано корней: %2 — %3.")),
                {where, std::to_string(roots.size()), Joined(values, "; ")});
}

// "1 и 2", "1, 2 и 5".
std::string Enumerated(std::vector<std::string> parts) {
  // None or one needs no "и" and is returned as it is. Otherwise the last item is taken off first,
  // so that only those before it are joined with commas: 1, 2, 5 becomes "1, 2" and "5".
  if (parts.size() < 2)
    return Joined(parts, "");
  const std::string last = std::move(parts.back());
  parts.pop_back();
  //: The last two of a list: %1 is all but the last item, joined with commas ("1, 2").
  return Filled(Words(QCoreApplication::translate("LabReport", "%1 и %2")),
                {Joined(parts, ", "), last});
}

// "1 вычисление", "3 вычисления", "7 вычислений".
std::string EvaluationCount(int n) {
  return CountedText(n, Noun("N evaluations", "вычисление", "вычисления", "вычислений"));
}

// One sentence per root: which lines of the report give it, or that none does.
std::string LinesStandingForRoots(const SolveExplanation& e, char separator) {
  std::vector<std::string> sentences;
  for (std::size_t i = 0; i < e.certification.roots.size(); ++i) {
    const std::vector<std::string> lines = LinesForRoot(e, i);
    const std::string root = CertifiedRootText(e.certification.roots[i], separator);
    // None, one and several lines each have a whole pattern of their own, because the verb changes
    // with the number and a translation may change more than that.
    if (lines.empty())
      sentences.push_back(
          Filled(Words(QCoreApplication::translate(
                     "LabReport", "Корень %1 не дала ни одна строка отчёта: он пропущен.")),
                 {root}));
    else if (lines.size() == 1)
      sentences.push_back(Filled(
          Words(QCoreApplication::translate("LabReport", "Корень %1 даёт строка отчёта %2.")),
          {root, lines.front()}));
    else
      sentences.push_back(Filled(
          Words(QCoreApplication::translate("LabReport", "Корень %1 дают строки отчёта %2.")),
          {root, Enumerated(lines)}));
  }
  return Joined(sentences, " ");
}

// Per sign change, the methods that reached its root with the fewest evaluations of f.
std::string FewestEvaluations(const SolveForReport& solve) {
  const SolveExplanation& e = solve.explanation;
  std::vector<std::string> sentences;
  // Bounded by both lists, since n indexes the records as well as the methods' runs, and the runs
  // may cover fewer sign changes than the limit allows.
  const std::size_t inFull = std::min(SignChangesShownInFull(e), solve.methods.size());
  for (std::size_t n = 0; n < inFull; ++n) {
    std::vector<const MethodReport*> converged;
    for (const MethodReport& report : solve.methods[n]) {
      // Only methods that reached the root of this very sign change compete: a cheap run that
      // ended at another root must not win.
      if (report.verdict.verdict == Verdict::kRoot)
        converged.push_back(&report);
    }
    // min_element on an empty range returns its end, which must not be dereferenced, so a sign
    // change where no method converged is passed over and gets no sentence.
    if (converged.empty())
      continue;
    const int least = Cost((*std::min_element(converged.begin(), converged.end(),
                                              [](const MethodReport* a, const MethodReport* b) {
                                                return Cost(a->run) < Cost(b->run);
                                              }))
                               ->run);
    std::vector<std::string> names;
    for (const MethodReport* report : converged) {
      // Ties are all named, in the order of the runs: costs of 9, 7 and 7 name the second and
      // third methods. The least cost was found in this same list, so at least one name is found.
      if (Cost(report->run) == least)
        names.push_back(Quoted(report->run.method));
    }
    const std::string signChange = std::to_string(e.records[n].index);
    sentences.push_back(Filled(
        Words(names.size() == 1
                  ? QCoreApplication::translate(
                        "LabReport",
                        "Смена знака %1: метод %2 сошёлся к корню за %3 f — меньше всех.")
                  : QCoreApplication::translate(
                        "LabReport",
                        "Смена знака %1: методы %2 сошлись к корню за %3 f каждый — меньше всех.")),
        {signChange, Enumerated(names), EvaluationCount(least)}));
  }
  // Without this the explanation of how evaluations are counted would stand alone, with no
  // comparison after it.
  if (sentences.empty())
    return {};
  return Filled(Words(QCoreApplication::translate(
                    "LabReport",
                    "Методы, сошедшиеся к корню своей смены знака, сравнены по числу вычислений f "
                    "(вычисление вместе с f′ считается за два). %1")),
                {Joined(sentences, " ")});
}

std::string LinesThatWentElsewhere(const SolveForReport& solve) {
  const SolveExplanation& e = solve.explanation;
  std::vector<std::string> parts;
  for (std::size_t n = 0; n < e.records.size() && n < e.verdicts.records.size(); ++n) {
    const RecordVerdict& v = e.verdicts.records[n];
    // Any verdict but kRoot puts the line in the list, a refinement that faulted included.
    if (v.verdict == Verdict::kRoot)
      continue;
    std::string part = RecordName(e.records[n]) + " — " + VerdictLabel(v.verdict);
    // For a line that reached another root, the label is followed by that root's value, looked up
    // by its index among the certified ones.
    if (v.verdict == Verdict::kOtherRoot && v.nearestRoot)
      part += " " + CertifiedRootText(e.certification.roots[*v.nearestRoot], solve.separator);
    parts.push_back(part);
  }
  // Has to come before the test of parts: with no records parts is empty too, and the report would
  // say that every line converged when there was none.
  if (e.records.empty())
    return {};
  const std::string method = Quoted(solve.method);
  if (parts.empty())
    return Filled(Words(QCoreApplication::translate(
                      "LabReport",
                      "Метод %1 в каждой строке отчёта сошёлся к доказанному корню на своём "
                      "отрезке смены знака.")),
                  {method});
  return Filled(Words(QCoreApplication::translate(
                    "LabReport", "Метод %1 не пришёл к корню своей смены знака: %2.")),
                {method, Joined(parts, "; ")});
}

}  // namespace

// 7 records give 7, 1000 give 20. The sections on methods and iterations and the comparison in the
// conclusion all take their limit from here, so they cover the same sign changes.
std::size_t SignChangesShownInFull(const SolveExplanation& explanation) {
  return std::min(explanation.records.size(), kSignChangesInFull);
}

std::vector<std::string> ConclusionParagraphs(const SolveForReport& solve) {
  const SolveExplanation& e = solve.explanation;
  if (!e.coverage)
    return {};  // the solve ended before its scan: nothing was proven
  std::vector<std::string> paragraphs{RootsProven(e, solve.separator)};
  // The contradiction, when there is one, follows directly on the statement of what was proven,
  // which it is to be read against.
  if (std::optional<std::string> wrong = NoRootsLineContradiction(e, solve.separator))
    paragraphs.push_back(std::move(*wrong));
  // With no roots there would be no sentences to join, and an empty paragraph would get into the
  // conclusion.
  if (!e.certification.roots.empty())
    paragraphs.push_back(LinesStandingForRoots(e, solve.separator));
  // The elements of a braced list are const, so each text is copied into the loop's variable,
  // which can then be moved from.
  for (std::string text : {FewestEvaluations(solve), LinesThatWentElsewhere(solve)}) {
    if (!text.empty())
      paragraphs.push_back(std::move(text));
  }
  return paragraphs;
}

ReportContent LabReportContent(const SolveForReport& solve) {
  const SolveExplanation& e = solve.explanation;
  const char separator = solve.separator;
  ReportContent report{Words(QCoreApplication::translate("LabReport", "Отчёт о решении уравнения")),
                       {}};

  report.sections.push_back(
      {"",
       {Paragraph(Filled(Words(QCoreApplication::translate("LabReport", "Уравнение: %1")),
                         {solve.equation})),
        Paragraph(Filled(
            Words(QCoreApplication::translate("LabReport", "Дата: %1. Программа: rootscan %2.")),
            {solve.date, solve.version}))}});

  // The five fields are put in as they were typed, with no parsing or rounding, and are matched to
  // their names by position alone: a change in the order of solve.fields has to be made here too.
  report.sections.push_back(
      {Words(QCoreApplication::translate("LabReport", "Исходные данные")),
       {Table(
           {{Words(QCoreApplication::translate("LabReport", "Величина")),
             Words(QCoreApplication::translate("LabReport", "Значение"))},
            {{Words(QCoreApplication::translate("LabReport", "Начало интервала")), solve.fields[0]},
             {Words(QCoreApplication::translate("LabReport", "Конец интервала")), solve.fields[1]},
             {Words(QCoreApplication::translate("LabReport", "Шаг поиска")), solve.fields[2]},
             {Words(QCoreApplication::translate("LabReport", "Погрешность")), solve.fields[3]},
             {Words(QCoreApplication::translate("LabReport", "Шаг таблицы")), solve.fields[4]},
             {Words(QCoreApplication::translate("LabReport", "Десятичный знак")),
              SeparatorName(separator)}}})}});

  // The block only marks the chart's place: the picture is no part of the content and is handed to
  // ReportDocument separately.
  report.sections.push_back({Words(QCoreApplication::translate("LabReport", "График")),
                             {{Kind::kChart, {}, {}, {}, std::nullopt}}});

  // Any one of the three is enough. A solve that ended in an error before its first line still
  // gets this section, to hold the note that says so, while the table of lines waits for a record.
  if (!solve.lines.empty() || !solve.notes.empty() || !e.records.empty()) {
    ReportSection lines{Words(QCoreApplication::translate("LabReport", "Строки отчёта")), {}};
    lines.blocks.push_back(
        Paragraph(Filled(Words(QCoreApplication::translate("LabReport", "Метод уточнения: %1.")),
                         {Quoted(solve.method)})));
    if (!solve.lines.empty())
      lines.blocks.push_back({Kind::kReportLines, {}, solve.lines, {}, std::nullopt});
    for (const std::string& note : solve.notes)
      lines.blocks.push_back(Paragraph(note));
    if (!e.records.empty())
      lines.blocks.push_back(Table(LinesTable(e, separator)));
    report.sections.push_back(std::move(lines));
  }

  if (e.coverage) {
    ReportSection roots{Words(QCoreApplication::translate("LabReport", "Доказанные корни")), {}};
    // The table needs a root to show, but the explanation's lines are added either way, so a scan
    // that proved no roots still has its section.
    if (!e.certification.roots.empty())
      roots.blocks.push_back(Table(RootsTable(e, separator)));
    for (const std::string& text : ExplanationLines(e, separator))
      roots.blocks.push_back(Paragraph(text));
    report.sections.push_back(std::move(roots));
  }

  const std::size_t inFull = std::min(SignChangesShownInFull(e), solve.methods.size());
  ReportSection methods{
      Words(QCoreApplication::translate("LabReport", "Методы на каждой смене знака")), {}};
  for (std::size_t n = 0; n < inFull; ++n) {
    if (solve.methods[n].empty())
      continue;
    // The caption comes from the record with the same n, which exists because inFull is no larger
    // than the number of records.
    methods.blocks.push_back(Table(MethodsTable(solve.methods[n], separator),
                                   SignChangeHeading(e.records[n], separator)));
  }
  // The introduction is put in front only now, when it is known that there is a table for it to
  // introduce; without tables the whole section is dropped.
  if (!methods.blocks.empty()) {
    methods.blocks.insert(
        methods.blocks.begin(),
        Paragraph(Words(QCoreApplication::translate(
            "LabReport",
            "Каждый метод уточняет корень на отрезке смены знака [X; X′] с той же "
            "погрешностью (секущие «от X и B» — от точки поиска и конца интервала, как "
            "строки отчёта); «До корня» — расстояние от значения до доказанного корня."))));
    // Position 1 is right only because the introduction has just been put at 0. The order becomes
    // introduction, count left out, tables.
    if (std::string leftOut = SignChangesLeftOut(e); !leftOut.empty())
      methods.blocks.insert(methods.blocks.begin() + 1, Paragraph(std::move(leftOut)));
    report.sections.push_back(std::move(methods));
  }

  ReportSection iterations{
      Filled(Words(QCoreApplication::translate("LabReport", "Итерации метода %1")),
             {Quoted(solve.method)}),
      {}};
  for (std::size_t n = 0; n < inFull; ++n) {
    // Unlike the tables above, this section follows one method, that of the report lines. A sign
    // change where it was not run, or where its run has no start, is passed over without a
    // caption.
    const MethodReport* report = ReportOf(solve.methods[n], solve.method);
    if (report == nullptr || !report->run.start)
      continue;
    const RefinementRecord& record = e.records[n];
    const auto [left, right] = BracketTexts(record.scanPoint, record.nextScanPoint, separator);
    // The same choice as in RecordName: a record without a line is called a refinement, so that
    // the reader does not look for a report line that was never printed.
    const QString caption =
        record.line.empty()
            ? QCoreApplication::translate("LabReport", "Уточнение %1, смена знака [%2; %3]")
            : QCoreApplication::translate("LabReport", "Строка %1, смена знака [%2; %3]");
    iterations.blocks.push_back(
        IterationBlock(IterationTable(*report, separator),
                       Filled(Words(caption), {std::to_string(record.index), left, right})));
  }
  if (!iterations.blocks.empty()) {
    // There is no introduction here, so the count left out goes to the very front. It speaks of
    // the sign changes past the limit, not of those the loop passed over.
    if (std::string leftOut = SignChangesLeftOut(e); !leftOut.empty())
      iterations.blocks.insert(iterations.blocks.begin(), Paragraph(std::move(leftOut)));
    report.sections.push_back(std::move(iterations));
  }

  // The conclusion is empty when the solve ended before its scan, and the report then ends without
  // this heading.
  if (const std::vector<std::string> conclusion = ConclusionParagraphs(solve);
      !conclusion.empty()) {
    ReportSection last{Words(QCoreApplication::translate("LabReport", "Вывод")), {}};
    for (const std::string& text : conclusion)
      last.blocks.push_back(Paragraph(text));
    report.sections.push_back(std::move(last));
  }
  return report;
}

}  // namespace rootscan
