// The numbers a text carries, for the tests that compare a text in two languages: a
// translation may reorder a sentence's values («на [a; b] лежит полюс x = p» → "the pole
// x = p lies on [a; b]"), never change or drop one.
#pragma once

#include <string>
#include <vector>

namespace rootscan::testkit {

// Every number of `text` as written ("-4,5952970", "3.83e-08", "12"), sorted as strings.
// A decimal separator counts only between digits, so "1, 2" is two numbers.
std::vector<std::string> NumbersIn(const std::string& text);

// The same in the order they stand, for texts whose translation keeps the values' order
// (a checked row's line, a command's output).
std::vector<std::string> NumbersInOrder(const std::string& text);

}  // namespace rootscan::testkit
