// A single-line entry field whose typed characters pass a key-press handler first. The
// handler gets each character (see TypedCharacter) by reference: set to 0 it is dropped,
// and the field's text, caret and selection stay as they were; any other value lets the
// key go on to the field as it was typed. Text that arrives otherwise (pasted through the
// context menu) does not pass the handler.
//
// Like an edit field with auto-select, the field selects its whole text when it receives
// the focus other than by a mouse click, and keeps its selection when it only gets the
// focus back from a box or menu that had taken it.
#pragma once

#include <QLineEdit>
#include <functional>

namespace rootscan {

class EntryField : public QLineEdit {
  Q_OBJECT

 public:
  using KeyPressHandler = std::function<void(QObject* Sender, char32_t& Key)>;

  explicit EntryField(QWidget* parent = nullptr);

  KeyPressHandler OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool lostFocusToAnotherWindow_ = false;
};

}  // namespace rootscan
