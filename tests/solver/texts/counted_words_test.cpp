// The number's noun in each of its three forms, checked over 0..200, across the hundreds and
// thousands and for large numbers, against the grammar read off the number's written digits
// (testkit/counted_forms_reference.h), and the counted words the program writes.
#include "solver/texts/counted_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/texts/certification_texts.h"
#include "testkit/counted_forms_reference.h"

namespace rootscan {
namespace {

constexpr CountedForms kForms{"test", "one", "few", "many"};

TEST(CountedText, FollowsTheLastTwoDigits) {
  std::vector<long long> numbers = testkit::CountsToCheck();
  for (const long long n : {9223372036854775807LL, -1LL, -12LL, -22LL})
    numbers.push_back(n);
  for (const long long n : numbers)
    EXPECT_EQ(CountedText(n, kForms), testkit::ByDigits(n, "one", "few", "many")) << n;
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
