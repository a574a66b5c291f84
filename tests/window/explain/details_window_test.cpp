// «Подробности» on a laptop's 1366×768 screen (the test's own offscreen screen), however
// many lines and missed roots a solve leaves: sin(1/x) near 0 gives hundreds. Every part
// stays on the screen and usable: the lines, the notes that scroll, both method tables,
// «Шаг назад», «Шаг вперёд», «Копировать» and «Сохранить CSV…»; and the parts keep the
// sizes the user dragged them to, over the next solve and a closing.
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBlock>

#include "../form/form_fixture.h"
#include "equation/equation.h"
#include "window/chart/chart_view.h"
#include "window/explain/details_window.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"

Q_DECLARE_METATYPE(rootscan::MethodId)

namespace {

void SetFields(rootscan::TForm1& form, const QStringList& texts) {
  const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                    form.Edit5};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(texts.at(qsizetype(i)));
}

void SolveSinOfReciprocal(rootscan::TForm1& form, const char* start) {
  form.SetEquation(rootscan::Equation::Parse("sin(1/x)", ','));
  SetFields(form, {start, "1", "0,0001", "0,0001", "0,001"});
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::qWait(0);
}

// Right click on the chart, then a click on «Подробности» in the menu that opens.
rootscan::DetailsWindow* OpenDetailsFromTheChart(rootscan::TForm1& form) {
  QTest::mouseClick(form.Chart1->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
  QMenu* menu = nullptr;
  if (!QTest::qWaitFor(
          [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
    return nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Подробности"))
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                        menu->actionGeometry(action).center());
  }
  rootscan::DetailsWindow* details = form.Explainer->Details();
  if (details == nullptr || !QTest::qWaitForWindowExposed(details))
    return nullptr;
  return details;
}

void ClickRow(QTableWidget* table, int row) {
  table->scrollToItem(table->item(row, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualItemRect(table->item(row, 0)).center());
}

// A left-button drag of `widget` by `by` pixels from `grip`, in steps of a few pixels, as
// the pointer moves over the window; the widget may move along beneath it.
void Drag(QWidget* widget, QPoint grip, QPoint by) {
  QWidget* window = widget->window();
  const QPoint from = widget->mapTo(window, grip);
  const auto send = [widget, window](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, widget->mapFrom(window, at), window->mapToGlobal(at), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  for (int step = 1; step <= 6; ++step)
    send(QEvent::MouseMove, from + by * step / 6, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// Where a widget is on the screen.
QRect OnScreen(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

}  // namespace

class DetailsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
  }

  void EveryPartStaysOnTheScreen() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveSinOfReciprocal(form, "0,002");
    rootscan::DetailsWindow* details = OpenDetailsFromTheChart(form);
    QVERIFY(details != nullptr);
    const int missed = details->Notes()->toPlainText().count(QStringLiteral("Пропущен корень"));
    QVERIFY2(missed >= 100, qPrintable(QString::number(missed)));
    QVERIFY(details->Table()->rowCount() >= 50);

    // The first line and its secant from X and B, which stopped at 500 steps.
    ClickRow(details->Table(), 0);
    rootscan::MethodsPanel* methods = details->Methods();
    ClickRow(methods->MethodsTable(), 0);
    QVERIFY(methods->IterationTable()->rowCount() > 5);

    const QRect screen = details->screen()->availableGeometry();
    QVERIFY2(screen.contains(details->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                            .arg(details->frameGeometry().width())
                            .arg(details->frameGeometry().height())
                            .arg(details->frameGeometry().x())
                            .arg(details->frameGeometry().y())));
    // Each table shows rows of its own, not a header alone.
    for (QTableWidget* table :
         {details->Table(), methods->MethodsTable(), methods->IterationTable()}) {
      QVERIFY(table->isVisible());
      QVERIFY(screen.contains(OnScreen(table)));
      QVERIFY2(table->viewport()->height() >= 3 * table->rowHeight(0),
               qPrintable(QString::number(table->viewport()->height())));
    }
    for (QAbstractButton* button : {methods->BackButton(), methods->ForwardButton(),
                                    methods->CopyButton(), methods->SaveButton()}) {
      QVERIFY(button->isVisible());
      QVERIFY2(screen.contains(OnScreen(button)), qPrintable(button->text()));
    }
    // The buttons are there to be clicked.
    const int step = methods->CurrentStep();
    QTest::mouseClick(methods->ForwardButton(), Qt::LeftButton);
    QCOMPARE(methods->CurrentStep(), step + 1);

    // The notes scroll: the wheel over them brings later ones into sight.
    QAbstractScrollArea* notes = details->NotesArea();
    QVERIFY(screen.contains(OnScreen(notes)));
    QVERIFY(notes->verticalScrollBar()->isVisible());
    const QImage before = notes->viewport()->grab().toImage();
    const QPoint middle = notes->viewport()->rect().center();
    QWheelEvent wheel(middle, notes->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -360),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(notes->viewport(), &wheel);
    QVERIFY(notes->verticalScrollBar()->value() > 0);
    QVERIFY(notes->viewport()->grab().toImage() != before);
  }

  // Opened on a line, the iterations of the method in force are there without a click, and
  // every method's row and every column of their table are in sight without scrolling.
  void OpensOnTheMethodInForceWithEveryMethodInSight_data() {
    QTest::addColumn<rootscan::MethodId>("method");
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("secant, double click on a line") << rootscan::MethodId::kSecant << false;
    QTest::newRow("brent, from the chart's menu") << rootscan::MethodId::kBrent << true;
    QTest::newRow("bisection, double click on a line") << rootscan::MethodId::kBisection << false;
  }
  void OpensOnTheMethodInForceWithEveryMethodInSight() {
    QFETCH(rootscan::MethodId, method);
    QFETCH(bool, fromTheMenu);
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.Explainer->SetMethod(method);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    rootscan::DetailsWindow* details = nullptr;
    if (fromTheMenu) {
      details = OpenDetailsFromTheChart(form);
    } else {
      QPlainTextEdit* memo = form.Memo1;
      const QPoint line = memo->cursorRect(QTextCursor(memo->document()->firstBlock())).center();
      QTest::mouseDClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, line);
      details = form.Explainer->Details();
      QVERIFY(details != nullptr && QTest::qWaitForWindowExposed(details));
    }
    QVERIFY(details != nullptr);
    QTest::qWait(50);  // the window takes its fitted size
    rootscan::MethodsPanel* methods = details->Methods();
    QVERIFY(methods->Selected() != nullptr);
    QCOMPARE(methods->Selected()->run.method, method);
    QVERIFY(methods->IterationTable()->rowCount() > 1);

    QTableWidget* table = methods->MethodsTable();
    const QRect sight = table->viewport()->rect();
    const int lastRow = table->rowCount() - 1, lastColumn = table->columnCount() - 1;
    QCOMPARE(table->item(lastRow, 0)->text(), QStringLiteral("Брента"));
    const QRect lastCell = table->visualRect(table->model()->index(lastRow, lastColumn));
    QVERIFY2(sight.contains(lastCell), qPrintable(QStringLiteral("last cell %1,%2 %3x%4 in %5x%6")
                                                      .arg(lastCell.x())
                                                      .arg(lastCell.y())
                                                      .arg(lastCell.width())
                                                      .arg(lastCell.height())
                                                      .arg(sight.width())
                                                      .arg(sight.height())));
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QVERIFY(details->screen()->availableGeometry().contains(details->frameGeometry()));
    // The iterations keep rows of their own in sight.
    QVERIFY(methods->IterationTable()->viewport()->height() >=
            3 * methods->IterationTable()->rowHeight(0));
  }

  void PartsKeepTheSizesTheUserGave() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveSinOfReciprocal(form, "0,01");
    rootscan::DetailsWindow* details = OpenDetailsFromTheChart(form);
    QVERIFY(details != nullptr);
    QTableWidget* lines = details->Table();
    const int linesHeight = lines->height();

    // The handle below the lines, dragged 60 pixels down.
    QSplitterHandle* handle = details->Parts()->handle(1);
    const QPoint grip = handle->rect().center();
    Drag(handle, grip, QPoint(0, 60));
    QTRY_VERIFY(std::abs(lines->height() - (linesHeight + 60)) <= 2);
    const int dragged = lines->height();
    const int notesHeight = details->NotesArea()->height();

    // Another solve, with other counts, fills the same parts.
    SolveSinOfReciprocal(form, "0,002");
    QTest::qWait(20);
    QCOMPARE(lines->height(), dragged);
    QCOMPARE(details->NotesArea()->height(), notesHeight);

    details->close();
    QVERIFY(OpenDetailsFromTheChart(form) == details);
    QCOMPARE(lines->height(), dragged);
    QCOMPARE(details->NotesArea()->height(), notesHeight);
  }
};

QTEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
