// rootscan --variants as a teacher runs it, with no display: a list of ten variants (the
// built-in and typed equations, every kind of method, one line malformed) gives every
// variant's lab report as --report writes it and the answer key in PDF and CSV, each read
// as a person opens it; bad lines are told with their numbers and the status says that not
// all were written; no name writes outside the folder; a list or a folder that cannot be
// used is an error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solver/texts/certification_texts.h"
#include "solver/texts/number_texts.h"
#include "tests/window/report/expected_solve.h"
#include "tests/window/report/report_tools.h"
#include "tests/window/variants/csv_records.h"
#include "tests/window/variants/ten_variants.h"

namespace rootscan {
namespace {

namespace fs = std::filesystem;

// No DISPLAY, no WAYLAND_DISPLAY: the environment is all there is.
const std::vector<std::string> kNoDisplay = {"LANG=ru_RU.UTF-8"};

class VariantsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/rootscan-variantsXXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root_ = name;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Path(const std::string& name) const { return (root_ / name).string(); }
  std::string WriteList(const std::string& text) const {
    const std::string path = Path("variants.txt");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Every file under the test's folder, by its path from there.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      names.push_back(fs::relative(entry.path(), root_).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
};

ProcessResult Rootscan(const std::vector<std::string>& arguments) {
  return RunProcess(ROOTSCAN_WINDOW_PATH, arguments, kNoDisplay);
}

Equation EquationOf(const ListedVariant& v) {
  return v.equation.empty() ? Equation::BuiltIn() : Equation::Parse(v.equation, ',');
}

std::vector<std::string> Values(const ExpectedSolve& solve, bool iterations) {
  std::vector<std::string> values;
  for (const RefinementRecord& record : solve.explanation.records)
    values.push_back(iterations ? std::to_string(record.run.iterations)
                                : MethodValueText(*record.run.value, '.'));
  return values;
}

std::string OneALine(const std::vector<std::string>& values) {
  std::string cell;
  for (const std::string& value : values)
    cell += (cell.empty() ? "" : "\n") + value;
  return cell;
}

TEST_F(VariantsCommand, TenVariantsGiveTheirReportsAndTheAnswerKey) {
  const std::string list = WriteList(TenVariants());
  // A folder that is not there yet, two levels deep.
  const std::string dir = Path("course/group 1");
  const ProcessResult run = Rootscan({"--variants", list, dir});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "");
  // The bad line by its number; progress for the others, counted over all ten.
  EXPECT_NE(run.err.find(list + ":" + std::to_string(kMalformedLine) + ": полей 6, а нужно"),
            std::string::npos)
      << run.err;
  for (std::size_t n = 0; n < kTen.size(); ++n) {
    const std::size_t shown = n + 1 + (n + 2 >= kMalformedLine ? 1 : 0);
    EXPECT_NE(run.err.find("Вариант " + std::to_string(shown) + " из 10: " + kTen[n].name + "\n"),
              std::string::npos)
        << run.err;
  }

  std::vector<std::string> files{"answers.csv", "answers.pdf"};
  for (const ListedVariant& v : kTen)
    files.push_back(v.name + ".pdf");
  std::sort(files.begin(), files.end());
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir))
    written.push_back(entry.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, files);

  const auto csv = ReadCsv(ReadWholeFile(dir + "/answers.csv"));
  ASSERT_TRUE(csv.has_value()) << "answers.csv is no RFC 4180 CSV";
  ASSERT_EQ(csv->size(), kTen.size() + 1);
  const std::string answers = PdfText(dir + "/answers.pdf");
  for (std::size_t n = 0; n < kTen.size(); ++n) {
    const ListedVariant& v = kTen[n];
    SCOPED_TRACE(v.name);
    const ExpectedSolve expected = SolveAsTheCommandLine(v.fields, EquationOf(v), v.method);
    ASSERT_FALSE(expected.explanation.records.empty());

    // The variant's report is the one --report writes of the same solve.
    const std::string report = PdfText(dir + "/" + v.name + ".pdf");
    for (const std::string& line : expected.lines)
      EXPECT_NE(report.find(line), std::string::npos) << line;
    std::vector<std::string> alone{"--report", Path("alone.pdf"), "--method", MethodKey(v.method)};
    if (!v.equation.empty())
      alone.insert(alone.end(), {"--equation", v.equation});
    alone.push_back("--");
    alone.insert(alone.end(), v.fields.begin(), v.fields.end());
    ASSERT_EQ(Rootscan(alone).status, 0);
    EXPECT_EQ(report, PdfText(Path("alone.pdf")));

    // Its row of the answer key: the report lines as the report box shows them, the
    // certified roots, and the iterations and last iterate of each line's method.
    std::vector<std::string> roots;
    for (const CertifiedRoot& root : expected.explanation.certification.roots)
      roots.push_back(CertifiedRootText(root, '.'));
    ASSERT_FALSE(roots.empty());
    const std::vector<std::string> row{v.name,
                                       EquationOf(v).DisplayText(),
                                       MethodRussianName(v.method),
                                       OneALine(expected.lines),
                                       OneALine(roots),
                                       OneALine(Values(expected, true)),
                                       OneALine(Values(expected, false))};
    EXPECT_EQ((*csv)[n + 1], row);

    // And in answers.pdf, with the report's decimal comma.
    EXPECT_NE(answers.find(v.name), std::string::npos);
    for (const std::string& line : expected.lines)
      EXPECT_NE(answers.find(line), std::string::npos) << line;
    for (const CertifiedRoot& root : expected.explanation.certification.roots)
      EXPECT_NE(answers.find(CertifiedRootText(root, ',')), std::string::npos);
  }
  EXPECT_NE(answers.find("Не записаны варианты строк списка: " + std::to_string(kMalformedLine)),
            std::string::npos)
      << answers;
}

// A name that is a path, or climbs out of the folder, writes nothing: not beside the folder,
// not above it, not at the absolute path it names.
TEST_F(VariantsCommand, HostileNamesWriteNothingOutsideTheFolder) {
  fs::create_directories(Path("a"));
  const std::string absolute = Path("absolute");
  const std::string list = WriteList(
      "../x;x^2-2;0;2;0,5;0,001;0,1\n"
      "a/b;x^2-2;0;2;0,5;0,001;0,1\n"
      "..;x^2-2;0;2;0,5;0,001;0,1\n" +
      absolute +
      ";x^2-2;0;2;0,5;0,001;0,1\n"
      "ok;x^2-2;0;2;0,5;0,001;0,1\n");
  const ProcessResult run = Rootscan({"--variants", list, Path("out")});
  EXPECT_EQ(run.status, 1) << run.err;
  for (int line = 1; line <= 4; ++line)
    EXPECT_NE(run.err.find(list + ":" + std::to_string(line) + ": "), std::string::npos) << line;
  EXPECT_EQ(Files(), (std::vector<std::string>{"a", "out", "out/answers.csv", "out/answers.pdf",
                                               "out/ok.pdf", "variants.txt"}));
}

TEST_F(VariantsCommand, AllWrittenIsStatusZero) {
  const std::string list = WriteList("v1;x^2-2;0;2;0,5;0,001;0,1\nv2;e^x=3x;0;2;0,1;1E-9;0,05\n");
  const ProcessResult run = Rootscan({"--variants", list, Path("out")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Вариант 1 из 2: v1\nВариант 2 из 2: v2\nЗаписано отчётов: 2 из 2\n");
  const auto csv = ReadCsv(ReadWholeFile(Path("out/answers.csv")));
  ASSERT_TRUE(csv.has_value());
  EXPECT_EQ(csv->size(), 3u);
}

// A solve refused as the window refuses it (an input message, a number the list's line
// held but the window would not take is caught earlier) leaves its variant out; a solve that
// an arithmetic fault ends is written, as --report writes it, and told.
TEST_F(VariantsCommand, RefusedSolveIsLeftOutAndAFaultIsWritten) {
  const std::string list = WriteList(
      "upside_down;;7;4;0,01;0,0001;0,1\n"
      "fault;;-1;1;0,5;0,0001;0,5\n");
  const ProcessResult run = Rootscan({"--variants", list, Path("out")});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find(list + ":1: Ошибка ввода данных!"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(list + ":2: Floating point division by zero."), std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(Path("out/upside_down.pdf")));
  EXPECT_NE(PdfText(Path("out/fault.pdf")).find("Решение прервано ошибкой: Floating point"),
            std::string::npos);
  const auto csv = ReadCsv(ReadWholeFile(Path("out/answers.csv")));
  ASSERT_TRUE(csv.has_value());
  ASSERT_EQ(csv->size(), 2u);
  EXPECT_EQ((*csv)[1][0], "fault");
}

// The list or the folder cannot be used: one line says why, with its status, and nothing is
// written.
TEST_F(VariantsCommand, UnusableListOrFolderIsAnError) {
  const std::string good = WriteList("v1;x^2-2;0;2;0,5;0,001;0,1\n");
  std::ofstream(Path("plain file")) << "x";
  const struct {
    std::string name;
    std::string list;
    std::string dir;
    int status;
    std::string told;
  } cases[] = {
      {"list missing", Path("missing.txt"), Path("out"), 66, "rootscan: не удалось прочитать"},
      {"list is a folder", root_.string(), Path("out"), 66, "это папка"},
      {"folder under a file", good, Path("plain file/out"), 74,
       "rootscan: не удалось создать папку"},
      {"folder is a file", good, Path("plain file"), 74, "rootscan: не удалось создать папку"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = Rootscan({"--variants", c.list, c.dir});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(run.err.starts_with(c.told) || run.err.find(c.told) != std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(Files(), (std::vector<std::string>{"plain file", "variants.txt"}));
  }
  // A list with no variant is a mistake of the list: nothing is written.
  const std::string empty = WriteList("имя;уравнение;A;B;шаг;погрешность;шаг таблицы\n\n");
  const ProcessResult run = Rootscan({"--variants", empty, Path("out")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("нет ни одного варианта"), std::string::npos) << run.err;
  EXPECT_EQ(Files(), (std::vector<std::string>{"plain file", "variants.txt"}));
}

// A teacher finds the command where they look for it: in --help, with the list's line, and
// in the manual page's synopsis, options and a section of its own.
TEST(VariantsDocumented, InHelpAndManualPage) {
  const ProcessResult help = Rootscan({"--help"});
  ASSERT_EQ(help.status, 0);
  for (const std::string part :
       {"rootscan --variants FILE DIR\n", "\n  --variants FILE  ",
        "NAME; EQUATION; START; END; STEP; TOLERANCE; TABLE_STEP[; METHOD]", "DIR/answers.csv"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  const std::string page = ReadWholeFile(ROOTSCAN_MAN_PAGE);
  for (const std::string part : {".SY rootscan\n.BI \\-\\-variants \" FILE DIR\"", ".SH VARIANTS",
                                 ".BI \\-\\-variants \" FILE"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace rootscan
