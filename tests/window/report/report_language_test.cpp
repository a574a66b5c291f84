// rootscan --report for a reader whose desktop is English: the PDF's text and the ODT's
// content hold no Cyrillic letter, and every number in them is the one the Russian report
// of the same solve holds (the decimal symbol apart, which follows each locale). A run that
// writes nothing tells why in English, with the Russian run's status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/text_language.h"
#include "tests/window/report/report_tools.h"

namespace rootscan {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRussian = {"LANG=ru_RU.UTF-8"};
const std::vector<std::string> kEnglish = {"LANG=en_US.UTF-8", "LANGUAGE=en"};

struct LanguageCase {
  std::string name;
  std::vector<std::string> options;  // before the fields
  // The fields with a decimal comma; the English run gets them with a point, as its locale
  // reads numbers.
  std::vector<std::string> fields;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<std::string> WithPoint(std::vector<std::string> fields) {
  for (std::string& field : fields)
    std::replace(field.begin(), field.end(), ',', '.');
  return fields;
}

// The numbers with a fraction a reader compares, written with a point, sorted: the English
// sentences may name them in another order.
std::vector<std::string> Numbers(const std::string& text) {
  static const std::regex number(R"(\d+[.,]\d+(?:E[-+]?\d+)?)");
  std::vector<std::string> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    std::string found = it->str();
    std::replace(found.begin(), found.end(), ',', '.');
    numbers.push_back(found);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The lines of `text` that hold a Cyrillic letter, to show what was left untranslated.
std::string CyrillicLines(const std::string& text) {
  std::istringstream lines(text);
  std::string found;
  for (std::string line; std::getline(lines, line);) {
    if (testkit::HasCyrillic(line))
      found += line + "\n";
  }
  return found;
}

class ReportInEnglish : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    char name[] = "/tmp/rootscan-languageXXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProcessResult Run(const std::vector<std::string>& environment, const std::string& file,
                    const std::vector<std::string>& fields) const {
    std::vector<std::string> arguments{"--report", file};
    const LanguageCase& c = GetParam();
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("--");
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    return RunProcess(ROOTSCAN_WINDOW_PATH, arguments, environment);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_P(ReportInEnglish, PdfAndOdtHoldNoCyrillicAndTheRussianNumbers) {
  const LanguageCase& c = GetParam();
  for (const std::string extension : {".pdf", ".odt"}) {
    SCOPED_TRACE(extension);
    const std::string russianFile = Path("ru" + extension);
    const std::string englishFile = Path("en" + extension);
    const ProcessResult russian = Run(kRussian, russianFile, c.fields);
    const ProcessResult english = Run(kEnglish, englishFile, WithPoint(c.fields));
    EXPECT_EQ(english.status, russian.status) << english.err;
    EXPECT_FALSE(testkit::HasCyrillic(english.err)) << english.err;
    ASSERT_EQ(fs::exists(englishFile), fs::exists(russianFile));
    if (!fs::exists(russianFile))
      continue;
    const bool pdf = extension == ".pdf";
    const std::string englishText =
        pdf ? PdfText(englishFile) : OdtPlainText(OdtContent(englishFile));
    const std::string russianText =
        pdf ? PdfText(russianFile) : OdtPlainText(OdtContent(russianFile));
    ASSERT_TRUE(testkit::HasCyrillic(russianText));
    EXPECT_FALSE(testkit::HasCyrillic(englishText)) << "untranslated:\n"
                                                    << CyrillicLines(englishText);
    std::vector<std::string> numbers = Numbers(russianText);
    std::vector<std::string> englishNumbers = Numbers(englishText);
    // The fields at least; the ODT's chart is a picture, so a short report has few more.
    EXPECT_GE(numbers.size(), 3u);
    if (pdf) {
      // A table's caption comes again on each page it goes on to, and the pages break
      // where each language's words end: the PDF is compared by the numbers it holds.
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
      englishNumbers.erase(std::unique(englishNumbers.begin(), englishNumbers.end()),
                           englishNumbers.end());
    }
    EXPECT_EQ(englishNumbers, numbers);
  }
}

// The English words of every table stand whole on the printed page: a column is as wide as
// its longest word, whatever the language.
TEST_P(ReportInEnglish, TablesBreakNoEnglishWord) {
  const LanguageCase& c = GetParam();
  const std::string pdf = Path("en.pdf"), odt = Path("en.odt");
  Run(kEnglish, pdf, WithPoint(c.fields));
  Run(kEnglish, odt, WithPoint(c.fields));
  if (!fs::exists(odt))
    return;  // nothing written, as the Russian run: told above
  // A paragraph may end a line after a hyphen ("fixed-point") or a dash ("chord–tangent"):
  // that word is whole.
  const std::string printed = std::regex_replace(PdfText(pdf), std::regex(R"((-|–)\n\s*)"), "$1");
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
  ASSERT_FALSE(words.empty());
  // A word broken over two lines is missing from the printed text where it was broken.
  for (const std::string& word : words) {
    if (word.size() <= 1)
      continue;
    // A table's cell may end a line after a dash ("(chord–" / "tangent)"), and the PDF's
    // text then gives the cell's lines apart: each part must stand whole.
    std::vector<std::string> parts;
    for (size_t from = 0, dash; from < word.size(); from = dash) {
      dash = word.find("–", from);
      dash = dash == std::string::npos ? word.size() : dash + std::string("–").size();
      parts.push_back(word.substr(from, dash - from));
    }
    for (const std::string& part : parts)
      EXPECT_GE(Occurrences(printed, part), Occurrences(written, word)) << word << ": " << part;
  }
}

// --language chooses whatever the locale says: the report is English under Russian and
// under C, and Russian under English, with the numbers in the locale's own form.
TEST(ReportLanguageOption, WinsOverTheLocale) {
  char name[] = "/tmp/rootscan-languageXXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const fs::path dir = name;
  struct Case {
    std::vector<std::string> environment;
    const char* language;
    const char* field;  // the tolerance in the locale's form
    bool english;
  };
  const Case cases[] = {
      {kRussian, "en", "0,0001", true},
      {{"LC_ALL=C"}, "en", "0.0001", true},
      {kEnglish, "ru", "0.0001", false},
  };
  for (const Case& c : cases) {
    const std::string file = (dir / (std::string(c.language) + ".pdf")).string();
    const std::string step = c.field[1] == ',' ? "0,01" : "0.01";
    const std::string table = c.field[1] == ',' ? "0,1" : "0.1";
    const ProcessResult run = RunProcess(
        ROOTSCAN_WINDOW_PATH,
        {"--language", c.language, "--report", file, "--", "4", "7", step, c.field, table},
        c.environment);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = PdfText(file);
    EXPECT_EQ(testkit::HasCyrillic(text), !c.english) << c.language << ":\n" << text;
    EXPECT_NE(text.find(c.english ? "Root 3 = 6" : "3-й корень= 6"), std::string::npos) << text;
    fs::remove(file);
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportInEnglish,
    ::testing::Values(
        LanguageCase{"built_in_default_input", {}, {"4", "7", "0,01", "0,0001", "0,1"}},
        LanguageCase{
            "built_in_by_chords", {"--method", "chords"}, {"4", "7", "0,5", "0,0001", "0,1"}},
        LanguageCase{"typed_by_newton",
                     {"--method", "newton", "--equation", "e^x=3x"},
                     {"0", "2", "0,1", "1E-9", "0,05"}},
        // A root no line gives, and lines that go to other roots.
        LanguageCase{"missed_and_other_roots",
                     {"--equation", "sin(x)"},
                     {"0,5", "20", "2,9", "0,0001", "0,5"}},
        // More sign changes than the tables are given for.
        LanguageCase{
            "dense", {"--equation", "sin(1/x)"}, {"0,01", "1", "0,0001", "0,0001", "0,01"}},
        // Ended by a fault: the report tells the error.
        LanguageCase{"fault", {}, {"-1", "1", "0,5", "0,0001", "0,5"}},
        // Nothing written: the message alone, in English.
        LanguageCase{"interval_upside_down", {}, {"7", "4", "0,01", "0,0001", "0,1"}},
        LanguageCase{
            "no_equation", {"--equation", "x^2+foo(x)"}, {"4", "7", "0,01", "0,0001", "0,1"}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
