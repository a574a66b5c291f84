// A textbook root in the window, as a student meets it: x^2-4 typed into Label6 and solved
// on 0..4. The line 2,0000000 is the proven root 2: its marker is drawn green, a mark sits on
// the x axis at 2, and «Подробности» calls it a root. With a search step of 0,5 the root is a
// scan point, no line finds it, and «Подробности» says why.
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>

#include "../form/form_fixture.h"
#include "solver/solve_tables.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"
#include "window/explain/verdict_look.h"
#include "window/form/entry_field.h"
#include "window/form/equation_label.h"

namespace {

using rootscan::Verdict;

// Types the equation into Label6 as a user does: a double click, the text, Enter.
void TypeEquation(rootscan::TForm1& form, const QString& text) {
  QTest::mouseDClick(form.Label6, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  QLineEdit* entry = form.Label6->Entry();
  QVERIFY(entry != nullptr);
  QTRY_COMPARE(QApplication::focusWidget(), entry);
  TypeKey(Qt::Key_A, Qt::ControlModifier);
  TypeText(text);
  TypeKey(Qt::Key_Return);
}

// Replaces a field's text by typing into it.
void TypeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), field);
  TypeKey(Qt::Key_A, Qt::ControlModifier);
  TypeText(text);
}

void Solve(rootscan::TForm1& form) {
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// Where in the chart's viewport a point of the plane is drawn.
QPoint At(rootscan::TForm1& form, QPointF point) {
  QChart* chart = form.Chart1->chart();
  return form.Chart1->mapFromScene(
      chart->mapToScene(chart->mapToPosition(form.Series1->ToChartValue(point))));
}

// Pixels of exactly `colour` within `reach` pixels of `at`, as drawn.
int PixelsAround(rootscan::TForm1& form, QPoint at, const QColor& colour, int reach = 8) {
  const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = QRect(at - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1))
                         .intersected(picture.rect());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      count += picture.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

rootscan::DetailsWindow* OpenDetailsFromTheMenu(rootscan::TForm1& form) {
  const std::unique_ptr<QMenu> menu = form.Explainer->ReportMenu();
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Подробности"))
      action->trigger();
  }
  return form.Explainer->Details();
}

}  // namespace

class ExactRootViewTest : public QObject {
  Q_OBJECT

 private slots:
  void TheLineAtAnIntegerRootIsGreen() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    TypeEquation(form, QStringLiteral("x^2-4"));
    TypeInto(form.Edit1, QStringLiteral("0"));
    TypeInto(form.Edit2, QStringLiteral("4"));
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("1-й корень= 2,0000000\n"));

    const rootscan::ExplanationOverlay& overlay = form.Explainer->Overlay();
    QCOMPARE(overlay.Markers(Verdict::kRoot)->count(), 1);
    const QPointF marker =
        form.Series1->FromChartValue(overlay.Markers(Verdict::kRoot)->points().at(0));
    QVERIFY(std::abs(marker.x() - 2) < 1e-9);
    const QPoint markerAt = At(form, marker);
    QVERIFY(PixelsAround(form, markerAt, rootscan::VerdictColour(Verdict::kRoot)) >= 20);
    // Its middle is all green: no marker of another verdict lies on it.
    QCOMPARE(PixelsAround(form, markerAt, rootscan::VerdictColour(Verdict::kRoot), 1), 9);

    // The proven root's mark on the x axis, found, not missed.
    QCOMPARE(overlay.RootMarks(false)->count(), 1);
    QCOMPARE(overlay.RootMarks(true)->count(), 0);
    const QPointF mark = form.Series1->FromChartValue(overlay.RootMarks(false)->points().at(0));
    QCOMPARE(mark.x(), 2.0);
    QVERIFY(PixelsAround(form, At(form, mark), overlay.RootMarks(false)->color()) >= 10);

    rootscan::DetailsWindow* details = OpenDetailsFromTheMenu(form);
    QVERIFY(details != nullptr && details->isVisible());
    QCOMPARE(details->Table()->item(0, 6)->text(), QStringLiteral("корень"));
    const QString notes = details->Notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral("Доказано корней на [0,0000000; 4,0000000]: 1")),
             qPrintable(notes));
    QVERIFY2(!notes.contains(QStringLiteral("Не удалось доказать")), qPrintable(notes));
  }

  void ARootOnAScanPointIsMissedAndToldWhy() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    TypeEquation(form, QStringLiteral("x^2-4"));
    TypeInto(form.Edit1, QStringLiteral("0"));
    TypeInto(form.Edit2, QStringLiteral("4"));
    TypeInto(form.Edit3, QStringLiteral("0,5"));
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(),
             QStringLiteral("На заданном интервале простых корней нет\n"));
    const rootscan::ExplanationOverlay& overlay = form.Explainer->Overlay();
    QCOMPARE(overlay.RootMarks(true)->count(), 1);
    const QPointF mark = form.Series1->FromChartValue(overlay.RootMarks(true)->points().at(0));
    QCOMPARE(mark.x(), 2.0);
    QVERIFY(PixelsAround(form, At(form, mark), overlay.RootMarks(true)->color()) >= 10);

    rootscan::DetailsWindow* details = OpenDetailsFromTheMenu(form);
    QVERIFY(details != nullptr);
    QCOMPARE(details->Table()->rowCount(), 0);
    const QString notes = details->Notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral("Пропущен корень 2,0000000000: в точке поиска "
                                           "2,0000000 f = 0, и знак f не меняется ни с одной из "
                                           "соседних точек; другой шаг поиска его найдёт")),
             qPrintable(notes));
  }

  // (x-1)^3 with step 0,03: the line stops 0,01 short of the triple root, and «Подробности»
  // tells why below its verdict.
  void ALineShortOfATripleRootIsToldWhy() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    TypeEquation(form, QStringLiteral("(x-1)^3"));
    TypeInto(form.Edit1, QStringLiteral("0"));
    TypeInto(form.Edit2, QStringLiteral("2"));
    TypeInto(form.Edit3, QStringLiteral("0,03"));
    Solve(form);
    QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("1-й корень= 0,9900020\n"));
    rootscan::DetailsWindow* details = OpenDetailsFromTheMenu(form);
    QVERIFY(details != nullptr);
    QCOMPARE(details->Table()->item(0, 6)->text(), QStringLiteral("не корень"));
    const QString notes = details->Notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral(
                 "Строка 1: Шаг секущих стал меньше погрешности за 2 итерации, но до доказанного "
                 "корня 1,0000000000 кратности 3 осталось 1,00e-02: у кратного корня секущие "
                 "сходятся лишь линейно")),
             qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("Пропущен корень 1,0000000000 (кратность 3): он лежит "
                                           "на отрезке смены знака строки 1, но её секущие "
                                           "остановились, не дойдя до него")),
             qPrintable(notes));
  }

  // The same refined by Newton's method: the notes name it, and nothing there speaks of
  // secants.
  void TheNotesNameTheMethodThatRan() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    form.Explainer->SetMethod(rootscan::MethodId::kNewton);
    TypeEquation(form, QStringLiteral("(x-1)^3"));
    TypeInto(form.Edit1, QStringLiteral("0"));
    TypeInto(form.Edit2, QStringLiteral("2"));
    TypeInto(form.Edit3, QStringLiteral("0,3"));
    TypeInto(form.Edit4, QStringLiteral("0,0000001"));
    Solve(form);
    rootscan::DetailsWindow* details = OpenDetailsFromTheMenu(form);
    QVERIFY(details != nullptr);
    const QString notes = details->Notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral(
                 "Строка 1: Шаг метода касательных стал меньше погрешности за 35 итераций, но до "
                 "доказанного корня 1,0000000000 кратности 3 осталось 1,37e-07: у кратного "
                 "корня метод касательных сходится лишь линейно")),
             qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("на отрезке смены знака строки 1, но метод "
                                           "касательных остановился, не дойдя до него")),
             qPrintable(notes));
    QVERIFY2(!notes.contains(QStringLiteral("секущ")), qPrintable(notes));
  }

  // Across the pole of 1/(x-1) «Подробности» tells the stretch about it as the pole, and
  // marks every method's conditions failed on the continuity.
  void APoleIsToldAsThePoleAndFailsTheConditions() {
    auto shown = ShowForm();
    QVERIFY(shown->Active());
    rootscan::TForm1& form = shown->form;
    TypeEquation(form, QStringLiteral("1/(x-1)"));
    TypeInto(form.Edit1, QStringLiteral("0"));
    TypeInto(form.Edit2, QStringLiteral("2"));
    TypeInto(form.Edit3, QStringLiteral("0,1"));
    Solve(form);
    rootscan::DetailsWindow* details = OpenDetailsFromTheMenu(form);
    QVERIFY(details != nullptr);
    const QString notes = details->Notes()->toPlainText();
    QVERIFY2(notes.contains(QStringLiteral("На [0,999999999999999; 1,000000000000001] лежит "
                                           "полюс x = 1,0000000000: f там не ограничена")),
             qPrintable(notes));
    QVERIFY2(!notes.contains(QStringLiteral("Не удалось доказать")), qPrintable(notes));
    form.Explainer->OpenDetails(0);  // the line across the pole, with its methods
    QTableWidget* methods = details->Methods()->MethodsTable();
    QCOMPARE(methods->rowCount(), static_cast<int>(rootscan::kAllMethods.size()));
    for (int row = 0; row < methods->rowCount(); ++row) {
      const QTableWidgetItem* conditions = methods->item(row, rootscan::kMethodsConditionsColumn);
      QCOMPARE(conditions->text(), QStringLiteral("✗"));
      QVERIFY2(conditions->toolTip().startsWith(
                   QStringLiteral("Не выполнено: f непрерывна на [X; X′]: между X и X′ лежит "
                                  "полюс")),
               qPrintable(conditions->toolTip()));
    }
  }
};

QTEST_MAIN(ExactRootViewTest)
#include "exact_root_view_test.moc"
