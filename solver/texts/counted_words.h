// A Russian noun after a number takes one of three forms, chosen by the number's last two
// digits: 1, 21, 101 … the first ("1 итерацию"); 2–4, 22–24 … the second ("3 итерации");
// 0, 5–20, 25–30 … and every number ending in 11–14 the third ("12 итераций"). Another
// language takes its forms from its catalogue, by its own rule.
#pragma once

#include <string>

namespace rootscan {

struct CountedForms {
  const char* context;  // tells apart nouns spelt alike in Russian ("итерации" twice)
  const char* one;      // 1, 21, 101, …
  const char* few;      // 2–4, 22–24, …
  const char* many;     // 0, 5–20, 25–30, …, and 11–14 after any hundreds
};

// The forms of a noun, as the catalogue's extractor finds them (context, one, many).
constexpr CountedForms Noun(const char* context, const char* one, const char* few,
                            const char* many) {
  return {context, one, few, many};
}

// `n` and its noun in the form the number asks for: "21 итерацию".
std::string CountedText(long long n, const CountedForms& forms);

}  // namespace rootscan
