/*
 * Joins a number to its noun, taking the catalogue's form first and falling back to the Russian
 * rule on the last digits.
 */
#include "solver/texts/counted_words.h"

#include "regional/translation.h"

namespace rootscan {

std::string CountedText(long long n, const CountedForms& forms) {
  if (const char* translated = TranslatedNoun(forms.context, forms.one, forms.many, n))
    return std::to_string(n) + " " + translated;
  const long long size = n < 0 ? -n : n;
  const long long lastTwo = size % 100, last = size % 10;
  // The teens are tested first, so 112 takes `many` although its last digit is 2.
  const char* word = (lastTwo >= 11 && lastTwo <= 14) ? forms.many
                     : last == 1                      ? forms.one
                     : (last >= 2 && last <= 4)       ? forms.few
                                                      : forms.many;
  return std::to_string(n) + " " + word;
}

}  // namespace rootscan
