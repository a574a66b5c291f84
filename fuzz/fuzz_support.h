// What the fuzz targets share: reading an input as text, comparing extended numbers bit
// for bit, and stopping the run with a readable account of what went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "solver/solver.h"

namespace rootscan::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Sign, exponent and significand take the first ten bytes of a long double; the rest is
// padding whose contents mean nothing.
inline constexpr std::size_t kExtendedBytes = 10;

inline bool SameBits(Extended a, Extended b) {
  return std::memcmp(&a, &b, kExtendedBytes) == 0;
}

inline std::string RejectionMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

// Shows the bytes of `text` with everything outside printable ASCII escaped.
inline std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

// Ends the run; libFuzzer keeps the input that got here as a crash artifact.
[[noreturn]] inline void Fail(std::string_view account) {
  std::fprintf(stderr, "\n%.*s\n", static_cast<int>(account.size()), account.data());
  std::abort();
}

[[noreturn]] inline void Fail(std::string_view what, std::string_view text) {
  Fail(std::string(what) + "\n  text: \"" + Printable(text) + "\"");
}

// TextToNumber's value, or nothing when it rejects the text. A rejection must quote the
// whole text; any other error is a failure of the run.
inline std::optional<Extended> ConvertOrNothing(std::string_view text, char separator) {
  try {
    return TextToNumber(text, separator);
  } catch (const EConvertError& error) {
    if (error.message() != RejectionMessage(text))
      Fail("rejected with the message \"" + Printable(error.message()) + "\"", text);
    return std::nullopt;
  } catch (const std::exception& error) {
    Fail(std::string("TextToNumber failed with \"") + error.what() + "\"", text);
  }
}

}  // namespace rootscan::fuzz
