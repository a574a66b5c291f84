// The character that a key press types into a field, in the model the keystroke filters
// judge: Backspace gives 8, Enter 13, Escape 27, Ctrl with a letter A to Z gives 1 to 26,
// and a key with text gives that text's character. Keys that type nothing (cursor keys,
// Home, End, Delete, function keys, Tab, bare modifiers) and keys held with Alt or Meta
// give no character.
#pragma once

#include <optional>

class QKeyEvent;

namespace rootscan {

std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

}  // namespace rootscan
