#include "window/form/message_box.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

namespace rootscan {

QStringList WrapMessageText(const QString& text, const QFont& font, int width) {
  QStringList lines;
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split(lineBreak)) {
    if (paragraph.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      // The blank at a break belongs to neither line on the screen.
      QString shown = paragraph.mid(line.textStart(), line.textLength());
      while (shown.size() > 1 && shown.back() == QLatin1Char(' '))
        shown.chop(1);
      lines << shown;
    }
    layout.endLayout();
  }
  return lines;
}

MessageBox::MessageBox(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(title);
  setModal(true);

  QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect screenArea = screen->geometry();

  TextLabel = new QLabel(this);
  TextLabel->setTextFormat(Qt::PlainText);
  TextLabel->setText(
      WrapMessageText(text, TextLabel->font(), screenArea.width() / 2).join(QLatin1Char('\n')));

  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setDefault(true);
  // QDialog turns Escape and the close box into reject(); both close the box like OK.
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(OkButton);
  buttonRow->addStretch();
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->addWidget(TextLabel);
  column->addLayout(buttonRow);

  adjustSize();
  CentreOnScreen();
}

// The frame is known only once the box has a window of its own, so the box is centred
// again when it shows, frame included.
void MessageBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen();
}

void MessageBox::CentreOnScreen() {
  const QRect frame = frameGeometry();
  const QPoint centre = screen()->geometry().center();
  move(centre.x() - (frame.width() - 1) / 2, centre.y() - (frame.height() - 1) / 2);
}

}  // namespace rootscan
