// The equation's label, edited in place. A double click on it, or «Изменить уравнение…» in
// its context menu, lays an entry over it that holds the text after the label's prefix.
// Enter hands the entry's text to `judge`: a text it takes closes the entry, one it refuses
// keeps the entry open with the cursor where the text went wrong. Escape closes the entry
// and the label keeps its text. A text too long for the label is shortened with "…", and
// the tooltip then shows it whole.
#pragma once

#include <QLabel>
#include <QPointer>
#include <functional>
#include <optional>

class QLineEdit;
class QMenu;

namespace rootscan {

class EquationLabel : public QLabel {
  Q_OBJECT

 public:
  // `prefix` stands before the equation's text ("Исходное уравнение: ").
  EquationLabel(const QString& prefix, const QString& equationText, QWidget* parent = nullptr);

  // Judges a typed text. It takes the text (and sets the label's text itself) by returning
  // nothing, or refuses it, having told the user why, by returning the index in the text
  // (in QString units) where it went wrong.
  std::function<std::optional<int>(const QString& text)> judge;

  // The text after the prefix, whole, however the label shortens it.
  QString EquationText() const { return equationText_; }
  void SetEquationText(const QString& text);

  void StartEditing();
  // The entry while the label is edited, else null.
  QLineEdit* Entry() const { return entry_; }

  // The context menu as it would open now, owned by the caller.
  QMenu* MakeContextMenu();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowText();
  void TakeEntry();
  void CloseEntry();

  QString prefix_;
  QString equationText_;
  QLineEdit* entry_ = nullptr;
  QPointer<QWidget> focusBefore_;
};

}  // namespace rootscan
