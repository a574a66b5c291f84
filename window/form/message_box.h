// The message box for the program's own messages: the application title as caption, no
// icon, the text wrapped to at most half the screen's width (a carriage return starts a
// new line), and one "OK" button that is both the default and the escape button, so
// Enter, Escape, a click or the close box closes it. It stands centred on the screen.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QFont;
class QLabel;
class QPushButton;

namespace rootscan {

class MessageBox : public QDialog {
  Q_OBJECT

 public:
  MessageBox(const QString& title, const QString& text, QWidget* parent = nullptr);

  QLabel* TextLabel;
  QPushButton* OkButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CentreOnScreen();
};

// The lines of `text` as the box shows them: broken at every carriage return or line
// feed (CR LF counts once), then wrapped at word boundaries, or inside a word too long
// for a line, so that no line is wider than `width` pixels in `font`.
QStringList WrapMessageText(const QString& text, const QFont& font, int width);

}  // namespace rootscan
