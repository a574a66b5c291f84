/*
 * Extracts numbers as text with one regular expression; the sorted form sorts the in-order result,
 * so both recognise the same tokens.
 */
#include "testkit/text_numbers.h"

#include <algorithm>
#include <regex>

namespace rootscan::testkit {

std::vector<std::string> NumbersInOrder(const std::string& text) {
  // A minus directly before a digit is taken as a sign, so "3-5" gives "3" and "-5".
  static const std::regex number(R"(-?[0-9]+([.,][0-9]+)?([eE][-+]?[0-9]+)?)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

std::vector<std::string> NumbersIn(const std::string& text) {
  std::vector<std::string> found = NumbersInOrder(text);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace rootscan::testkit
