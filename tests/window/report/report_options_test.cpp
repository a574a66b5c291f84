// The window program's command line with --report: the five field texts as rootscan-cli
// takes them (only words that start with "--" are options, "--" ends them), --method, and
// the mistakes that are told instead of a report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "window/program_options.h"

namespace rootscan {
namespace {

// One row: a command line and what must be read from it. The rows fill the members by position, so
// a member put in the middle shifts the values of every row. One added at the end with a default
// leaves them valid, as `method` and `fields` do for rows that stop after `file`.
struct OptionsCase {
  // Becomes the last part of the test's name, as in
  // Cases/ReportOptions.ReadAsRootscanCliReadsThem/four_fields. GoogleTest takes only ASCII
  // letters, digits and underscores here, and no name twice in a suite.
  std::string name;
  // The words after the program's name, one to an element, so that an empty field text stays a
  // word of its own.
  std::vector<std::string> arguments;
  // Compared in every row; it also decides whether the members after `mistake` are looked at.
  ProgramRequest request;
  // The whole message, compared letter by letter; empty in the rows that expect no mistake, which
  // must then leave none.
  std::string mistake;  // for a usage mistake
  std::string file;     // for a report
  // What a report gets without --method: the row "report" names none and expects kSecant.
  MethodId method = MethodId::kSecant;
  // In the order START, END, STEP, TOLERANCE, TABLE_STEP, and as texts, not numbers: "0,01" must
  // come back with its comma.
  std::array<std::string, 5> fields = {};
};

// GoogleTest finds this by the type's namespace, so it has to stay beside the struct; without it a
// failure would show the row as raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportOptions : public ::testing::TestWithParam<OptionsCase> {};

// Calls the reader of the command line directly, with no window and no process. The request and
// the mistake are checked in every row, the rest only where a report is expected.
TEST_P(ReportOptions, ReadAsRootscanCliReadsThem) {
  const OptionsCase& c = GetParam();
  const ProgramOptions options = ReadProgramOptions(c.arguments);
  // The mistake goes into the failure text, so a command line refused by surprise tells the reason
  // at once.
  EXPECT_EQ(options.request, c.request) << options.mistake;
  EXPECT_EQ(options.mistake, c.mistake);
  // Other requests promise nothing about these members. The row "help_wins" gives r.pdf and yet
  // lists no file, so comparing it there would test something the row does not state.
  if (c.request == ProgramRequest::kWriteReport) {
    EXPECT_EQ(options.reportFile, c.file);
    EXPECT_EQ(options.method, c.method);
    EXPECT_EQ(options.fields, c.fields);
  }
}

// Shared by the rows whose five words are the same however the options stand among them: with
// --method=newton after "7" and --report=r.odt before "0,1", the fields still come out in this
// order.
const std::array<std::string, 5> kDefault = {"4", "7", "0,01", "0,0001", "0,1"};

// The texts are not judged as numbers here: after "--", the words "--5", "7", "", "1", "2" make a
// report request with the third field empty. An option's value is not counted as a field, so "en"
// after --language leaves five. A missing file name and an empty one have different messages. Help
// is asked for with no fields at all, and must come before the complaint about their count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportOptions,
    ::testing::Values(
        OptionsCase{"report",
                    {"--report", "lab.pdf", "4", "7", "0,01", "0,0001", "0,1"},
                    ProgramRequest::kWriteReport,
                    "",
                    "lab.pdf",
                    MethodId::kSecant,
                    kDefault},
        OptionsCase{"fields_before_the_option_and_equals_forms",
                    {"4", "7", "--method=newton", "0,01", "0,0001", "--report=r.odt", "0,1"},
                    ProgramRequest::kWriteReport,
                    "",
                    "r.odt",
                    MethodId::kNewton,
                    kDefault},
        // A negative start needs no escaping; "--" lets a field begin with two dashes.
        OptionsCase{"negative_start",
                    {"--report", "r.pdf", "-5", "7", "0,01", "0,0001", "0,1"},
                    ProgramRequest::kWriteReport,
                    "",
                    "r.pdf",
                    MethodId::kSecant,
                    {"-5", "7", "0,01", "0,0001", "0,1"}},
        OptionsCase{"after_the_end_of_options",
                    {"--report", "r.pdf", "--method", "brent", "--", "--5", "7", "", "1", "2"},
                    ProgramRequest::kWriteReport,
                    "",
                    "r.pdf",
                    MethodId::kBrent,
                    {"--5", "7", "", "1", "2"}},
        OptionsCase{"four_fields",
                    {"--report", "r.pdf", "4", "7", "0,01", "0,0001"},
                    ProgramRequest::kUsageMistake,
                    "expected 5 field texts (START END STEP TOLERANCE TABLE_STEP), got 4",
                    ""},
        OptionsCase{"no_file",
                    {"--report"},
                    ProgramRequest::kUsageMistake,
                    "option '--report' needs a file name",
                    ""},
        OptionsCase{"empty_file",
                    {"--report=", "4", "7", "0,01", "0,0001", "0,1"},
                    ProgramRequest::kUsageMistake,
                    "--report needs a file name",
                    ""},
        OptionsCase{"unknown_method",
                    {"--report", "r.pdf", "--method", "regula", "4", "7", "0,01", "0,0001", "0,1"},
                    ProgramRequest::kUsageMistake,
                    "unknown method 'regula' (secant, secant_bracket, bisection, chords, newton, "
                    "combined, iteration, brent)",
                    ""},
        OptionsCase{"method_without_a_report",
                    {"--method", "newton"},
                    ProgramRequest::kUsageMistake,
                    "--method chooses the method of --report",
                    ""},
        // Without --report a word with one dash stays an option the window does not know,
        // and other words are passed over, as before.
        OptionsCase{"single_dash_without_a_report",
                    {"-platform", "xcb"},
                    ProgramRequest::kUsageMistake,
                    "unknown option '-platform'",
                    ""},
        OptionsCase{"words_without_a_report", {"notes.txt"}, ProgramRequest::kOpenWindow, "", ""},
        OptionsCase{"language_with_a_report",
                    {"--language", "en", "--report", "r.pdf", "4", "7", "0,01", "0,0001", "0,1"},
                    ProgramRequest::kWriteReport,
                    "",
                    "r.pdf",
                    MethodId::kSecant,
                    kDefault},
        OptionsCase{
            "language_for_the_window", {"--language=ru"}, ProgramRequest::kOpenWindow, "", ""},
        OptionsCase{"language_no_code",
                    {"--language", "English"},
                    ProgramRequest::kUsageMistake,
                    "--language takes a language code such as en or ru, not 'English'",
                    ""},
        OptionsCase{"language_without_a_value",
                    {"--language"},
                    ProgramRequest::kUsageMistake,
                    "option '--language' needs a language",
                    ""},
        OptionsCase{
            "help_wins", {"--report", "r.pdf", "--help"}, ProgramRequest::kShowHelp, "", ""}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

// --variants FILE DIR: the list and the folder; each variant's equation and method come from
// the list, so the options that give them for one solve are mistakes beside it.
struct VariantsCase {
  std::string name;
  // Without the program's name, as in OptionsCase.
  std::vector<std::string> arguments;
  ProgramRequest request;
  std::string mistake;
  std::string file;  // for a run of the variants
  // The one word that belongs to no option; it may stand before --variants or after the list's
  // name.
  std::string dir;
};

void PrintTo(const VariantsCase& c, std::ostream* os) {
  *os << c.name;
}

// A fixture is tied to one parameter type, so these rows need a suite apart from ReportOptions.
class VariantsOptions : public ::testing::TestWithParam<VariantsCase> {};

// The same two steps as for a report: request and mistake in every row, then the list and the
// folder only where the variants are to be written.
TEST_P(VariantsOptions, ReadAsTheListAndTheFolder) {
  const VariantsCase& c = GetParam();
  const ProgramOptions options = ReadProgramOptions(c.arguments);
  EXPECT_EQ(options.request, c.request) << options.mistake;
  EXPECT_EQ(options.mistake, c.mistake);
  // In the rows that end in a mistake or in help, `file` and `dir` are empty even when the command
  // line names them, so they are not compared there.
  if (c.request == ProgramRequest::kWriteVariants) {
    EXPECT_EQ(options.variantsFile, c.file);
    EXPECT_EQ(options.variantsDir, c.dir);
  }
}

// The count in the message is that of the words left once options and their values are taken:
// "list.txt" alone leaves 0, and "a", "b" after it leave 2. The rows with --method, --equation or
// --report do give one folder, so the mistake they expect can come only from the options standing
// together. Help again wins over the folder that is not given.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantsOptions,
    ::testing::Values(
        VariantsCase{"list_and_folder",
                     {"--variants", "list.txt", "out"},
                     ProgramRequest::kWriteVariants,
                     "",
                     "list.txt",
                     "out"},
        VariantsCase{"folder_first_and_equals_form",
                     {"out", "--variants=list.txt"},
                     ProgramRequest::kWriteVariants,
                     "",
                     "list.txt",
                     "out"},
        // As with --report, a word with one dash is no option here: a folder may be so named.
        VariantsCase{"folder_with_a_dash",
                     {"--variants", "list.txt", "-out"},
                     ProgramRequest::kWriteVariants,
                     "",
                     "list.txt",
                     "-out"},
        VariantsCase{"no_folder",
                     {"--variants", "list.txt"},
                     ProgramRequest::kUsageMistake,
                     "expected the folder DIR after --variants FILE, got 0 words",
                     "",
                     ""},
        VariantsCase{"two_folders",
                     {"--variants", "list.txt", "a", "b"},
                     ProgramRequest::kUsageMistake,
                     "expected the folder DIR after --variants FILE, got 2 words",
                     "",
                     ""},
        VariantsCase{"no_file",
                     {"--variants"},
                     ProgramRequest::kUsageMistake,
                     "option '--variants' needs a file name",
                     "",
                     ""},
        VariantsCase{"empty_file",
                     {"--variants=", "out"},
                     ProgramRequest::kUsageMistake,
                     "--variants needs a file name",
                     "",
                     ""},
        VariantsCase{"with_a_method",
                     {"--variants", "list.txt", "--method", "newton", "out"},
                     ProgramRequest::kUsageMistake,
                     "with --variants, the list gives each variant its equation and method",
                     "",
                     ""},
        VariantsCase{"with_an_equation",
                     {"--variants", "list.txt", "--equation", "x^2-2", "out"},
                     ProgramRequest::kUsageMistake,
                     "with --variants, the list gives each variant its equation and method",
                     "",
                     ""},
        VariantsCase{"with_a_report",
                     {"--variants", "list.txt", "--report", "r.pdf", "out"},
                     ProgramRequest::kUsageMistake,
                     "--report and --variants cannot be given together",
                     "",
                     ""},
        VariantsCase{"help_wins",
                     {"--variants", "list.txt", "--help"},
                     ProgramRequest::kShowHelp,
                     "",
                     "",
                     ""}),
    [](const ::testing::TestParamInfo<VariantsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rootscan
