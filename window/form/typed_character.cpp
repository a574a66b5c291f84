#include "window/form/typed_character.h"

#include <QKeyEvent>

namespace rootscan {

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  if (modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier))
    return {};

  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace:
      return control ? U'\x7f' : U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return control ? U'\n' : U'\r';
    case Qt::Key_Escape:
      return U'\x1b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return {};
    default:
      break;
  }
  // Taken from the key, not the text: not every keyboard layout or platform reports
  // the control character as the event's text.
  if (control) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
      return static_cast<char32_t>(key - Qt::Key_A + 1);
    return {};
  }
  const QList<uint> text = event.text().toUcs4();
  if (text.isEmpty() || text.front() < 0x20 || text.front() == 0x7f)
    return {};
  return static_cast<char32_t>(text.front());
}

}  // namespace rootscan
