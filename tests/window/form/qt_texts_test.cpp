// Qt's own texts in the window: once Qt's Russian translations are loaded, as the program
// loads them at start, the standard context menus of the entry fields and the report box
// and Qt's save dialog read Russian; the texts the program sets itself, «&Close» and the
// message box's "OK", stay as they are. The menus are opened by a right click on the
// window, as a user opens them.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"
#include "window/chart/chart_view.h"
#include "window/form/entry_field.h"
#include "window/form/modal_presenter.h"
#include "window/form/push_buttons.h"
#include "window/form/qt_translations.h"

namespace {

// The text a user reads: without the access-key ampersand and the shortcut after a tab.
QString Readable(const QString& text) {
  return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

bool HasLatinLetter(const QString& text) {
  for (const QChar c : text) {
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
      return true;
  }
  return false;
}

bool IsRussian(const QString& text) {
  bool cyrillic = false;
  for (const QChar c : text)
    cyrillic = cyrillic || (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF);
  return cyrillic && !HasLatinLetter(text);
}

// Right-clicks the middle of `widget` through the window, as the pointer would, and returns
// the texts of the menu that opens; the menu is then closed.
QStringList ContextMenuTexts(QWidget& widget) {
  QStringList texts;
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    opened = menu != nullptr;
    if (menu == nullptr)
      return;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator())
        texts << Readable(action->text());
    }
    menu->close();
  });
  QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, widget.rect().center());
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
  QCoreApplication::processEvents();
  if (!opened)
    qWarning("no menu opened");
  return texts;
}

// The texts of the menu's standard actions, those of Qt: all but the program's own
// «Подробности», «Метод уточнения», «Сохранить отчёт…» and «Проверить таблицу…».
QStringList StandardTexts(QStringList texts) {
  texts.removeAll(QStringLiteral("Подробности"));
  texts.removeAll(QStringLiteral("Метод уточнения"));
  texts.removeAll(QStringLiteral("Сохранить отчёт…"));
  texts.removeAll(QStringLiteral("Проверить таблицу…"));
  return texts;
}

}  // namespace

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: before the translations are loaded the menus are English, so the checks
  // below can tell the two apart.
  void MenusAreEnglishWithoutTheTranslations() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    const QStringList texts = StandardTexts(ContextMenuTexts(*shown->form.Memo1));
    QVERIFY(texts.size() >= 6);
    for (const QString& text : texts)
      QVERIFY2(!IsRussian(text), qPrintable(text));
  }

  void StandardContextMenusReadRussian() {
    QVERIFY(rootscan::InstallQtTranslations(*qApp));
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Edit1", form.Edit1}, {"Edit5", form.Edit5}, {"Memo1", form.Memo1}};
    for (const auto& [name, box] : boxes) {
      const QStringList texts = ContextMenuTexts(*box);
      // Undo, Redo, Cut, Copy, Paste, Delete, Select All at least.
      QVERIFY2(StandardTexts(texts).size() >= 7, name);
      for (const QString& text : StandardTexts(texts))
        QVERIFY2(IsRussian(text), qPrintable(QStringLiteral("%1: %2").arg(name, text)));
    }
    // The report box's menu keeps the program's own entry.
    QVERIFY(ContextMenuTexts(*form.Memo1).contains(QStringLiteral("Подробности")));
  }

  void SaveDialogReadsRussian() {
    QVERIFY(rootscan::InstallQtTranslations(*qApp));
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    QStringList texts;
    QString caption;
    // Qt's own dialog: the offscreen platform has no other. It is read, then cancelled.
    AnswerNextBox([&](QWidget* box) {
      auto* dialog = qobject_cast<QFileDialog*>(box);
      if (dialog == nullptr)
        return;
      caption = dialog->windowTitle();
      for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
          texts << Readable(label->text());
      }
      for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isVisible())
          texts << Readable(button->text());
      }
      dialog->reject();
    });
    shown->form.Chart1->SaveChart();
    QCOMPARE(caption, QStringLiteral("Сохранить график"));
    // Look in, File name, Files of type; Save, Cancel.
    QVERIFY2(texts.size() >= 5, qPrintable(texts.join(QLatin1Char('|'))));
    for (const QString& text : texts)
      QVERIFY2(IsRussian(text), qPrintable(text));
  }

  void TheProgramsOwnTextsStay() {
    QVERIFY(rootscan::InstallQtTranslations(*qApp));
    auto shown = ShowForm();
    QCOMPARE(shown->form.BitBtn1->text(), QStringLiteral("&Close"));
    rootscan::ModalPresenter presenter(QStringLiteral("Rootscan"));
    QStringList buttons;
    AnswerNextBox([&](QWidget* box) {
      if (box == nullptr)
        return;
      for (const QPushButton* button : box->findChildren<QPushButton*>())
        buttons << button->text();
      box->close();
    });
    presenter.ShowMessage(QStringLiteral("Ошибка ввода данных!"));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
  }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
