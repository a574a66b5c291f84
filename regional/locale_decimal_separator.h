#pragma once

#include <string_view>

namespace rootscan {

// The decimal symbol of the user's numeric locale, named by LC_ALL, then LC_NUMERIC, then
// LANG (the first that is set and not empty). "." when none names a locale, when the C
// library does not know it, or when its symbol is not exactly one byte.
char LocaleDecimalSeparator();

// The same for an explicit locale name ("ru_RU.UTF-8"); "." for an empty or unknown one.
char DecimalSeparatorOfLocale(std::string_view localeName);

}  // namespace rootscan
