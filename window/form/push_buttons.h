// Keyboard behaviour of the window's push buttons, as desktop users expect it:
// - a focused push button is pressed by a plain Enter (no Shift, Ctrl, Alt or Meta);
// - the access key (the letter after "&" in a caption) presses its button at once, with
//   Alt from anywhere in the window, and without Alt while the focus is on a push button,
//   a control that takes no typed characters.
#pragma once

#include <QObject>
#include <QPushButton>
#include <vector>

namespace rootscan {

// A push button that clicks at once when its access key is pressed; QPushButton would
// press it and release it a moment later.
class AccessKeyButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  bool event(QEvent* event) override;
};

// Watches the window's push buttons for Enter and for plain access keys.
class PushButtonKeys : public QObject {
  Q_OBJECT

 public:
  // Installs itself on every button of `buttons`; the buttons are also the ones whose
  // access keys it knows.
  PushButtonKeys(std::vector<QPushButton*> buttons, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPushButton*> buttons_;
};

// The access key of a caption: the character after the first single "&", upper case;
// a null character when there is none ("&&" is a literal ampersand).
QChar AccessKey(const QString& caption);

}  // namespace rootscan
