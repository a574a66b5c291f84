// Texts in the reader's language. Every text is written in the code in Russian, the
// program's own language, and looked up in the GNU gettext catalogue of the user's
// language (translations/<language>.po); without a catalogue, and under the C and POSIX
// locales, the Russian text itself is used, byte for byte.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rootscan {

// Chooses the messages locale from the environment as gettext reads it (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). Only LC_MESSAGES: the numbers keep their own rules.
void UseUserLanguageForTexts();

// As UseUserLanguageForTexts, but in `language` ("en", "ru", a catalogue's name) whatever
// the environment says: the user's explicit choice. A language without a catalogue gives
// the Russian texts. False, and nothing changed, for a name that is no language code.
bool UseLanguageForTexts(std::string_view language);
// True for a name UseLanguageForTexts takes: "en", "ru", "pt_BR".
bool IsLanguageCode(std::string_view language);
// Qt's application object sets every locale category from the environment as it starts;
// this makes the language chosen by UseLanguageForTexts, if any, hold again after it.
void KeepChosenLanguageForTexts();

// `text` in the reader's language. The extractor collects every literal passed here.
const char* Translated(const char* text);
// The same for a short text whose translation depends on where it stands ("many words
// with one Russian spelling"): `context` tells the translator which one is meant.
std::string TranslatedIn(const char* context, const char* text);

// The translation of a noun after the number `n` ("5 iterations"), or nullptr when the
// catalogue has none: the caller then takes the Russian form by the Russian rule. The
// Russian singular and the form for many are the catalogue's keys, under `context`.
const char* TranslatedNoun(const char* context, const char* one, const char* many, long long n);

// Marks a text for the catalogue where it is kept before it is translated (a table of
// names); pass it to Translated() where it is shown.
#define N_(text) text

// A pattern's %1 … %9 replaced by `arguments`, in one pass: an argument's own "%2" stays.
// The translator may reorder them: "%2 из %1" → "%1 of %2 …".
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The language of the catalogue in use ("en"), empty when the texts are the Russian ones.
// The window loads its own catalogue for the same language, so that both agree.
std::string TextLanguage();

}  // namespace rootscan
