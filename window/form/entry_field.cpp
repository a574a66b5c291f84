#include "window/form/entry_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "window/form/typed_character.h"

namespace rootscan {

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
  // An input method would hand over composed text past keyPressEvent, and so past the
  // handler; without one every character arrives as a key press.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  const std::optional<char32_t> typed = TypedCharacter(*event);
  if (!typed) {
    // Alt or Meta with a printing key types nothing into a field; QLineEdit would insert it.
    const QString text = event->text();
    if (!text.isEmpty() && text.front().isPrint()) {
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
    return;
  }
  char32_t key = *typed;
  if (OnKeyPress)
    OnKeyPress(this, key);
  if (key == 0) {
    event->accept();
    return;
  }
  if (key == U'\b' && event->key() != Qt::Key_Backspace) {
    // Ctrl+H types the Backspace character too; QLineEdit alone would ignore it.
    backspace();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EntryField::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  const bool returning =
      (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
      lostFocusToAnotherWindow_;
  QLineEdit::focusInEvent(event);
  if (reason != Qt::MouseFocusReason && !returning)
    selectAll();
  lostFocusToAnotherWindow_ = false;
}

void EntryField::focusOutEvent(QFocusEvent* event) {
  lostFocusToAnotherWindow_ =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  QLineEdit::focusOutEvent(event);
}

}  // namespace rootscan
