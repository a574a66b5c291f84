// Every refinement method is offered where a user looks for the choice: `rootscan --help`,
// the mistake about an unknown method, and the manual page list the keys of the one table
// of methods, the default first and marked so.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "solver/methods/method_id.h"
#include "solver/methods/method_key_list.h"
#include "tests/cli/run_process.h"

namespace rootscan {
namespace {

// The words of `text` from `from` up to the first line that starts another option, with
// the punctuation and roff's font requests taken off: the keys as a reader sees them.
std::vector<std::string> WordsOfEntry(const std::string& text, const std::string& from,
                                      const std::regex& nextEntry) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos)
    return {};
  std::string entry = text.substr(start + from.size());
  std::smatch next;
  if (std::regex_search(entry, next, nextEntry))
    entry = entry.substr(0, static_cast<std::size_t>(next.position(0)));
  std::vector<std::string> words;
  std::istringstream in(std::regex_replace(entry, std::regex(R"(\.B[IR]?\b|[,.():])"), " "));
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

void ExpectEveryKey(const std::vector<std::string>& words, const std::string& where) {
  for (const MethodId method : kAllMethods) {
    EXPECT_NE(std::find(words.begin(), words.end(), MethodKey(method)), words.end())
        << MethodKey(method) << " is missing from " << where;
  }
}

TEST(MethodList, HelpListsEveryMethod) {
  const ProcessResult result = RunProcess(ROOTSCAN_WINDOW_PATH, {"--help"}, {"LANG=C.UTF-8"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> words =
      WordsOfEntry(result.out, "\n  --method ID", std::regex("\n  --"));
  ExpectEveryKey(words, "--help");
  const std::string entry = std::regex_replace(
      result.out.substr(result.out.find("\n  --method ID"), 200), std::regex("\\s+"), " ");
  EXPECT_NE(entry.find("report lines, secant (the default), "), std::string::npos) << entry;
  // Its lines keep to the usage's width.
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 80u) << line;
}

TEST(MethodList, UnknownMethodNamesEveryMethod) {
  const ProcessResult result =
      RunProcess(ROOTSCAN_WINDOW_PATH,
                 {"--report", "r.pdf", "--method", "regula", "4", "7", "0,01", "0,0001", "0,1"},
                 {"LANG=C.UTF-8"});
  EXPECT_EQ(result.status, 64);
  ExpectEveryKey(WordsOfEntry(result.err, "'regula'", std::regex("\n")), "the mistake");
}

// In the page the keys are set in bold, each by a request of its own (".B newton",
// ".BR bisection ,"): the words of those lines are the keys a reader sees.
TEST(MethodList, ManualPageListsEveryMethod) {
  std::ifstream page(ROOTSCAN_MAN_PAGE);
  ASSERT_TRUE(page) << ROOTSCAN_MAN_PAGE;
  std::stringstream text;
  text << page.rdbuf();
  // The option's entry in OPTIONS, up to the next entry (.TP).
  const std::string all = text.str();
  const std::size_t options = all.find(".SH OPTIONS");
  ASSERT_NE(options, std::string::npos);
  const std::string from = "\\-\\-method= ID";
  std::string entry = all.substr(options);
  entry = entry.substr(entry.find(from) + from.size());
  entry = entry.substr(0, entry.find("\n.TP"));
  std::vector<std::string> bold;
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string request, word;
    if (words >> request >> word && (request == ".B" || request == ".BR"))
      bold.push_back(word);
  }
  ExpectEveryKey(bold, "the manual page");
}

}  // namespace
}  // namespace rootscan
