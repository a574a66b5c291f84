// The report's content without a window: which parts a solve gives it and in what order,
// the tables it takes from the solve, and the generated conclusion, checked against the
// solve's records and the methods' runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "testkit/counted_forms_reference.h"
#include "tests/window/report/expected_solve.h"
#include "window/report/report_content.h"

namespace rootscan {
namespace {

SolveForReport ForReport(const std::array<std::string, 5>& fields,
                         MethodId method = MethodId::kSecant, std::vector<std::string> notes = {},
                         const Equation& equation = Equation::BuiltIn()) {
  const ExpectedSolve solve = SolveAsTheCommandLine(fields, equation, method);
  SolveForReport report;
  report.equation = equation.DisplayText();
  report.date = "01.09.2026";
  report.version = "9.9.9";
  report.fields = fields;
  report.lines = solve.lines;
  report.notes = std::move(notes);
  report.explanation = solve.explanation;
  report.methods = solve.methods;
  report.method = method;
  return report;
}

std::vector<std::string> Headings(const ReportContent& content) {
  std::vector<std::string> headings;
  for (const ReportSection& section : content.sections)
    headings.push_back(section.heading);
  return headings;
}

const ReportSection* Section(const ReportContent& content, const std::string& heading) {
  for (const ReportSection& section : content.sections) {
    if (section.heading.starts_with(heading))
      return &section;
  }
  return nullptr;
}

struct PartsCase {
  std::string name;
  std::array<std::string, 5> fields;
  std::vector<std::string> notes;
  std::vector<std::string> headings;
};

void PrintTo(const PartsCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportParts : public ::testing::TestWithParam<PartsCase> {};

// Each part comes only when it has content, in the one order.
TEST_P(ReportParts, OnlyThoseWithContentInOrder) {
  const PartsCase& c = GetParam();
  const ReportContent content = LabReportContent(ForReport(c.fields, MethodId::kSecant, c.notes));
  EXPECT_EQ(content.title, "Отчёт о решении уравнения");
  EXPECT_EQ(Headings(content), c.headings);
}

const std::vector<std::string> kAlwaysThere = {"", "Исходные данные", "График"};

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> all = kAlwaysThere;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportParts,
    ::testing::Values(
        PartsCase{"roots_found",
                  {"4", "7", "0,5", "0,0001", "0,1"},
                  {},
                  With({"Строки отчёта", "Доказанные корни", "Методы на каждой смене знака",
                        "Итерации метода «секущих (от X и B)»", "Вывод"})},
        // The no-roots line is a report line; nothing was refined, so no method ran.
        PartsCase{"no_sign_change",
                  {"5,3", "5,4", "0,01", "0,0001", "0,1"},
                  {},
                  With({"Строки отчёта", "Доказанные корни", "Вывод"})},
        PartsCase{"input_message", {"7", "4", "0,5", "0,0001", "0,1"}, {}, kAlwaysThere},
        // A fault while the table was drawn: no line, no scan, but the front end's note.
        PartsCase{"fault_in_the_table",
                  {"-1", "1", "0,5", "0,0001", "0,5"},
                  {"Решение прервано ошибкой: Floating point division by zero."},
                  With({"Строки отчёта"})}),
    [](const ::testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

TEST(ReportContent, TitleAndInputsAsGiven) {
  const SolveForReport solve = ForReport({"4", "7", "0,5", "0,0001", "0,1"});
  const ReportContent content = LabReportContent(solve);
  const ReportSection& top = content.sections.front();
  ASSERT_EQ(top.blocks.size(), 2u);
  EXPECT_EQ(top.blocks[0].text, "Уравнение: e^x/x^3-sin^3(x)-2=0");
  EXPECT_NE(top.blocks[1].text.find("01.09.2026"), std::string::npos);
  EXPECT_NE(top.blocks[1].text.find("rootscan 9.9.9"), std::string::npos);
  const TextTable& inputs = Section(content, "Исходные данные")->blocks.front().table;
  ASSERT_EQ(inputs.rows.size(), 6u);
  for (std::size_t n = 0; n < 5; ++n)
    EXPECT_EQ(inputs.rows[n][1], solve.fields[n]);
  EXPECT_EQ(inputs.rows[5][1], "«,» (запятая)");
}

// The iteration tables are those of the method the lines came from, one per record, each
// with x_0 (for the secant, X before it) and its steps up to the last.
TEST(ReportContent, IterationTablesOfTheLinesMethod) {
  for (const MethodId method : {MethodId::kSecant, MethodId::kBisection, MethodId::kNewton}) {
    const SolveForReport solve = ForReport({"4", "7", "0,5", "1E-9", "0,1"}, method);
    const ReportContent content = LabReportContent(solve);
    const ReportSection* iterations =
        Section(content, std::string("Итерации метода «") + MethodRussianName(method) + "»");
    ASSERT_NE(iterations, nullptr) << MethodKey(method);
    ASSERT_EQ(iterations->blocks.size(), solve.explanation.records.size());
    for (std::size_t n = 0; n < iterations->blocks.size(); ++n) {
      const MethodReport* run = nullptr;
      for (const MethodReport& report : solve.methods[n])
        run = report.run.method == method ? &report : run;
      ASSERT_NE(run, nullptr);
      const ReportBlock& block = iterations->blocks[n];
      EXPECT_EQ(block.kind, ReportBlock::Kind::kTable);
      EXPECT_TRUE(block.text.starts_with("Строка " + std::to_string(n + 1) + ", смена знака ["))
          << block.text;
      // The secant's table opens with its other starting point, the scan point X; a long
      // run keeps its first and last rows (LongIterationTablesShowTheirEnds).
      const bool twoStarts = method == MethodId::kSecant;
      const std::size_t rows = run->run.steps.size() + (twoStarts ? 2 : 1);
      EXPECT_EQ(block.table.rows.size(),
                rows > kIterationRowsInFull ? 2 * kIterationRowsAtEachEnd : rows)
          << MethodKey(method);
      EXPECT_EQ(block.table.rows.front()[0], twoStarts ? "-1" : "0") << MethodKey(method);
      EXPECT_EQ(block.table.rows.back()[1], MethodValueText(run->run.steps.back().x, ','));
    }
  }
}

// Thousands of lines would give thousands of tables: every method and the iterations are
// shown on the first sign changes, and the report says how many it leaves out.
TEST(ReportContent, DenseSolveShowsTheFirstSignChangesInFull) {
  const SolveForReport solve = ForReport({"0,01", "1", "0,0001", "0,0001", "0,01"},
                                         MethodId::kSecant, {}, Equation::Parse("sin(1/x)", ','));
  const std::size_t records = solve.explanation.records.size();
  ASSERT_GT(records, kSignChangesInFull + 5);
  const std::string leftOut = "Таблицы даны для первых 20 смен знака из " +
                              std::to_string(records) +
                              "; не показаны: " + std::to_string(records - 20) + ".";
  const ReportContent content = LabReportContent(solve);
  for (const char* heading : {"Методы на каждой смене знака", "Итерации метода"}) {
    const ReportSection* section = Section(content, heading);
    ASSERT_NE(section, nullptr) << heading;
    std::vector<std::string> captions;
    bool told = false;
    for (const ReportBlock& block : section->blocks) {
      if (block.kind == ReportBlock::Kind::kTable)
        captions.push_back(block.text);
      told |= block.kind == ReportBlock::Kind::kParagraph && block.text == leftOut;
    }
    EXPECT_TRUE(told) << heading;
    ASSERT_EQ(captions.size(), kSignChangesInFull) << heading;
    EXPECT_TRUE(captions.back().starts_with("Смена знака 20:") ||
                captions.back().starts_with("Строка 20,"))
        << captions.back();
  }
  const std::vector<std::string> conclusion = ConclusionParagraphs(solve);
  const auto told = [&](const std::string& text) {
    return std::any_of(conclusion.begin(), conclusion.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(told("Смена знака 20: "));
  EXPECT_FALSE(told("Смена знака 21: "));
}

// A run of many steps shows its first and last rows, and how many are left out between;
// a short one stays whole.
TEST(ReportContent, LongIterationTablesShowTheirEnds) {
  for (const auto& [method, tolerance] :
       {std::pair{MethodId::kBisection, "1E-15"}, std::pair{MethodId::kSecant, "0,0001"}}) {
    const SolveForReport solve = ForReport({"4", "7", "0,5", tolerance, "0,1"}, method);
    const ReportContent content = LabReportContent(solve);
    const ReportSection* iterations = Section(content, "Итерации метода");
    ASSERT_NE(iterations, nullptr);
    ASSERT_EQ(iterations->blocks.size(), solve.explanation.records.size());
    for (std::size_t n = 0; n < iterations->blocks.size(); ++n) {
      const ReportBlock& block = iterations->blocks[n];
      const MethodReport* run = nullptr;
      for (const MethodReport& report : solve.methods[n])
        run = report.run.method == method ? &report : run;
      ASSERT_NE(run, nullptr);
      const TextTable whole = IterationTable(*run, ',');
      if (whole.rows.size() <= kIterationRowsInFull) {
        EXPECT_FALSE(block.gap.has_value());
        EXPECT_EQ(block.table.rows, whole.rows);
        continue;
      }
      const std::size_t end = kIterationRowsAtEachEnd;
      ASSERT_TRUE(block.gap.has_value()) << MethodKey(method);
      EXPECT_EQ(block.gap->before, end);
      EXPECT_EQ(block.gap->text,
                "… не показано строк: " + std::to_string(whole.rows.size() - 2 * end) + " …");
      ASSERT_EQ(block.table.rows.size(), 2 * end);
      EXPECT_TRUE(
          std::equal(whole.rows.begin(), whole.rows.begin() + end, block.table.rows.begin()));
      EXPECT_TRUE(
          std::equal(whole.rows.end() - end, whole.rows.end(), block.table.rows.begin() + end));
    }
  }
  // Bisection to 1E-15 from a bracket 0,5 wide takes some 50 steps: shortened.
  const SolveForReport bisection =
      ForReport({"4", "7", "0,5", "1E-15", "0,1"}, MethodId::kBisection);
  EXPECT_TRUE(Section(LabReportContent(bisection), "Итерации метода")->blocks[0].gap);
}

// The conclusion's third paragraph names, per sign change, the methods with the fewest
// evaluations (one with f' counted as two) among those that reached the root of their own
// sign change: every method named must cost no more than any such method, every one left
// out must cost more or not have reached it.
TEST(ReportConclusion, FewestEvaluationsAreTheLeast) {
  for (const char* step : {"0,5", "0,1", "0,01"}) {
    const SolveForReport solve = ForReport({"4", "7", step, "0,0001", "0,1"});
    const std::vector<std::string> paragraphs = ConclusionParagraphs(solve);
    const auto fewest = std::find_if(paragraphs.begin(), paragraphs.end(), [](const auto& p) {
      return p.starts_with(
          "Методы, сошедшиеся к корню своей смены знака, сравнены по числу "
          "вычислений f");
    });
    ASSERT_NE(fewest, paragraphs.end()) << step;
    EXPECT_NE(fewest->find("вычисление вместе с f′ считается за два"), std::string::npos);
    std::map<std::string, MethodId> byName;
    for (const MethodId method : kAllMethods)
      byName[MethodRussianName(method)] = method;
    for (std::size_t n = 0; n < solve.explanation.records.size(); ++n) {
      const std::string head = "Смена знака " + std::to_string(n + 1) + ": ";
      const std::size_t at = fewest->find(head);
      ASSERT_NE(at, std::string::npos) << *fewest;
      // Up to the next sign change's sentence.
      const std::size_t end = fewest->find(" Смена знака ", at);
      const std::string part =
          fewest->substr(at, end == std::string::npos ? std::string::npos : end - at);
      // "… сошёлся к корню за 7 вычислений f — меньше всех.": the count is the named ones'.
      std::smatch count;
      ASSERT_TRUE(std::regex_search(part, count,
                                    std::regex("(сошёлся|сошлись) к корню за (\\d+) вычислени")))
          << part;
      const auto cost = [](const MethodRun& run) {
        return run.evaluations + run.derivativeEvaluations;
      };
      int named = 0;
      for (const MethodReport& report : solve.methods[n]) {
        const std::string quoted = std::string("«") + MethodRussianName(report.run.method) + "»";
        const bool isNamed = part.find(quoted) != std::string::npos;
        named += isNamed ? 1 : 0;
        for (const MethodReport& other : solve.methods[n]) {
          if (other.verdict.verdict != Verdict::kRoot)
            continue;
          if (isNamed) {
            EXPECT_EQ(report.verdict.verdict, Verdict::kRoot) << part;
            EXPECT_LE(cost(report.run), cost(other.run)) << part;
            EXPECT_EQ(std::to_string(cost(report.run)), count[2].str()) << part;
          } else if (report.verdict.verdict == Verdict::kRoot && cost(report.run) > 0) {
            EXPECT_TRUE(std::any_of(solve.methods[n].begin(), solve.methods[n].end(),
                                    [&](const MethodReport& m) {
                                      return m.verdict.verdict == Verdict::kRoot &&
                                             cost(m.run) < cost(report.run);
                                    }))
                << quoted << " is left out of " << part;
          }
        }
      }
      EXPECT_GE(named, 1) << part;
    }
  }
}

struct ConclusionCase {
  std::string name;
  std::array<std::string, 5> fields;
  std::vector<std::string> parts;        // each held by some paragraph
  std::string equation = {};             // the built-in one when empty
  std::vector<std::string> absent = {};  // held by no paragraph
};

void PrintTo(const ConclusionCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportConclusionParts : public ::testing::TestWithParam<ConclusionCase> {};

TEST_P(ReportConclusionParts, SaysWhatTheSolveGave) {
  const ConclusionCase& c = GetParam();
  const SolveForReport solve =
      ForReport(c.fields, MethodId::kSecant, {},
                c.equation.empty() ? Equation::BuiltIn() : Equation::Parse(c.equation, ','));
  const std::vector<std::string> paragraphs = ConclusionParagraphs(solve);
  for (const std::string& part : c.parts) {
    EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(), [&](const std::string& p) {
      return p.find(part) != std::string::npos;
    })) << part;
  }
  for (const std::string& part : c.absent) {
    for (const std::string& p : paragraphs)
      EXPECT_EQ(p.find(part), std::string::npos) << p;
  }
  // Every certified root is named in the first paragraph.
  ASSERT_FALSE(paragraphs.empty());
  for (const CertifiedRoot& root : solve.explanation.certification.roots)
    EXPECT_NE(paragraphs.front().find(CertifiedRootText(root, ',')), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportConclusionParts,
    ::testing::Values(
        // Line 2 repeats the first root, the second root is missed.
        ConclusionCase{
            "repeat_and_miss",
            {"4", "7", "0,5", "0,0001", "0,1"},
            {"доказано корней: 3",
             "Корень 4,5952967165 дают строки отчёта 1 и 2. Корень 5,1605593162 не дала ни одна "
             "строка отчёта: он пропущен. Корень 6,1320009031 даёт строка отчёта 3.",
             "не пришёл к корню своей смены знака: строка 2 — другой корень "
             "4,5952967165."},
            {},
            {"Строка отчёта «"}},
        ConclusionCase{"every_line_a_root",
                       {"4", "7", "0,01", "0,0001", "0,1"},
                       {"доказано корней: 3", "Корень 4,5952967165 даёт строка отчёта 1.",
                        "Корень 5,1605593162 даёт строка отчёта 2.",
                        "Корень 6,1320009031 даёт строка отчёта 3.",
                        "в каждой строке отчёта сошёлся к доказанному корню"}},
        // The no-roots line stays, and the conclusion says it is wrong.
        ConclusionCase{"root_on_a_scan_point",
                       {"0", "4", "0,5", "0,0001", "0,1"},
                       {"доказано корней: 1 — 2,0000000000.",
                        "Строка отчёта «На заданном интервале простых корней нет» здесь неверна: "
                        "доказан простой корень 2,0000000000. Он лежит точно в точке поиска, где "
                        "f = 0, поэтому поиск не увидел смены знака."},
                       "x^2-4"},
        ConclusionCase{"two_roots_on_scan_points",
                       {"-3", "3", "1", "0,0001", "0,1"},
                       {"здесь неверна: доказаны простые корни -2,0000000000 и 2,0000000000. "
                        "Каждый лежит точно в точке поиска"},
                       "x^2-4"},
        // A double root is no simple one: the line holds.
        ConclusionCase{"double_root",
                       {"0", "2", "0,3", "0,0001", "0,1"},
                       {"доказано корней: 1 — 1,0000000000 (кратность 2)."},
                       "x^2-2x+1",
                       {"Строка отчёта «"}},
        ConclusionCase{"no_root",
                       {"5,3", "5,4", "0,01", "0,0001", "0,1"},
                       {"На [5,3000000; 5,4000000] доказанных корней нет."}},
        // A triple root, proven exactly: its multiplicity goes with it; the line's secants
        // stopped short of it.
        ConclusionCase{"multiple_root",
                       {"0", "2", "0,03", "0,0001", "0,1"},
                       {"доказано корней: 1 — 1,0000000000 (кратность 3).",
                        "Корень 1,0000000000 (кратность 3) не дала ни одна строка отчёта: он "
                        "пропущен.",
                        "строка 1 — не корень"},
                       "(x-1)^3"}),
    [](const ::testing::TestParamInfo<ConclusionCase>& info) { return info.param.name; });

// The count of the conclusion's fewest evaluations, «за 21 вычисление f», over every count
// of testkit::CountsToCheck: the first method to reach the root on the first sign change made
// to cost n, the others taken as not reaching it.
TEST(ReportConclusion, EvaluationCountsTakeTheFormTheirNumberAsks) {
  const SolveForReport solved = ForReport({"4", "7", "0,5", "0,0001", "0,1"});
  ASSERT_FALSE(solved.methods.empty());
  for (const long long n : testkit::CountsToCheck()) {
    SolveForReport solve = solved;
    bool cheapest = true;
    for (MethodReport& report : solve.methods[0]) {
      if (report.verdict.verdict != Verdict::kRoot)
        continue;
      if (!cheapest)
        report.verdict.verdict = Verdict::kNoRoot;
      report.run.derivativeEvaluations = 0;
      report.run.evaluations = static_cast<int>(n);
      cheapest = false;
    }
    ASSERT_FALSE(cheapest) << "no method reached the root";
    const std::string expected = " сошёлся к корню за " +
                                 testkit::ByDigits(n, "вычисление", "вычисления", "вычислений") +
                                 " f — меньше всех.";
    const std::vector<std::string> paragraphs = ConclusionParagraphs(solve);
    EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(),
                            [&](const std::string& p) { return p.find(expected) != p.npos; }))
        << n << ": «" << expected << "» not in the conclusion";
  }
}

// The certified roots' table names the lines that stand for each root, or says it was missed.
TEST(ReportContent, RootsTableNamesTheirLines) {
  const ReportContent content = LabReportContent(ForReport({"4", "7", "0,5", "0,0001", "0,1"}));
  const TextTable& roots = Section(content, "Доказанные корни")->blocks.front().table;
  ASSERT_EQ(roots.rows.size(), 3u);
  EXPECT_EQ(roots.rows[0][2], "1, 2");
  EXPECT_EQ(roots.rows[1][2], "пропущен");
  EXPECT_EQ(roots.rows[2][2], "3");
}

}  // namespace
}  // namespace rootscan
