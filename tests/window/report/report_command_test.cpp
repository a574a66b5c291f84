// rootscan --report as a script runs it, with no display: the report of a solve of the
// built-in and of a typed equation, read with pdftotext, pdffonts and pdfimages, and the ODT
// unpacked; long tables that repeat their header on every page; and the runs that must write
// nothing, telling why as rootscan-cli tells it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "solver/solve_tables.h"
#include "solver/texts/explanation_lines.h"
#include "tests/window/report/expected_solve.h"
#include "tests/window/report/report_tools.h"
#include "window/report/report_content.h"

namespace rootscan {
namespace {

namespace fs = std::filesystem;

// No DISPLAY, no WAYLAND_DISPLAY: the environment is all there is.
const std::vector<std::string> kNoDisplay = {"LANG=ru_RU.UTF-8"};

class ReportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/rootscan-reportXXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

ProcessResult Report(const std::vector<std::string>& arguments) {
  return RunProcess(ROOTSCAN_WINDOW_PATH, arguments, kNoDisplay);
}

struct SolveCase {
  std::string name;
  std::string equation;  // empty: the built-in one
  MethodId method;
  std::array<std::string, 5> fields;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<std::string> Arguments(const SolveCase& c, const std::string& file) {
  std::vector<std::string> arguments{"--report", file, "--method", MethodKey(c.method)};
  if (!c.equation.empty())
    arguments.insert(arguments.end(), {"--equation", c.equation});
  arguments.push_back("--");
  arguments.insert(arguments.end(), c.fields.begin(), c.fields.end());
  return arguments;
}

ExpectedSolve Expected(const SolveCase& c) {
  const Equation equation =
      c.equation.empty() ? Equation::BuiltIn() : Equation::Parse(c.equation, ',');
  return SolveAsTheCommandLine(c.fields, equation, c.method);
}

// The rows of an iteration table that the report shows: a long one's first and last, with
// the row that counts those between as a single cell.
std::vector<std::vector<std::string>> ShownIterationRows(const TextTable& table) {
  const auto& rows = table.rows;
  if (rows.size() <= kIterationRowsInFull)
    return rows;
  const auto end = static_cast<std::ptrdiff_t>(kIterationRowsAtEachEnd);
  std::vector<std::vector<std::string>> shown(rows.begin(), rows.begin() + end);
  shown.push_back(
      {"… не показано строк: " + std::to_string(rows.size() - 2 * kIterationRowsAtEachEnd) + " …"});
  shown.insert(shown.end(), rows.end() - end, rows.end());
  return shown;
}

class ReportOfASolve : public ReportCommand, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(ReportOfASolve, PdfHoldsTheSolveInEmbeddedFonts) {
  const SolveCase& c = GetParam();
  const std::string file = Path("lab.pdf");
  const ProcessResult run = Report(Arguments(c, file));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");

  const ExpectedSolve expected = Expected(c);
  ASSERT_FALSE(expected.explanation.records.empty());
  const std::string text = PdfText(file);
  const Equation equation =
      c.equation.empty() ? Equation::BuiltIn() : Equation::Parse(c.equation, ',');
  EXPECT_NE(text.find("Уравнение: " + equation.DisplayText()), std::string::npos) << text;
  const char* inputs[] = {"Начало интервала", "Конец интервала", "Шаг поиска", "Погрешность",
                          "Шаг таблицы"};
  for (std::size_t n = 0; n < 5; ++n)
    EXPECT_TRUE(HasLineWith(text, {inputs[n], c.fields[n]})) << inputs[n];
  for (const std::string& line : expected.lines)
    EXPECT_NE(text.find(line), std::string::npos) << line;
  for (const CertifiedRoot& root : expected.explanation.certification.roots)
    EXPECT_NE(text.find(CertifiedRootText(root, ',')), std::string::npos);
  for (const MethodId method : kAllMethods)
    EXPECT_NE(text.find(MethodRussianName(method)), std::string::npos) << MethodKey(method);
  // Every row the iteration tables of the lines' method show: n, x_n, f(x_n) on one line.
  const std::vector<const MethodReport*> runs = ReportsOf(expected, c.method);
  ASSERT_EQ(runs.size(), expected.explanation.records.size());
  for (const MethodReport* report : runs) {
    for (const std::vector<std::string>& row : ShownIterationRows(IterationTable(*report, ',')))
      EXPECT_TRUE(HasLineWith(text, {row[0], row[1], row[2]})) << row[0] << " " << row[1];
  }

  const std::vector<PdfFont> fonts = PdfFonts(file);
  EXPECT_FALSE(fonts.empty());
  for (const PdfFont& font : fonts)
    EXPECT_TRUE(font.embedded) << font.name;
  // The chart is drawn in lines and text: no picture of pixels in the file.
  EXPECT_EQ(PdfImageCount(file), 0);
}

// The ODT holds the same tables, cell for cell: the lines with their verdicts, every method
// on every sign change, and the iterations, each under its caption.
TEST_P(ReportOfASolve, OdtHoldsTheSameTables) {
  const SolveCase& c = GetParam();
  const std::string file = Path("lab.odt");
  const ProcessResult run = Report(Arguments(c, file));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto tables = OdtTables(OdtContent(file));
  const ExpectedSolve expected = Expected(c);
  const SolveExplanation& e = expected.explanation;

  std::vector<std::vector<std::vector<std::string>>> wanted;
  const auto add = [&](const TextTable& table, const std::string& caption) {
    std::vector<std::vector<std::string>> rows;
    if (!caption.empty())
      rows.push_back({caption});  // one cell spanning the row
    rows.push_back(table.header);
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    wanted.push_back(rows);
  };
  add(LinesTable(e, ','), "");
  for (std::size_t n = 0; n < e.records.size(); ++n)
    add(MethodsTable(expected.methods[n], ','), SignChangeHeading(e.records[n], ','));
  const std::vector<const MethodReport*> runs = ReportsOf(expected, c.method);
  for (const MethodReport* report : runs)
    add({IterationTable(*report, ',').header, ShownIterationRows(IterationTable(*report, ','))},
        "");
  for (const auto& table : wanted) {
    const bool found = std::any_of(tables.begin(), tables.end(), [&](const auto& t) {
      // The iteration tables' captions name the line: compared from the header on.
      if (t.size() == table.size() + 1 && table.front().size() > 1)
        return std::equal(table.begin(), table.end(), t.begin() + 1);
      return t == table;
    });
    EXPECT_TRUE(found) << "no table that starts with " << table.front().front();
  }
  EXPECT_NE(OdtContent(file).find("Pictures/"), std::string::npos) << "the chart is missing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportOfASolve,
    ::testing::Values(
        SolveCase{
            "built_in_default_input", "", MethodId::kSecant, {"4", "7", "0,01", "0,0001", "0,1"}},
        SolveCase{"built_in_coarse_step_by_chords",
                  "",
                  MethodId::kChords,
                  {"4", "7", "0,5", "0,0001", "0,1"}},
        SolveCase{
            "typed_by_newton", "e^x=3x", MethodId::kNewton, {"0", "2", "0,1", "1E-9", "0,05"}}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return info.param.name; });

// A table too long for one page goes on with its caption and header on every page. (Bisection
// to 1E-15 takes some 50 steps on each of the 19 roots; each table shows 20 of them.)
TEST_F(ReportCommand, LongTablesRepeatTheirHeaderOnEveryPage) {
  const std::string file = Path("long.pdf");
  const ProcessResult run = Report({"--report", file, "--method", "bisection", "--equation",
                                    "sin(x)", "--", "0,5", "60", "0,5", "1E-15", "0,1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::regex_search(PdfText(file), std::regex("… не показано строк: \\d+ …")));
  const std::regex iterationRow(R"(^\s*\d+\s+\d,\d{12}\s)");
  int pagesWithRows = 0;
  for (int page = 1; page <= PdfPages(file); ++page) {
    const std::string text = PdfText(file, page, page);
    std::istringstream lines(text);
    std::size_t firstRow = std::string::npos, offset = 0;
    for (std::string line; std::getline(lines, line); offset += line.size() + 1) {
      if (std::regex_search(line, iterationRow)) {
        firstRow = offset;
        break;
      }
    }
    if (firstRow == std::string::npos)
      continue;
    ++pagesWithRows;
    const std::string above = text.substr(0, firstRow);
    EXPECT_NE(above.find("Строка "), std::string::npos) << "page " << page << ": no caption";
    EXPECT_NE(above.find("Погрешность"), std::string::npos) << "page " << page << ": no header";
  }
  // The table goes on over at least one page break (where the pages break depends on the
  // tables above it).
  EXPECT_GE(pagesWithRows, 2);
}

// The methods tables of a printed report whose rows are all of one height, also where a
// cell is empty: the methods' names stand in the first column, one row each, their tops
// evenly spaced. Tables with uneven rows are reported as failures and not counted.
int MethodsTablesWithEvenRows(const std::string& pdf) {
  const std::set<std::string> firstWords{"секущих",         "половинного", "хорд",  "касательных",
                                         "комбинированный", "простой",     "Брента"};
  int tables = 0;
  for (const std::vector<PdfWord>& words : PdfWordsByPage(pdf)) {
    std::vector<double> tops;
    double column = -1;
    const auto endTable = [&] {
      if (tops.size() == kAllMethods.size()) {
        bool even = true;
        for (std::size_t n = 2; n < tops.size(); ++n) {
          EXPECT_NEAR(tops[n] - tops[n - 1], tops[1] - tops[0], 0.3) << "row " << n;
          even &= std::abs(tops[n] - tops[n - 1] - (tops[1] - tops[0])) <= 0.3;
        }
        tables += even ? 1 : 0;
      }
      tops.clear();
    };
    for (std::size_t n = 0; n < words.size(); ++n) {
      const PdfWord& word = words[n];
      if (word.text == "Смена" && n + 1 < words.size() && words[n + 1].text == "знака")
        endTable();
      if (word.text == "Метод" && column < 0)
        column = word.left;
      if (firstWords.count(word.text) && std::abs(word.left - column) < 1 &&
          (tops.empty() || word.top > tops.back() + 1))
        tops.push_back(word.top);
    }
    endTable();
  }
  return tables;
}

// The ODT as a student opens it, in LibreOffice Writer, printed to PDF: each word and number
// of every table stands whole on one line. (Column widths that LibreOffice ignored gave every
// column the same width, and «комбинированный» broke in two.)
TEST_F(ReportCommand, OdtInLibreOfficeBreaksNoWordOfItsTables) {
  const std::string odt = Path("lab.odt");
  const ProcessResult run = Report({"--report", odt, "--method", "newton", "--equation", "e^x=3x",
                                    "--", "0", "2", "0,1", "1E-9", "0,05"});
  ASSERT_EQ(run.status, 0) << run.err;
  const ProcessResult office = RunProcess("/bin/bash", {ROOTSCAN_ODT_AS_PDF, odt, dir_.string()},
                                          {"PATH=/usr/bin:/bin", "LANG=ru_RU.UTF-8"});
  ASSERT_EQ(office.status, 0) << office.err;
  const std::string pdf = Path("lab.pdf");
  ASSERT_TRUE(fs::exists(pdf)) << office.out << office.err;
  const std::string printed = PdfText(pdf);
  const std::string xml = OdtContent(odt);
  const std::string written = OdtPlainText(xml);
  std::set<std::string> words;
  for (const auto& table : OdtTables(xml)) {
    for (const auto& row : table) {
      for (const std::string& cell : row) {
        std::istringstream split(cell);
        for (std::string word; split >> word;)
          words.insert(word);
      }
    }
  }
  ASSERT_TRUE(words.count("комбинированный"));
  // A word broken over two lines is missing from the printed text where it was broken.
  for (const std::string& word : words) {
    if (word.size() > 1) {
      EXPECT_GE(Occurrences(printed, word), Occurrences(written, word)) << word;
    }
  }
  // Empty cells (the rate C of the methods that have none) keep the table's type size there
  // too: LibreOffice would otherwise give their rows its own, larger default type.
  EXPECT_EQ(MethodsTablesWithEvenRows(pdf), 2);
}

// The chart's legend names the lines the report's chart shows: the built-in f's only where
// it was drawn, and no entry at all over an empty chart.
TEST_F(ReportCommand, LegendNamesTheLinesDrawn) {
  const struct {
    std::string name;
    std::vector<std::string> arguments;
    std::string equation;  // its text as the title and a legend entry show it
    std::size_t times;     // how often that text is on page 1
    bool builtInEntry;
  } cases[] = {
      {"built-in", {"4", "7", "0,5", "0,0001", "0,1"}, "Уравнение: e^x/x^3", 1, true},
      {"typed",
       {"--equation", "x^3-6x^2+11x-6", "--", "0", "4", "0,5", "0,0001", "0,1"},
       "x^3-6x^2+11x-6=0",
       2,
       false},
      {"typed, faulted at its first point",
       {"--equation", "ln(x)", "--", "-1", "2", "0,5", "0,0001", "0,5"},
       "ln(x)=0",
       1,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = Path("legend.pdf");
    std::vector<std::string> arguments{"--report", file};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    Report(arguments);
    ASSERT_TRUE(fs::exists(file));
    const std::string page = PdfText(file, 1, 1);
    EXPECT_EQ(page.find("Функция f(x)") != std::string::npos, c.builtInEntry) << page;
    EXPECT_EQ(Occurrences(page, c.equation), c.times) << page;
    fs::remove(file);
  }
}

// A paragraph is never split over two pages (a word of it alone on the next page).
TEST_F(ReportCommand, ParagraphsStayWholeOnAPage) {
  const std::array<std::string, 5> fields{"0", "4", "0,5", "0,0001", "0,1"};
  const std::string file = Path("cubic.pdf");
  std::vector<std::string> arguments{"--report", file, "--equation", "x^3-6x^2+11x-6", "--"};
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  ASSERT_EQ(Report(arguments).status, 0);

  const ExpectedSolve expected =
      SolveAsTheCommandLine(fields, Equation::Parse("x^3-6x^2+11x-6", ','), MethodId::kSecant);
  SolveForReport solve;
  solve.explanation = expected.explanation;
  solve.methods = expected.methods;
  const auto spaced = [](const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
  };
  std::vector<std::string> pages;
  for (int page = 1; page <= PdfPages(file); ++page)
    pages.push_back(spaced(PdfText(file, page, page)));
  std::vector<std::string> paragraphs = ExplanationLines(expected.explanation, ',');
  for (const std::string& text : ConclusionParagraphs(solve))
    paragraphs.push_back(text);
  ASSERT_GE(paragraphs.size(), 5u);
  for (const std::string& paragraph : paragraphs) {
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const std::string& page) {
      return page.find(spaced(paragraph)) != std::string::npos;
    })) << paragraph;
  }
}

TEST_F(ReportCommand, MethodsTablesRowsAreEven) {
  const std::string file = Path("methods.pdf");
  ASSERT_EQ(Report({"--report", file, "4", "7", "0,5", "0,0001", "0,1"}).status, 0);
  EXPECT_EQ(MethodsTablesWithEvenRows(file), 3);
}

// A dense solve: every method and the iterations on the first sign changes, the count of
// those left out said above the tables.
TEST_F(ReportCommand, DenseSolveShowsItsFirstSignChangesInFull) {
  const std::array<std::string, 5> fields{"0,01", "1", "0,0001", "0,0001", "0,01"};
  const std::string file = Path("dense.pdf");
  std::vector<std::string> arguments{"--report", file, "--equation", "sin(1/x)", "--"};
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  ASSERT_EQ(Report(arguments).status, 0);
  const ExpectedSolve expected =
      SolveAsTheCommandLine(fields, Equation::Parse("sin(1/x)", ','), MethodId::kSecant);
  const std::size_t records = expected.explanation.records.size();
  ASSERT_GT(records, 25u);
  const std::string text = PdfText(file);
  EXPECT_EQ(Occurrences(std::regex_replace(text, std::regex(R"(\s+)"), " "),
                        "Таблицы даны для первых 20 смен знака из " + std::to_string(records) +
                            "; не показаны: " + std::to_string(records - 20) + "."),
            2u);
  for (const std::string& line : expected.lines)
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_NE(text.find("Строка 20, смена знака"), std::string::npos);
  EXPECT_EQ(text.find("Строка 21, смена знака"), std::string::npos);
  EXPECT_NE(text.find("Смена знака 20:"), std::string::npos);
  EXPECT_EQ(text.find("Смена знака 21:"), std::string::npos);
}

// The runs that write nothing tell why as rootscan-cli does, in one line and with its status.
struct RefusedCase {
  std::string name;
  std::vector<std::string> arguments;  // after --report FILE
  int status;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedReport : public ReportCommand, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedReport, WritesNothingAndSaysWhyAsTheCommandLine) {
  const RefusedCase& c = GetParam();
  std::vector<std::string> arguments{"--report", Path("lab.pdf")};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const ProcessResult run = Report(arguments);
  std::vector<std::string> cliArguments{"--separator", ","};
  cliArguments.insert(cliArguments.end(), c.arguments.begin(), c.arguments.end());
  const ProcessResult cli = RunProcess(ROOTSCAN_CLI_PATH, cliArguments, kNoDisplay);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(cli.status, c.status) << cli.err;
  EXPECT_EQ(run.err, cli.err);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedReport,
    ::testing::Values(
        RefusedCase{"field_that_is_no_number", {"4", "7", "0,0l", "0,0001", "0,1"}, 2},
        RefusedCase{"table_step_that_is_no_number", {"4", "7", "0,01", "0,0001", "x"}, 2},
        RefusedCase{"interval_upside_down", {"7", "4", "0,01", "0,0001", "0,1"}, 1},
        RefusedCase{"empty_field", {"4", "", "0,01", "0,0001", "0,1"}, 1},
        RefusedCase{"equation_that_is_none",
                    {"--equation", "x^2+foo(x)", "4", "7", "0,01", "0,0001", "0,1"},
                    2}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// An arithmetic fault ends the solve as in the window: the report holds what the solve had,
// and the error, which also goes to standard error with rootscan-cli's status.
TEST_F(ReportCommand, FaultIsReportedAndTold) {
  const std::vector<std::string> fields{"-1", "1", "0,5", "0,0001", "0,5"};
  std::vector<std::string> arguments{"--report", Path("fault.pdf"), "--"};
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  const ProcessResult run = Report(arguments);
  std::vector<std::string> cliArguments{"--separator", ",", "--"};
  cliArguments.insert(cliArguments.end(), fields.begin(), fields.end());
  const ProcessResult cli = RunProcess(ROOTSCAN_CLI_PATH, cliArguments, kNoDisplay);
  EXPECT_EQ(run.status, cli.status);
  EXPECT_EQ(run.err, cli.err);
  EXPECT_EQ(run.err, "Floating point division by zero.\n");
  EXPECT_NE(PdfText(Path("fault.pdf")).find("Решение прервано ошибкой: " + run.err.substr(0, 31)),
            std::string::npos);
}

// A file that cannot be written: status 74, no file, and an existing one keeps its contents,
// also when the write fails half-way (the file size limit stops it).
TEST_F(ReportCommand, UnwritableFileLeavesNothing) {
  const ProcessResult missing =
      Report({"--report", Path("missing/lab.pdf"), "4", "7", "0,01", "0,0001", "0,1"});
  EXPECT_EQ(missing.status, 74);
  EXPECT_TRUE(missing.err.starts_with("rootscan: ")) << missing.err;
  EXPECT_NE(missing.err.find(Path("missing/lab.pdf")), std::string::npos);
  EXPECT_TRUE(Entries().empty());

  {
    std::ofstream existing(Path("lab.pdf"));
    existing << "kept";
  }
  // The shell ignores the signal of the limit, so that the write fails instead.
  const std::string command =
      "trap '' XFSZ; ulimit -f 8; exec \"$0\" --report \"$1\" 4 7 0,01 "
      "0,0001 0,1";
  const ProcessResult cut =
      RunProcess("/bin/sh", {"-c", command, ROOTSCAN_WINDOW_PATH, Path("lab.pdf")}, kNoDisplay);
  EXPECT_EQ(cut.status, 74) << cut.err;
  EXPECT_EQ(Entries(), std::vector<std::string>{"lab.pdf"});
  std::ifstream kept(Path("lab.pdf"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

}  // namespace
}  // namespace rootscan
