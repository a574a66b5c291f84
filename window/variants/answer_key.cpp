/*
 * Turns the contents of solved reports into an answer key in two forms: report content with a
 * table, and CSV text. AnswerOfReport copies what one row needs, and AnswerCells makes that into
 * seven strings which both forms share. The two heading lists follow the order of those strings,
 * so adding, dropping or moving a column means changing all three together.
 */
#include "window/variants/answer_key.h"

#include "regional/translation.h"
#include "solver/texts/certification_texts.h"

namespace rootscan {

namespace {

// Not marked for translation as kTableHeader is, so a program reading the CSV finds the same
// column names in every language.
const std::vector<std::string> kCsvHeader = {"name",  "equation",   "method",      "lines",
                                             "roots", "iterations", "last_iterate"};
const char* const kTableHeader[] = {N_("Вариант"),
                                    N_("Уравнение"),
                                    N_("Метод"),
                                    N_("Строки отчёта"),
                                    N_("Доказанные корни"),
                                    N_("Итераций"),
                                    N_("Последнее приближение")};

std::string OneALine(const std::vector<std::string>& values) {
  std::string cell;
  for (const std::string& value : values)
    cell += (cell.empty() ? "" : "\n") + value;
  return cell;
}

// The line breaks that OneALine puts into a cell force quotes too, so a cell of several lines
// stays inside one record. Quotes are doubled: a"b,c becomes "a""b,c".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

// The comma depends on the index, not on whether the record is still empty, so an empty first
// field keeps its column: an empty field and x give ",x" and the line end.
std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t n = 0; n < fields.size(); ++n)
    record += (n == 0 ? "" : ",") + CsvField(fields[n]);
  return record + "\r\n";
}

std::string Listed(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers)
    text += (text.empty() ? "" : ", ") + std::to_string(number);
  return text;
}

}  // namespace

VariantAnswer AnswerOfReport(const std::string& name, const SolveForReport& solve) {
  VariantAnswer answer;
  answer.name = name;
  answer.equation = solve.equation;
  answer.method = solve.method;
  answer.lines = solve.lines;
  answer.roots = solve.explanation.certification.roots;
  for (const RefinementRecord& record : solve.explanation.records)
    answer.runs.push_back({record.run.iterations, record.run.value});
  return answer;
}

// Iterations and last iterates are filled in step, so the nth line of one cell belongs with the
// nth line of the other; the dash for a missing iterate holds its place.
std::vector<std::string> AnswerCells(const VariantAnswer& answer, char separator) {
  std::vector<std::string> roots, iterations, values;
  for (const CertifiedRoot& root : answer.roots)
    roots.push_back(CertifiedRootText(root, separator));
  for (const VariantAnswer::RunEnd& run : answer.runs) {
    iterations.push_back(std::to_string(run.iterations));
    values.push_back(run.value ? MethodValueText(*run.value, separator) : "—");
  }
  return {answer.name,     answer.equation,      MethodName(answer.method), OneALine(answer.lines),
          OneALine(roots), OneALine(iterations), OneALine(values)};
}

ReportContent AnswerKeyContent(const std::vector<VariantAnswer>& answers, const AnswerKeyRun& run,
                               char separator) {
  ReportContent content;
  content.title = Translated("Ответы к вариантам");
  ReportSection section;
  const auto paragraph = [&](std::string text) {
    section.blocks.push_back({ReportBlock::Kind::kParagraph, std::move(text), {}, {}, {}});
  };
  paragraph(Filled(Translated("Список вариантов: %1. Составлено %2, rootscan %3."),
                   {run.listFile, run.date, run.version}));
  paragraph(Filled(Translated("Записано отчётов: %1 из %2."),
                   {std::to_string(answers.size()), std::to_string(run.variants)}));
  if (!run.notWritten.empty())
    paragraph(
        Filled(Translated("Не записаны варианты строк списка: %1."), {Listed(run.notWritten)}));
  TextTable table;
  for (const char* heading : kTableHeader)
    table.header.push_back(Translated(heading));
  for (const VariantAnswer& answer : answers) {
    std::vector<std::string> cells = AnswerCells(answer, separator);
    // An empty cell on paper looks like a value left out by mistake.
    for (std::string& cell : cells) {
      // Filled in here and not in AnswerCells, so that the CSV keeps the field empty.
      if (cell.empty())
        cell = "—";
    }
    table.rows.push_back(std::move(cells));
  }
  // With no answers the section holds its paragraphs alone, without a table of headings only.
  if (!table.rows.empty())
    section.blocks.push_back({ReportBlock::Kind::kTable, {}, {}, std::move(table), {}});
  content.sections.push_back(std::move(section));
  return content;
}

std::string AnswerKeyCsv(const std::vector<VariantAnswer>& answers) {
  std::string csv = CsvRecord(kCsvHeader);
  for (const VariantAnswer& answer : answers)
    csv += CsvRecord(AnswerCells(answer, '.'));
  return csv;
}

}  // namespace rootscan
