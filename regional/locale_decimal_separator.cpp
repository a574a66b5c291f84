/*
 * Looks up a named locale's decimal symbol through a temporary locale object, taking the name from
 * the environment when the caller gives none.
 */
#include "regional/locale_decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace rootscan {

namespace {
constexpr char kFallbackSeparator = '.';
}

char DecimalSeparatorOfLocale(std::string_view localeName) {
  // newlocale would take an empty name as the environment's locale.
  if (localeName.empty())
    return kFallbackSeparator;
  // newlocale needs a terminated string, which a string_view does not promise.
  const std::string name(localeName);
  // A locale object of our own: the process-wide locale stays "C" for the C library.
  locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    return kFallbackSeparator;
  const char* symbol = nl_langinfo_l(RADIXCHAR, locale);
  // Copied before freelocale, since the symbol's storage may belong to the locale.
  const char separator =
      symbol != nullptr && std::strlen(symbol) == 1 ? symbol[0] : kFallbackSeparator;
  freelocale(locale);
  return separator;
}

char LocaleDecimalSeparator() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides alone: if its locale is unknown, the result is ".", and
    // later variables are not tried.
    if (value != nullptr && value[0] != '\0')
      return DecimalSeparatorOfLocale(value);
  }
  return kFallbackSeparator;
}

}  // namespace rootscan
