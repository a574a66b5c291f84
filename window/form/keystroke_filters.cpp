#include "window/form/keystroke_filters.h"

#include <QCoreApplication>

namespace rootscan {

QString KeystrokeMessage(const char* message) {
  return QCoreApplication::translate("KeystrokeFilters", message);
}

KeystrokeVerdict JudgeKeystroke(char32_t key, bool minusAllowed, char decimalSeparator) {
  const bool digit = key >= U'0' && key <= U'9';
  // Besides the comma, the locale's own separator: without it a locale with the decimal
  // point could not type a fraction that its own conversion accepts.
  const bool separator =
      key == U',' || key == static_cast<char32_t>(static_cast<unsigned char>(decimalSeparator));
  if (key == U'\b' || separator || digit || (minusAllowed && key == U'-'))
    return KeystrokeVerdict::LetThrough;
  if (key == U'\r')
    return KeystrokeVerdict::MoveFocus;
  return KeystrokeVerdict::Refuse;
}

}  // namespace rootscan
