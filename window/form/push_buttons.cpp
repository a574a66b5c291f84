/*
 * Turns Enter and access keys into immediate clicks. AccessKeyButton answers Qt's shortcut event,
 * while PushButtonKeys filters the key presses of the buttons it is given. The filter reads
 * captions through AccessKey at each press, so a changed caption counts at once.
 */
#include "window/form/push_buttons.h"

#include <QKeyEvent>
#include <utility>

namespace rootscan {

QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&'))
      continue;
    if (caption[i + 1] != QLatin1Char('&'))
      return caption[i + 1].toUpper();
    // Skips the pair whole: "A&&B" has no access key, and "&&&Go" gives G.
    ++i;  // "&&"
  }
  return {};
}

bool AccessKeyButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

PushButtonKeys::PushButtonKeys(std::vector<QPushButton*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)) {
  for (QPushButton* button : buttons_)
    button->installEventFilter(this);
}

bool PushButtonKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The keypad modifier is masked out, so the keypad's Enter also counts as plain.
  const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                         Qt::AltModifier | Qt::MetaModifier);

  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && held == Qt::NoModifier) {
    static_cast<QPushButton*>(watched)->click();
    return true;
  }
  if ((held & ~Qt::ShiftModifier) != Qt::NoModifier || key->text().size() != 1)
    return false;
  const QChar typed = key->text().front().toUpper();
  for (QPushButton* button : buttons_) {
    // A caption without an access key yields a null character, which a typed null must not match.
    if (!typed.isNull() && AccessKey(button->text()) == typed) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace rootscan
