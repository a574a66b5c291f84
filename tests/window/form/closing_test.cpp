// The close button: a click, Enter on it, its access key with Alt from every control and
// without Alt on the push buttons, and the keys that must not close the window.
#include <QPlainTextEdit>
#include <QPushButton>

#include "form_fixture.h"
#include "window/form/entry_field.h"
#include "window/form/push_buttons.h"

// Sends simulated keys and clicks to the form and takes its visibility afterwards as the sign of
// whether it closed. The window tests each take a form from ShowForm and require it to be active
// before going on, because typed keys depend on which control has the focus. The last pair of
// slots needs no window: it checks on plain caption strings which letter AccessKey finds.
class ClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Closing the window would end the test program's event loop.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void Keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    // Typed as KeyboardModifiers, not as the bare enum, because Qt Test requires a streamed value
    // to have exactly its column's type; the casts in the rows below are there for the same
    // reason.
    const Qt::KeyboardModifiers none = Qt::NoModifier, alt = Qt::AltModifier;
    for (const char* control :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1", "Memo1", "BitBtn1"})
      QTest::addRow("Alt+C in %s", control) << control << int(Qt::Key_C) << alt << true;
    // On a push button the letter alone is enough, even on Button1, which is not the button that
    // closes. In a text control the same key is ordinary input.
    QTest::newRow("C on Button1") << "Button1" << int(Qt::Key_C) << none << true;
    QTest::newRow("c on BitBtn1") << "BitBtn1" << int(Qt::Key_C) << none << true;
    QTest::newRow("Shift+C on BitBtn1")
        << "BitBtn1" << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Enter on BitBtn1") << "BitBtn1" << int(Qt::Key_Return) << none << true;
    QTest::newRow("c in Memo1 is typed") << "Memo1" << int(Qt::Key_C) << none << false;
    QTest::newRow("c in Edit1 is refused") << "Edit1" << int(Qt::Key_C) << none << false;
    QTest::newRow("Ctrl+C on BitBtn1")
        << "BitBtn1" << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("other letter on BitBtn1") << "BitBtn1" << int(Qt::Key_X) << none << false;
    QTest::newRow("Alt+X in Edit1") << "Edit1" << int(Qt::Key_X) << alt << false;
  }
  void Keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    // The focus column holds object names, so a control renamed in the form must be renamed in the
    // rows too.
    auto* control = shown->form.findChild<QWidget*>(focus);
    control->setFocus(Qt::TabFocusReason);
    // Without this check a key sent to the wrong control could still give the expected result.
    QCOMPARE(QApplication::focusWidget(), control);
    TypeKey(static_cast<Qt::Key>(key), modifiers);
    // The report box may hold text in one case only: the focus is in Memo1 and the window stays
    // open, as when a plain c is typed there. For Alt+C in Memo1 closes is true, so the box must
    // still be empty.
    QCOMPARE(!shown->form.isVisible(), closes);
    // Closing takes no question and no solve runs on the way.
    QCOMPARE(shown->form.Memo1->toPlainText().isEmpty(), focus != "Memo1" || closes);
  }

  void ClickCloses() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    QTest::mouseClick(shown->form.BitBtn1, Qt::LeftButton);
    QVERIFY(!shown->form.isVisible());
    QCOMPARE(shown->presenter.messages, QStringList());
  }

  void CloseBoxCloses() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    // QWidget::close() returns false when the close event is refused, so this also shows that
    // nothing vetoed it.
    QVERIFY(shown->form.close());
    QVERIFY(!shown->form.isVisible());
  }

  // Enter or Space on the solve button solves and does not close.
  void SolveButtonKeysSolve() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    shown->form.Button1->setFocus(Qt::TabFocusReason);
    TypeKey(Qt::Key_Return);
    QVERIFY(shown->form.isVisible());
    QVERIFY(shown->form.Memo1->toPlainText().startsWith(QStringLiteral("1-й корень= 4,5952970")));
  }

  void AccessKeyOfCaptions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("key");
    QTest::newRow("close kind") << "&Close" << QChar(QLatin1Char('C'));
    QTest::newRow("lower case letter") << "E&xit" << QChar(QLatin1Char('X'));
    // A null QChar means that the caption has no access key.
    QTest::newRow("none") << "Решить" << QChar();
    QTest::newRow("literal ampersand") << "A&&B" << QChar();
    // The doubled ampersand is passed over as a pair and the search goes on, so the key is G, not
    // B.
    QTest::newRow("after a literal ampersand") << "A&&B &Go" << QChar(QLatin1Char('G'));
    QTest::newRow("ampersand at the end") << "Go&" << QChar();
  }
  void AccessKeyOfCaptions() {
    QFETCH(QString, caption);
    QFETCH(QChar, key);
    QCOMPARE(rootscan::AccessKey(caption), key);
  }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
