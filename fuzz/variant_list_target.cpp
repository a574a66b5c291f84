// A teacher's list of variants (rootscan --variants) on arbitrary bytes. The first byte
// chooses the decimal separator ("," when it is a comma, else "."); the rest is the list.
//
// Every line the reader gives is a line of the text that holds something, each at most once
// and in order, and every such line but a first one (the header) is given. A variant that
// is taken has a name that names a file in the reports' folder and no other variant's,
// never with "/" or "..", and five fields that read as numbers; a refused line says why.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "window/variants/variant_list.h"

namespace fz = rootscan::fuzz;

namespace {

bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

// The numbers, counted from 1, of the lines with anything but blanks, as an editor
// counts them (a byte order mark on the first line is no content).
std::vector<int> LinesWithContent(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF"))
    text.remove_prefix(3);
  std::vector<int> numbers;
  int number = 1;
  for (std::size_t from = 0;; ++number) {
    const std::size_t to = text.find('\n', from);
    if (!Blank(text.substr(from, to == std::string_view::npos ? to : to - from)))
      numbers.push_back(number);
    if (to == std::string_view::npos)
      break;
    from = to + 1;
  }
  return numbers;
}

void CheckList(std::string_view text, char separator) {
  const std::vector<rootscan::VariantLine> lines = rootscan::ReadVariantList(text, separator);
  const std::vector<int> content = LinesWithContent(text);
  // Only the first line with content may be left out, as a header.
  const std::size_t skipped = content.size() - lines.size();
  if (lines.size() > content.size() || skipped > 1)
    fz::Fail("lines given: " + std::to_string(lines.size()) + " of " +
                 std::to_string(content.size()) + " with content",
             text);
  std::set<std::string> names;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const rootscan::VariantLine& line = lines[k];
    if (line.number != content[k + skipped])
      fz::Fail("line " + std::to_string(line.number) + " given where line " +
                   std::to_string(content[k + skipped]) + " holds the entry",
               text);
    if (const auto* problem = std::get_if<std::string>(&line.content)) {
      if (problem->empty())
        fz::Fail("a line refused without a reason, line " + std::to_string(line.number), text);
      continue;
    }
    const rootscan::Variant& variant = std::get<rootscan::Variant>(line.content);
    if (const auto problem = rootscan::VariantNameProblem(variant.name))
      fz::Fail("the name of a variant taken is refused: " + *problem, text);
    if (variant.name.find('/') != std::string::npos || variant.name.find("..") != std::string::npos)
      fz::Fail("a variant's name leaves the folder: \"" + fz::Printable(variant.name) + "\"", text);
    if (!names.insert(variant.name).second)
      fz::Fail("the name \"" + fz::Printable(variant.name) + "\" taken twice", text);
    for (const std::string& field : variant.fields) {
      if (!fz::ConvertOrNothing(field, separator))
        fz::Fail("a variant taken with the field \"" + fz::Printable(field) + "\"", text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return -1;
  const char separator = data[0] == ',' ? ',' : '.';
  CheckList(fz::AsText(data + 1, size - 1), separator);
  return 0;
}
