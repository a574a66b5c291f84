#include "testkit/text_language.h"

#include <clocale>
#include <cstdlib>

#include "regional/translation.h"

namespace rootscan::testkit {

TextLanguage::TextLanguage(const std::string& locale) {
  if (const char* language = std::getenv("LANGUAGE")) {
    hadLanguage_ = true;
    previousLanguage_ = language;
  }
  const char* current = std::setlocale(LC_MESSAGES, nullptr);
  previousLocale_ = current ? current : "C";
  // LANGUAGE would win over the locale; the test names the language by the locale alone.
  unsetenv("LANGUAGE");
  // setlocale also tells gettext to forget the translations it has looked up.
  std::setlocale(LC_MESSAGES, locale.c_str());
  UseUserLanguageForTexts();
  std::setlocale(LC_MESSAGES, locale.c_str());
}

TextLanguage::~TextLanguage() {
  if (hadLanguage_)
    setenv("LANGUAGE", previousLanguage_.c_str(), 1);
  std::setlocale(LC_MESSAGES, previousLocale_.c_str());
}

bool HasCyrillic(const std::string& text) {
  // U+0400…U+04FF are the two-byte sequences D0 80 … D3 BF.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xD0 && lead <= 0xD3 && next >= 0x80 && next <= 0xBF)
      return true;
  }
  return false;
}

}  // namespace rootscan::testkit
