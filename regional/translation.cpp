#include "regional/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace rootscan {

namespace {

constexpr const char* kDomain = "rootscan";

// The catalogues: ROOTSCAN_LOCALE_DIR when set; the build tree's for a program run from
// it; else the installed ones.
std::string CatalogueDirectory() {
  if (const char* chosen = std::getenv("ROOTSCAN_LOCALE_DIR"); chosen && *chosen)
    return chosen;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string buildTree = ROOTSCAN_BUILD_TREE;
  if (!error && program.string().starts_with(buildTree + "/"))
    return ROOTSCAN_BUILD_LOCALE_DIR;
  return ROOTSCAN_INSTALLED_LOCALE_DIR;
}

void BindCatalogues() {
  static std::once_flag bound;
  std::call_once(bound, [] {
    bindtextdomain(kDomain, CatalogueDirectory().c_str());
    // Always UTF-8, whatever LC_CTYPE says: the texts go to UTF-8 files and widgets.
    bind_textdomain_codeset(kDomain, "UTF-8");
  });
}

}  // namespace

void UseUserLanguageForTexts() {
  std::setlocale(LC_MESSAGES, "");
  BindCatalogues();
}

bool IsLanguageCode(std::string_view language) {
  // Two or three small letters, then perhaps "_" and a country's two capitals.
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  const size_t letters = std::min(language.find('_'), language.size());
  bool valid = (letters == 2 || letters == 3) &&
               (language.size() == letters ||
                (language.size() == letters + 3 && upper(language[letters + 1]) &&
                 upper(language[letters + 2])));
  for (size_t i = 0; i < letters && valid; ++i)
    valid = lower(language[i]);
  return valid;
}

namespace {

// The user's explicit choice, empty when the environment decides.
std::string& ChosenLanguage() {
  static std::string chosen;
  return chosen;
}

void ApplyChosenLanguage() {
  // gettext reads LANGUAGE first, but ignores it under the C locale: C.UTF-8 is the
  // C locale's rules with the languages list honoured.
  setenv("LANGUAGE", ChosenLanguage().c_str(), 1);
  const char* messages = std::setlocale(LC_MESSAGES, "");
  if (!messages || std::string_view(messages) == "C" || std::string_view(messages) == "POSIX")
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  BindCatalogues();
}

}  // namespace

bool UseLanguageForTexts(std::string_view language) {
  if (!IsLanguageCode(language))
    return false;
  ChosenLanguage() = language;
  ApplyChosenLanguage();
  return true;
}

void KeepChosenLanguageForTexts() {
  if (!ChosenLanguage().empty())
    ApplyChosenLanguage();
}

const char* Translated(const char* text) {
  BindCatalogues();
  return dgettext(kDomain, text);
}

std::string TranslatedIn(const char* context, const char* text) {
  BindCatalogues();
  // gettext keeps a context before its text, split by EOT.
  const std::string key = std::string(context) + '\004' + text;
  const char* found = dgettext(kDomain, key.c_str());
  return found == key.c_str() ? text : found;
}

const char* TranslatedNoun(const char* context, const char* one, const char* many, long long n) {
  BindCatalogues();
  const std::string oneKey = std::string(context) + '\004' + one;
  const std::string manyKey = std::string(context) + '\004' + many;
  const unsigned long count = static_cast<unsigned long>(n < 0 ? -n : n);
  const char* found = dngettext(kDomain, oneKey.c_str(), manyKey.c_str(), count);
  return found == oneKey.c_str() || found == manyKey.c_str() ? nullptr : found;
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
      out += arguments.begin()[index];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string TextLanguage() {
  BindCatalogues();
  // The catalogue's header is the translation of the empty text.
  const std::string header = dgettext(kDomain, "");
  const std::string field = "Language: ";
  const size_t at = header.find(field);
  if (at == std::string::npos)
    return "";
  const size_t end = header.find('\n', at);
  return header.substr(at + field.size(), end - at - field.size());
}

}  // namespace rootscan
