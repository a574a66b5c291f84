// The report's own words for an English reader, without a window: the title and the
// headings, the inputs and the roots tables, the captions and the conclusion's sentences,
// with their values where the English sentence puts them. The names of the methods and the
// verdicts, and the tables of the solve, are the solver's texts, read in the solver's own
// tests; here they stand in “quotes” or apart.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "solver/texts/explanation_lines.h"
#include "testkit/text_language.h"
#include "tests/window/report/expected_solve.h"
#include "window/report/report_content.h"

namespace rootscan {
namespace {

// The window's catalogue as the program loads it, and the solver's texts in English.
class EnglishReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // are static and outlast this function.
    static int argc = 1;
    static char name[] = "report_content_english_test";
    static char* argv[] = {name, nullptr};
    application_ = new QCoreApplication(argc, argv);
    // The application is the translator's parent, so deleting the application in TearDownTestSuite
    // frees the translator too; a delete of its own would free it twice.
    translator_ = new QTranslator(application_);
    ASSERT_TRUE(translator_->load(QStringLiteral(ROOTSCAN_WINDOW_CATALOGUE)));
    QCoreApplication::installTranslator(translator_);
  }
  static void TearDownTestSuite() {
    // Qt allows one application object at a time. EnglishConclusion inherits these functions and
    // runs as a suite of its own, so the application has to be gone before the next set-up creates
    // another.
    delete application_;
    application_ = nullptr;
  }

  // Not static, unlike the two below: it is built before each test body and destroyed after it,
  // while the application and the translator serve the whole suite.
  testkit::TextLanguage english_{"en_US.UTF-8"};
  static inline QCoreApplication* application_ = nullptr;
  static inline QTranslator* translator_ = nullptr;
};

// Solves the equation and copies the result into the structure the report is built from. The date
// and the version are fixed, so the tests can compare whole lines of text.
SolveForReport ForReport(const std::array<std::string, 5>& fields,
                         const Equation& equation = Equation::BuiltIn()) {
  // The method given here must be the one stored in report.method below, since the lines come from
  // it.
  const ExpectedSolve solve = SolveAsTheCommandLine(fields, equation, MethodId::kSecant);
  SolveForReport report;
  report.equation = equation.DisplayText();
  report.date = "01.09.2026";
  report.version = "9.9.9";
  report.fields = fields;
  report.lines = solve.lines;
  report.explanation = solve.explanation;
  report.methods = solve.methods;
  report.method = MethodId::kSecant;
  return report;
}

// The text with what the solver names in it taken out: the methods, in quotes.
std::string OwnWords(std::string text) {
  const std::string open = "“", close = "”";
  // Erasing leaves the empty pair of quotes in place, so the search goes on just behind that pair:
  // “a” and “b” becomes “” and “”. The quotes take several bytes each in UTF-8, hence size()
  // rather than 1.
  for (std::size_t at = text.find(open); at != std::string::npos;
       at = text.find(open, at + open.size() + close.size())) {
    // An opening quote with no closing one ends the loop, and the rest of the text stays as it is.
    const std::size_t end = text.find(close, at + open.size());
    if (end == std::string::npos)
      break;
    text.erase(at + open.size(), end - at - open.size());
  }
  return text;
}

TEST_F(EnglishReport, TitleHeadingsAndInputs) {
  const SolveForReport solve = ForReport({"4", "7", "0,01", "0,0001", "0,1"});
  const ReportContent content = LabReportContent(solve);
  EXPECT_EQ(content.title, "Report on solving an equation");
  std::vector<std::string> headings;
  for (const ReportSection& section : content.sections)
    headings.push_back(OwnWords(section.heading));
  // The first section has no heading. The empty quotes stand where OwnWords removed the method's
  // name.
  EXPECT_EQ(headings, (std::vector<std::string>{
                          "", "Input data", "Chart", "Report lines", "Certified roots",
                          "Every method on each sign change", "Iterations of “”", "Conclusion"}));
  const auto& top = content.sections.front().blocks;
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].text, "Equation: e^x/x^3-sin^3(x)-2=0");
  EXPECT_EQ(top[1].text, "Date: 01.09.2026. Program: rootscan 9.9.9.");
  const TextTable& inputs = content.sections[1].blocks.front().table;
  EXPECT_EQ(inputs.header, (std::vector<std::string>{"Quantity", "Value"}));
  std::vector<std::string> names;
  for (const auto& row : inputs.rows)
    names.push_back(row[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"Interval start", "Interval end", "Search step",
                                             "Tolerance", "Table step", "Decimal symbol"}));
  EXPECT_EQ(inputs.rows.back()[1], "“,” (comma)");
  ASSERT_EQ(inputs.rows.size(), 6u);
  // The first five rows follow the order of the fields and show them as typed, decimal comma
  // included; the sixth, the decimal symbol, is checked above.
  for (std::size_t n = 0; n < 5; ++n)
    EXPECT_EQ(inputs.rows[n][1], solve.fields[n]);

  // Every paragraph and caption the report writes itself, in English: the explanation's
  // sentences are the solver's.
  const std::vector<std::string> explanation = ExplanationLines(solve.explanation, ',');
  for (const ReportSection& section : content.sections) {
    for (const ReportBlock& block : section.blocks) {
      // Only a paragraph equal to a whole explanation line is passed over; one that merely
      // contains such a line is still checked.
      if (block.kind == ReportBlock::Kind::kParagraph &&
          std::find(explanation.begin(), explanation.end(), block.text) != explanation.end())
        continue;
      if (block.kind == ReportBlock::Kind::kTable && block.text.starts_with("Смена знака"))
        continue;  // the solver's heading of a sign change
      // The text of a gap in a shortened table is joined to the caption, so one check covers both.
      // Russian inside quotes does not count, as OwnWords removes it first.
      const std::string own = OwnWords(block.text + (block.gap ? block.gap->text : ""));
      EXPECT_FALSE(testkit::HasCyrillic(own)) << own;
    }
  }
}

TEST_F(EnglishReport, RootsTableAndIterationCaptions) {
  const ReportContent content = LabReportContent(ForReport({"4", "7", "0,5", "0,0001", "0,1"}));
  // Sections are taken by position, in the order the headings test above fixes: 4 is the certified
  // roots, 6 the iterations.
  const ReportSection& roots = content.sections[4];
  ASSERT_EQ(roots.blocks.front().kind, ReportBlock::Kind::kTable);
  const TextTable& table = roots.blocks.front().table;
  EXPECT_EQ(table.header, (std::vector<std::string>{"No.", "Root", "Report lines"}));
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0][2], "1, 2");
  EXPECT_EQ(table.rows[1][2], "missed");
  const ReportSection& iterations = content.sections[6];
  std::vector<std::string> captions;
  for (const ReportBlock& block : iterations.blocks)
    captions.push_back(block.text);
  ASSERT_FALSE(captions.empty());
  EXPECT_TRUE(
      std::regex_match(captions.front(), std::regex(R"(Line 1, sign change \[4,\d+; \d,\d+\])")))
      << captions.front();
}

struct SentenceCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::array<std::string, 5> fields;
  std::string equation;                // the built-in one when empty
  std::vector<std::string> sentences;  // each held by some paragraph of the conclusion
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class EnglishConclusion : public EnglishReport,
                          public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(EnglishConclusion, SaysItInWholeSentences) {
  const SentenceCase& c = GetParam();
  const SolveForReport solve = ForReport(
      c.fields, c.equation.empty() ? Equation::BuiltIn() : Equation::Parse(c.equation, ','));
  const std::vector<std::string> paragraphs = ConclusionParagraphs(solve);
  for (const std::string& sentence : c.sentences) {
    // Quoted names are removed from the paragraph before the search, so the expected sentences are
    // written with “”. Each must lie within a single paragraph, but their order is not checked.
    EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(), [&](const std::string& p) {
      return OwnWords(p).find(sentence) != std::string::npos;
    })) << sentence;
  }
}

// The first two cases differ only in the search step: 0,5 misses a root, 0,01 gives each root its
// own line. In the third, x^2+1 has no real root.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishConclusion,
    ::testing::Values(
        SentenceCase{"repeat_and_miss",
                     {"4", "7", "0,5", "0,0001", "0,1"},
                     "",
                     {"Roots certified on [4,0000000; 7,0000000]: 3 — 4,5952967165; "
                      "5,1605593162; 6,1320009031.",
                      "The root 4,5952967165 is given by report lines 1 and 2. No report line "
                      "gives the root 5,1605593162: it is missed. The root 6,1320009031 is "
                      "given by report line 3.",
                      "“” did not reach the root of its own sign change: line 2 — "}},
        SentenceCase{"every_line_a_root",
                     {"4", "7", "0,01", "0,0001", "0,1"},
                     "",
                     {"“” reached the certified root of its sign change bracket in every "
                      "report line.",
                      "The methods that reached the root of their sign change are compared by "
                      "their evaluations of f (an evaluation together with f′ counts as two). "
                      "Sign change 1: “”"}},
        SentenceCase{"no_root",
                     {"1", "2", "0,1", "0,0001", "0,1"},
                     "x^2+1",
                     {"No root is certified on [1,0000000; 2,0000000]."}}),
    [](const ::testing::TestParamInfo<SentenceCase>& info) { return info.param.name; });

// More sign changes than the report gives tables for: the count with its English noun.
TEST_F(EnglishReport, SignChangesLeftOutCountedInEnglish) {
  // sin(1/x) is zero at 1/(kπ), which gives 31 zeros between 0,01 and 1. The closest two lie about
  // 0,00034 apart, more than the step 0,0001, so the scan can tell them apart.
  const SolveForReport solve =
      ForReport({"0,01", "1", "0,0001", "0,0001", "0,01"}, Equation::Parse("sin(1/x)", ','));
  const std::size_t records = solve.explanation.records.size();
  // Also guards the unsigned subtraction below, which would wrap round with fewer than 20 records.
  // The 20 is written out in the expected text, so a change of kSignChangesInFull must be made
  // there too.
  ASSERT_GT(records, kSignChangesInFull);
  const std::string expected = "The tables are given for the first 20 sign changes of " +
                               std::to_string(records) +
                               "; not shown: " + std::to_string(records - 20) + ".";
  int found = 0;
  for (const ReportSection& section : LabReportContent(solve).sections) {
    for (const ReportBlock& block : section.blocks)
      found += block.text == expected ? 1 : 0;
  }
  // Two sections are cut short, the methods on each sign change and the iterations, and each
  // carries the sentence once.
  EXPECT_EQ(found, 2) << expected;
}

}  // namespace
}  // namespace rootscan
