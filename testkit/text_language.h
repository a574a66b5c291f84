// Switches the texts of this process to another language for one test, as a user's
// environment would (LANGUAGE and LC_MESSAGES), and back when it ends.
#pragma once

#include <string>

namespace rootscan::testkit {

class TextLanguage {
 public:
  // `locale`: an installed locale such as "en_US.UTF-8"; "C" for the Russian texts.
  explicit TextLanguage(const std::string& locale);
  ~TextLanguage();
  TextLanguage(const TextLanguage&) = delete;
  TextLanguage& operator=(const TextLanguage&) = delete;

 private:
  std::string previousLocale_;
  std::string previousLanguage_;
  bool hadLanguage_ = false;
};

// True when the text holds a Cyrillic letter (U+0400…U+04FF), as UTF-8.
bool HasCyrillic(const std::string& text);

}  // namespace rootscan::testkit
