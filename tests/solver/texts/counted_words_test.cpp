// The number's noun in each of its three forms, checked over 0..200, across the hundreds and
// thousands and for large numbers, against the grammar read off the number's written digits
// (a reference that knows nothing of remainders), and the counted words the program writes.
#include "solver/texts/counted_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/texts/certification_texts.h"

namespace rootscan {
namespace {

constexpr CountedForms kForms{"one", "few", "many"};

// The grammar by the digits as written: a number whose tens digit is 1 takes the third form;
// otherwise its last digit decides: 1 the first, 2–4 the second, the rest the third.
std::string FormByDigits(long long n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  const char last = digits.back();
  const char tens = digits.size() >= 2 ? digits[digits.size() - 2] : '0';
  if (tens == '1')
    return "many";
  if (last == '1')
    return "one";
  if (last >= '2' && last <= '4')
    return "few";
  return "many";
}

TEST(CountedText, FollowsTheLastTwoDigits) {
  std::vector<long long> numbers;
  for (long long n = 0; n <= 200; ++n)
    numbers.push_back(n);
  for (const long long n : {1000LL, 1001LL, 1011LL, 1012LL, 1021LL, 1111LL, 2712LL, 100000LL,
                            1000001LL, 1000011LL, 9223372036854775807LL, -1LL, -12LL, -22LL})
    numbers.push_back(n);
  for (const long long n : numbers)
    EXPECT_EQ(CountedText(n, kForms), std::to_string(n) + " " + FormByDigits(n)) << n;
}

// The iteration counts of the explanations, in the case each sentence asks for: «за 21
// итерацию», «после 21 итерации», «после 2 итераций».
TEST(CountedText, IterationsInBothCases) {
  const struct {
    int n;
    const char* afterZa;     // «за …»
    const char* afterPosle;  // «после …»
  } cases[] = {
      {0, "0 итераций", "0 итераций"},       {1, "1 итерацию", "1 итерации"},
      {2, "2 итерации", "2 итераций"},       {4, "4 итерации", "4 итераций"},
      {5, "5 итераций", "5 итераций"},       {11, "11 итераций", "11 итераций"},
      {12, "12 итераций", "12 итераций"},    {14, "14 итераций", "14 итераций"},
      {21, "21 итерацию", "21 итерации"},    {22, "22 итерации", "22 итераций"},
      {111, "111 итераций", "111 итераций"}, {500, "500 итераций", "500 итераций"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IterationsText(c.n), c.afterZa);
    EXPECT_EQ(IterationsAfterText(c.n), c.afterPosle);
  }
}

}  // namespace
}  // namespace rootscan
