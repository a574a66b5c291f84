/*
 * Shows a prefix and an equation, shortened to fit, and lets the user edit the equation in a line
 * edit laid over the label. StartEditing opens the entry, Enter leads to TakeEntry and Escape to
 * CloseEntry; a non-null entry_ means that editing is under way. The full text is kept apart from
 * the shown one, so shortening loses nothing.
 */
#include "window/form/equation_label.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace rootscan {

EquationLabel::EquationLabel(const QString& prefix, const QString& equationText, QWidget* parent)
    : QLabel(prefix + equationText, parent), prefix_(prefix), equationText_(equationText) {
  // Shortened once placed: until then the whole text gives the label's natural size.
}

void EquationLabel::SetEquationText(const QString& text) {
  equationText_ = text;
  ShowText();
}

// The label keeps its size: a longer text is cut at its right edge with "…", and the whole
// of it goes to the tooltip.
void EquationLabel::ShowText() {
  const QString whole = prefix_ + equationText_;
  const int room = contentsRect().width();
  const QString shown = room > 0 ? fontMetrics().elidedText(whole, Qt::ElideRight, room) : whole;
  setText(shown);
  setToolTip(shown == whole ? QString() : whole);
}

void EquationLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // The cut is made anew from the full text, so a label widened again gets its words back.
  ShowText();
}

QMenu* EquationLabel::MakeContextMenu() {
  auto* menu = new QMenu(this);
  // The menu deletes itself on closing, so popup can return at once with nobody holding the
  // pointer.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(QCoreApplication::translate("EquationLabel", "Изменить уравнение…"), this,
                  &EquationLabel::StartEditing);
  return menu;
}

void EquationLabel::contextMenuEvent(QContextMenuEvent* event) {
  MakeContextMenu()->popup(event->globalPos());
  event->accept();
}

void EquationLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    StartEditing();
    event->accept();
    return;
  }
  QLabel::mouseDoubleClickEvent(event);
}

void EquationLabel::StartEditing() {
  if (entry_ != nullptr) {
    entry_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Read before the new entry takes the focus, or CloseEntry could not give it back to the earlier
  // widget.
  focusBefore_ = QApplication::focusWidget();
  // The entry takes the label's place and font, as tall as an entry needs, centred on it.
  entry_ = new QLineEdit(equationText_, parentWidget());
  entry_->setObjectName(objectName() + QStringLiteral("Entry"));
  entry_->setFont(font());
  const int height = std::max(entry_->sizeHint().height(), this->height());
  // With a label 20 high at y = 100 and an entry 26 high, the top goes to 100 + (20 - 26) / 2 =
  // 97.
  entry_->setGeometry(x(), y() + (this->height() - height) / 2, width(), height);
  entry_->installEventFilter(this);
  connect(entry_, &QLineEdit::returnPressed, this, &EquationLabel::TakeEntry);
  entry_->show();
  entry_->raise();
  entry_->setFocus(Qt::OtherFocusReason);
  entry_->setCursorPosition(static_cast<int>(entry_->text().size()));
}

void EquationLabel::TakeEntry() {
  if (entry_ == nullptr)
    return;
  const QString typed = entry_->text();
  const std::optional<int> fault = judge ? judge(typed) : std::nullopt;
  if (entry_ == nullptr)
    return;  // closed while the message was open
  if (fault) {
    entry_->setFocus(Qt::OtherFocusReason);
    entry_->deselect();
    // An index outside the text moves to the nearest end: 9 in a text of 5 puts the cursor at 5.
    entry_->setCursorPosition(std::clamp(*fault, 0, static_cast<int>(typed.size())));
    return;
  }
  if (!judge)
    SetEquationText(typed);
  CloseEntry();
}

void EquationLabel::CloseEntry() {
  if (entry_ == nullptr)
    return;
  QLineEdit* entry = entry_;
  // Cleared first, so a call set off by hiding or by the focus change finds no entry and returns.
  // Deletion waits for the event loop because this can run inside the entry's own signal or key
  // event.
  entry_ = nullptr;
  entry->removeEventFilter(this);
  entry->hide();
  entry->deleteLater();
  if (focusBefore_ != nullptr)
    focusBefore_->setFocus(Qt::OtherFocusReason);
}

bool EquationLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entry_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    CloseEntry();
    return true;
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace rootscan
