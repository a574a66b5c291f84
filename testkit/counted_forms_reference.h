// The Russian noun after a number, by the grammar as a reader applies it to the number's
// written digits, knowing nothing of remainders: a number whose tens digit is 1 takes the
// third form («12 итераций», «111 итераций»); otherwise its last digit decides: 1 the first
// («21 итерацию»), 2–4 the second («3 итерации»), the rest the third («5 итераций»). The
// counts every counted word is checked over: 0..200, across the hundreds and thousands, and
// large numbers.
#pragma once

#include <string>
#include <vector>

namespace rootscan::testkit {

enum class CountedForm { kOne, kFew, kMany };

inline CountedForm FormByDigits(long long n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  const char last = digits.back();
  const char tens = digits.size() >= 2 ? digits[digits.size() - 2] : '0';
  if (tens == '1')
    return CountedForm::kMany;
  if (last == '1')
    return CountedForm::kOne;
  if (last >= '2' && last <= '4')
    return CountedForm::kFew;
  return CountedForm::kMany;
}

// `n` and the one of three nouns its digits ask for.
inline std::string ByDigits(long long n, const char* one, const char* few, const char* many) {
  const CountedForm form = FormByDigits(n);
  return std::to_string(n) + " " +
         (form == CountedForm::kOne   ? one
          : form == CountedForm::kFew ? few
                                      : many);
}

inline std::vector<long long> CountsToCheck() {
  std::vector<long long> counts;
  for (long long n = 0; n <= 200; ++n)
    counts.push_back(n);
  for (const long long n : {1000LL, 1001LL, 1002LL, 1011LL, 1012LL, 1021LL, 1111LL, 2712LL,
                            100000LL, 1000001LL, 1000011LL, 2147483647LL})
    counts.push_back(n);
  return counts;
}

}  // namespace rootscan::testkit
