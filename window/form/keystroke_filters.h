// The rule of the entry fields' keystroke filters. Each field lets through Backspace (8),
// the comma (44), the digits (48 to 57) and the decimal separator in force; the interval
// fields also the minus sign (45). Enter (13) moves the focus on along the Enter chain.
// Any other character is refused with the field's message. Exact comparisons of codes.
#pragma once

#include <QString>

namespace rootscan {

enum class KeystrokeVerdict {
  LetThrough,  // the field takes the character as usual
  MoveFocus,   // Enter: the focus goes to the field's Enter target
  Refuse,      // the field's message, then the character is dropped
};

KeystrokeVerdict JudgeKeystroke(char32_t key, bool minusAllowed, char decimalSeparator);

// The refusal messages, UTF-8, as the catalogue's keys: shown through
// KeystrokeMessage(), in the reader's language.
inline constexpr char kDigitsCommaMinusMessage[] =
    QT_TRANSLATE_NOOP("KeystrokeFilters", "Вводить можно только цифры, запятую и минус!");
inline constexpr char kDigitsCommaMessage[] =
    QT_TRANSLATE_NOOP("KeystrokeFilters", "Вводить можно только цифры и запятую!");

// One of the messages above in the reader's language.
QString KeystrokeMessage(const char* message);

}  // namespace rootscan
