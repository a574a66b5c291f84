// The entry fields' keystroke filters, typed into as a user types: which characters each
// field lets through, which it refuses with which message, where Enter takes the focus,
// and the Enter chain that ends in a solve.
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "form_fixture.h"
#include "regional/locale_decimal_separator.h"
#include "window/form/entry_field.h"
#include "window/form/message_box.h"
#include "window/form/modal_presenter.h"

namespace {

enum Outcome {
  kLetThrough,   // the field takes it as usual
  kRefused,      // the field's message, text and selection unchanged
  kMovesFocus,   // Enter: the focus goes on to the field's Enter target
  kNoCharacter,  // no character: the filter never sees it; the key keeps its own effect
};

const QString kDigitsCommaMinus = QStringLiteral("Вводить можно только цифры, запятую и минус!");
const QString kDigitsComma = QStringLiteral("Вводить можно только цифры и запятую!");

struct FieldRow {
  int field;
  bool minusAllowed;
  const char* enterTarget;
  QString message;
};

const FieldRow kFields[] = {
    {1, true, "Edit2", kDigitsCommaMinus}, {2, true, "Edit3", kDigitsCommaMinus},
    {3, false, "Edit4", kDigitsComma},     {4, false, "Edit5", kDigitsComma},
    {5, false, "Button1", kDigitsComma},
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;  // as the platform reports it with the key
  Outcome outcome;
  QString
      textAfter;  // for kLetThrough and kNoCharacter; the field starts as "12" with "1" selected
};

rootscan::EntryField* Field(rootscan::TForm1& form, int number) {
  return std::array{form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5}.at(
      static_cast<std::size_t>(number - 1));
}

}  // namespace

class KeystrokeFiltersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(rootscan::LocaleDecimalSeparator() == ',',
             "the tests need the ru_RU.UTF-8 locale (scripts/setup.sh generates it)");
  }

  void Filter_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("enterTarget");

    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    for (const FieldRow& row : kFields) {
      const KeyCase cases[] = {
          {"digit 0", Qt::Key_0, none, "0", kLetThrough, "02"},
          {"digit 9", Qt::Key_9, none, "9", kLetThrough, "92"},
          {"comma", Qt::Key_Comma, none, ",", kLetThrough, ",2"},
          {"minus", Qt::Key_Minus, none, "-", row.minusAllowed ? kLetThrough : kRefused, "-2"},
          {"Backspace", Qt::Key_Backspace, none, "\b", kLetThrough, "2"},
          {"Ctrl+H", Qt::Key_H, ctrl, "h", kLetThrough, "2"},
          {"Enter", Qt::Key_Return, none, "\r", kMovesFocus, ""},
          {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", kMovesFocus, ""},
          {"Ctrl+M", Qt::Key_M, ctrl, "m", kMovesFocus, ""},
          {"decimal point", Qt::Key_Period, none, ".", kRefused, ""},
          {"blank", Qt::Key_Space, none, " ", kRefused, ""},
          {"plus", Qt::Key_Plus, none, "+", kRefused, ""},
          {"e", Qt::Key_E, none, "e", kRefused, ""},
          {"E", Qt::Key_E, Qt::ShiftModifier, "E", kRefused, ""},
          {"Latin letter", Qt::Key_A, none, "a", kRefused, ""},
          {"Cyrillic letter", Qt::Key_unknown, none, "д", kRefused, ""},
          {"beyond ASCII", Qt::Key_unknown, none, "é", kRefused, ""},
          {"Escape", Qt::Key_Escape, none, "\x1b", kRefused, ""},
          {"Ctrl+A", Qt::Key_A, ctrl, "a", kRefused, ""},
          {"Ctrl+C", Qt::Key_C, ctrl, "c", kRefused, ""},
          {"Ctrl+V", Qt::Key_V, ctrl, "v", kRefused, ""},
          {"Ctrl+X", Qt::Key_X, ctrl, "x", kRefused, ""},
          {"Ctrl+Z", Qt::Key_Z, ctrl, "z", kRefused, ""},
          {"Delete", Qt::Key_Delete, none, "\x7f", kNoCharacter, "2"},
          {"Alt with a digit", Qt::Key_5, Qt::AltModifier, "5", kNoCharacter, "12"},
      };
      for (const KeyCase& c : cases) {
        QTest::addRow("Edit%d, %s", row.field, c.name)
            << row.field << static_cast<int>(c.key) << c.modifiers << c.text
            << static_cast<int>(c.outcome) << c.textAfter << row.message
            << QString::fromLatin1(row.enterTarget);
      }
    }
  }
  void Filter() {
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(QString, textAfter);
    QFETCH(QString, message);
    QFETCH(QString, enterTarget);

    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::EntryField* edit = Field(shown->form, field);
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(QStringLiteral("12"));
    edit->setSelection(0, 1);

    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(key), text,
                        modifiers);

    const QStringList noMessages;
    switch (outcome) {
      case kLetThrough:
      case kNoCharacter:
        QCOMPARE(shown->presenter.messages, noMessages);
        QCOMPARE(edit->text(), textAfter);
        QCOMPARE(QApplication::focusWidget(), edit);
        break;
      case kRefused:
        QCOMPARE(shown->presenter.messages, QStringList{message});
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QCOMPARE(edit->selectedText(), QStringLiteral("1"));
        QCOMPARE(edit->selectionStart(), 0);
        QCOMPARE(edit->cursorPosition(), 1);
        QCOMPARE(QApplication::focusWidget(), edit);
        break;
      case kMovesFocus: {
        QCOMPARE(shown->presenter.messages, noMessages);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QWidget* target = QApplication::focusWidget();
        QCOMPARE(target->objectName(), enterTarget);
        if (auto* next = qobject_cast<QLineEdit*>(target))
          QCOMPARE(next->selectedText(), next->text());
        QCOMPARE(shown->form.Memo1->toPlainText(), QString());  // no button was pressed
        break;
      }
    }
    QCOMPARE(shown->presenter.errors, QStringList());
  }

  // Five values typed, each closed by Enter; one more Enter on the button solves.
  void EnterChainEndsInASolve() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    const struct {
      QLineEdit* field;
      const char* typed;
    } steps[] = {{form.Edit1, "4"},
                 {form.Edit2, "6,5"},
                 {form.Edit3, "0,01"},
                 {form.Edit4, "0,0001"},
                 {form.Edit5, "0,1"}};
    for (const auto& step : steps) {
      QCOMPARE(QApplication::focusWidget(), step.field);
      QCOMPARE(step.field->selectedText(), step.field->text());  // typing replaces it
      TypeText(QString::fromUtf8(step.typed));
      QCOMPARE(step.field->text(), QString::fromUtf8(step.typed));
      TypeKey(Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QCOMPARE(form.Memo1->toPlainText(), QString());
    TypeKey(Qt::Key_Return);
    QCOMPARE(form.Memo1->toPlainText(),
             QStringLiteral("1-й корень= 4,5952970\n2-й корень= 5,1605590\n"
                            "3-й корень= 6,1320010\n"));
    QCOMPARE(shown->presenter.messages, QStringList());
    QCOMPARE(shown->presenter.errors, QStringList());
  }

  // With the real message box: it takes the focus while open, and the field gets it back
  // with its text and selection as they were.
  void RefusalInTheRealBoxKeepsTheSelection() {
    rootscan::ModalPresenter boxes(QStringLiteral("Rootscan"));
    rootscan::TForm1 form(boxes, rootscan::Equation::BuiltIn());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit4->setFocus(Qt::MouseFocusReason);
    form.Edit4->setSelection(2, 2);
    QString caption, text;
    AnswerNextBox([&](QWidget* box) {
      auto* messageBox = qobject_cast<rootscan::MessageBox*>(box);
      if (messageBox == nullptr)
        return;
      caption = messageBox->windowTitle();
      text = messageBox->TextLabel->text();
      QTest::keyClick(messageBox, Qt::Key_Escape);
    });
    TypeText(QStringLiteral("x"));
    QCOMPARE(caption, QStringLiteral("Rootscan"));
    QCOMPARE(text, kDigitsComma);
    // The window manager gives the window back its activation (offscreen, the test does).
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Edit4);
    QCOMPARE(form.Edit4->text(), QStringLiteral("0,0001"));
    QCOMPARE(form.Edit4->selectedText(), QStringLiteral("00"));
    QCOMPARE(form.Edit4->selectionStart(), 2);
  }

  void PastedTextIsNotFiltered() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    QApplication::clipboard()->setText(QStringLiteral("x.+ 5"));
    shown->form.Edit3->selectAll();
    shown->form.Edit3->paste();  // what the context menu's Paste does
    QCOMPARE(shown->form.Edit3->text(), QStringLiteral("x.+ 5"));
    QCOMPARE(shown->presenter.messages, QStringList());
  }

  // Under a locale with the decimal point, the step fields' defaults are written with it
  // and every field takes it besides the comma.
  void PointLocaleTakesThePoint() {
    ScopedLocale point("C.UTF-8");
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    QCOMPARE(form.Edit3->text(), QStringLiteral("0.01"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("0.0001"));
    QCOMPARE(form.Edit5->text(), QStringLiteral("0.1"));
    for (int field = 1; field <= 5; ++field) {
      rootscan::EntryField* edit = Field(form, field);
      edit->setFocus(Qt::MouseFocusReason);
      edit->clear();
      TypeText(QStringLiteral("1.5,"));
      QCOMPARE(edit->text(), QStringLiteral("1.5,"));
    }
    QCOMPARE(shown->presenter.messages, QStringList());
  }

  // The separator is read again when Qt reports a locale change; the defaults stay.
  void LocaleChangeTakesEffectAtOnce() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    form.Edit3->setFocus(Qt::MouseFocusReason);
    form.Edit3->clear();
    TypeText(QStringLiteral("."));
    QCOMPARE(shown->presenter.messages, QStringList{kDigitsComma});

    ScopedLocale point("C.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&form, &change);
    QCOMPARE(form.DecimalSeparator(), '.');
    TypeText(QStringLiteral("."));
    QCOMPARE(form.Edit3->text(), QStringLiteral("."));
    QCOMPARE(shown->presenter.messages.size(), 1);
    QCOMPARE(form.Edit4->text(), QStringLiteral("0,0001"));
  }
};

QTEST_MAIN(KeystrokeFiltersTest)
#include "keystroke_filters_test.moc"
