// The message box and the error box, built as the program shows them, shown without
// waiting: caption, icon, buttons, text, wrapping, place, and the ways to close them.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "window/form/error_box.h"
#include "window/form/message_box.h"

using rootscan::MessageBox;
using rootscan::WrapMessageText;
using CloseAction = std::function<void(MessageBox&)>;
// Enters the function type into Qt's meta-type system, through which QTest columns store and fetch
// their values. The macro specialises a Qt template, so it has to stand at global scope, outside
// the namespace below.
Q_DECLARE_METATYPE(CloseAction)

namespace {

const QString kTitle = QStringLiteral("Rootscan");

int HalfScreenWidth() {
  return QGuiApplication::primaryScreen()->geometry().width() / 2;
}

// Words(3) gives "слово0 слово1 слово2". The numbers make each word distinct, so a lost, repeated
// or moved word fails a comparison, and the single blanks let wrapped lines be joined back into
// the same text.
QString Words(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i)
    words << QStringLiteral("слово%1").arg(i);
  return words.join(QLatin1Char(' '));
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void MessageBoxHasTitleNoIconAndOneDefaultOk() {
    MessageBox box(kTitle, QStringLiteral("Вводить можно только цифры и запятую!"));
    QCOMPARE(box.windowTitle(), kTitle);
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    // QCOMPARE leaves the test on failure, so front() below is not reached with an empty list.
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front()->text(), QStringLiteral("OK"));
    QVERIFY(buttons.front()->isDefault());
    // No icon: the text is the box's only label, and it holds no picture.
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QVERIFY(labels.front()->pixmap().isNull());
    QCOMPARE(labels.front()->text(), QStringLiteral("Вводить можно только цифры и запятую!"));
    QCOMPARE(labels.front()->textFormat(), Qt::PlainText);
  }

  void CarriageReturnStartsANewLine() {
    MessageBox box(kTitle, QStringLiteral("Ошибка ввода данных!\rВсе поля должны быть заполнены!"));
    QCOMPARE(box.TextLabel->text(),
             QStringLiteral("Ошибка ввода данных!\nВсе поля должны быть заполнены!"));
  }

  void EveryWayOfClosingClosesIt_data() {
    QTest::addColumn<CloseAction>("close");
    // The keys go to the box, not to its button, so these rows pass only if the box itself turns
    // them into closing.
    QTest::newRow("Enter") << CloseAction(
        [](MessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QTest::newRow("Escape") << CloseAction(
        [](MessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    QTest::newRow("click on OK") << CloseAction(
        [](MessageBox& box) { QTest::mouseClick(box.OkButton, Qt::LeftButton); });
    QTest::newRow("close box") << CloseAction([](MessageBox& box) { box.close(); });
  }
  void EveryWayOfClosingClosesIt() {
    QFETCH(CloseAction, close);
    MessageBox box(kTitle, QStringLiteral("text"));
    box.show();
    // Input is sent only once the window is really on screen, as show() returns before that.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The box lives on the stack and is read after closing, so closing must hide it, not delete
    // it.
    close(box);
    QVERIFY(!box.isVisible());
  }

  void StandsCentredOnTheScreen() {
    MessageBox box(kTitle, QStringLiteral("Ошибка ввода данных!\rИнтервал задан неправильно!"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint offset =
        box.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    // QRect::center() rounds to whole pixels, so a small offset is allowed. The length sums both
    // axes: an offset of (1, -1) gives 2 and passes, (2, 1) gives 3 and fails.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
  }

  void WrapsAtHalfTheScreenWidth() {
    MessageBox shortBox(kTitle, Words(3));
    QCOMPARE(shortBox.TextLabel->text(), Words(3));  // fits: one line

    MessageBox longBox(kTitle, Words(80));
    const QStringList lines = longBox.TextLabel->text().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 1);
    // Measured in the label's own font, since another font would give other widths.
    const QFontMetrics metrics(longBox.TextLabel->font());
    for (const QString& line : lines)
      QVERIFY(metrics.horizontalAdvance(line) <= HalfScreenWidth());
    QCOMPARE(lines.join(QLatin1Char(' ')), Words(80));  // broken only at blanks
    // The label's whole hint is checked as well, which counts any margins around the text.
    QVERIFY(longBox.TextLabel->sizeHint().width() <= HalfScreenWidth());
  }

  void WrapMessageTextLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << "abc def" << QStringList{"abc def"};
    QTest::newRow("carriage return") << "abc\rdef" << QStringList{"abc", "def"};
    QTest::newRow("CR LF counts once") << "abc\r\ndef" << QStringList{"abc", "def"};
    QTest::newRow("line feed") << "abc\ndef" << QStringList{"abc", "def"};
    // Only CR followed by LF is a pair. Here LF ends "abc" and CR then ends an empty line, which
    // leaves "abc", "" and "def".
    QTest::newRow("LF CR is two breaks") << "abc\n\rdef" << QStringList{"abc", "", "def"};
    QTest::newRow("trailing return") << "abc\r" << QStringList{"abc", ""};
  }
  void WrapMessageTextLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // The width of 10000 pixels is far beyond these short texts, so only the break characters can
    // split them.
    QCOMPARE(WrapMessageText(text, QFont(), 10000), lines);
  }

  void WordLongerThanALineIsBroken() {
    const QString word(200, QLatin1Char('W'));
    const QFont font;
    const QStringList lines = WrapMessageText(word, font, 300);
    QVERIFY(lines.size() > 1);
    // Joining with nothing between must give back all 200 letters, so a break may neither drop a
    // letter nor add a hyphen.
    QCOMPARE(lines.join(QString()), word);
    for (const QString& line : lines)
      QVERIFY(QFontMetrics(font).horizontalAdvance(line) <= 300);
  }

  void ErrorBoxHasStopIconOkAndTitle() {
    const auto box =
        rootscan::MakeErrorBox(kTitle, "'<b>1</b>' is not a valid floating point value.");
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->windowTitle(), kTitle);
    QCOMPARE(box->text(), QStringLiteral("'<b>1</b>' is not a valid floating point value."));
    QCOMPARE(box->textFormat(), Qt::PlainText);  // a quoted field text is no markup
    // Both getters return null until a button has been set explicitly, so these checks hold only
    // if OK was named for Enter and for Escape, not left to QMessageBox to work out when shown.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    QCOMPARE(box->escapeButton(), static_cast<QAbstractButton*>(box->button(QMessageBox::Ok)));
  }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it.
QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
