// The explanation in the window, driven as a user does: markers by verdict and root marks
// after a solve, «Подробности» from the context menus and by a double click on a report
// line, and the secants of the selected record, cleared by the next solve.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTextBlock>
#include <QXYSeries>

#include "../form/form_fixture.h"
#include "solver/solver.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/details_window.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"

namespace {

using rootscan::Verdict;

// Search step 0,5: line 2 repeats the root of line 1, and 5,16 in its bracket is missed.
void SolveRepeated(rootscan::TForm1& form) {
  form.Edit3->setText(QStringLiteral("0,5"));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::qWait(0);  // the chart is drawn when the event loop runs
}

QAction* DetailsAction(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->text() == QStringLiteral("Подробности"))
      return action;
  }
  return nullptr;
}

struct AxisRange {
  double xMin, xMax, yMin, yMax;
  bool operator==(const AxisRange&) const = default;
};

AxisRange Range(rootscan::TForm1& form) {
  const rootscan::ViewBox view = form.Series1->View();
  return {view.xMin, view.xMax, view.yMin, view.yMax};
}

// An overlay's points in the points' own coordinates (Qt gets them shifted).
QList<QPointF> Points(rootscan::TForm1& form, const QXYSeries* series) {
  QList<QPointF> points;
  for (const QPointF& shown : series->points())
    points.append(form.Series1->FromChartValue(shown));
  return points;
}

}  // namespace

class ExplainViewTest : public QObject {
  Q_OBJECT

 private slots:
  void MarkersByVerdictAndMarksAtTheCertifiedRoots() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveRepeated(form);
    QCOMPARE(
        form.Memo1->toPlainText(),
        QStringLiteral("1-й корень= 4,5952970\n2-й корень= 4,5952970\n3-й корень= 6,1320010\n"));
    const rootscan::ExplanationOverlay& overlay = form.Explainer->Overlay();
    QCOMPARE(overlay.Markers(Verdict::kRoot)->count(), 2);
    QCOMPARE(overlay.Markers(Verdict::kOtherRoot)->count(), 1);
    QCOMPARE(overlay.Markers(Verdict::kNoRoot)->count(), 0);
    QVERIFY(overlay.Markers(Verdict::kRoot)->color() != QColor(255, 0, 0));
    const QPointF repeated = Points(form, overlay.Markers(Verdict::kOtherRoot)).at(0);
    QVERIFY(std::abs(repeated.x() - 4.5952967) < 1e-6);
    const QString tooltip = overlay.TooltipAt(repeated);
    // Line 1's marker lies under it: both, in report order.
    QVERIFY2(tooltip.startsWith(QStringLiteral("1-й корень: корень\n")) &&
                 tooltip.contains(QStringLiteral("\n\n2-й корень: другой корень\nзначение "
                                                 "4,5952970\nитераций: 5\nf(значение) = ")),
             qPrintable(tooltip));

    // Marks on the x axis: two found roots, and the missed one near 5,16 apart.
    const AxisRange range = Range(form);
    QCOMPARE(overlay.RootMarks(false)->count(), 2);
    QCOMPARE(overlay.RootMarks(true)->count(), 1);
    const QPointF missed = Points(form, overlay.RootMarks(true)).at(0);
    QVERIFY(std::abs(missed.x() - 5.1605593) < 1e-6);
    QVERIFY(std::abs(missed.y() - range.yMin) < 1e-12);

    // They follow a zoom: the marks stay on the x axis, the markers at their values.
    form.Series1->ShowView({5, 6.5, -0.25, 0.5});
    QVERIFY(std::abs(Points(form, overlay.RootMarks(true)).at(0).y() - -0.25) < 1e-12);
    QVERIFY(std::abs(Points(form, overlay.Markers(Verdict::kOtherRoot)).at(0).x() - repeated.x()) <
            1e-12);

    // None of it in the legend: only the red line's entry is shown.
    int visible = 0;
    for (QLegendMarker* marker : form.Chart1->chart()->legend()->markers())
      visible += marker->isVisible() ? 1 : 0;
    QCOMPARE(visible, 1);
  }

  void DetailsFromTheMenusAndByDoubleClickingALine() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveRepeated(form);
    QVERIFY(DetailsAction(*form.Explainer->ReportMenu()) != nullptr);
    QVERIFY(DetailsAction(*std::unique_ptr<QMenu>(form.Chart1->MakeContextMenu())) != nullptr);
    QVERIFY(form.Explainer->Details() == nullptr);

    DetailsAction(*form.Explainer->ReportMenu())->trigger();
    rootscan::DetailsWindow* details = form.Explainer->Details();
    QVERIFY(details != nullptr && details->isVisible());
    QCOMPARE(details->windowTitle(), QStringLiteral("Подробности"));
    QTableWidget* table = details->Table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4,5952970"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("[5,0000000; 5,5000000]"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("5"));
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("корень"));
    QCOMPARE(table->item(1, 6)->text(), QStringLiteral("другой корень (повтор строки 1)"));
    QCOMPARE(table->item(2, 6)->text(), QStringLiteral("корень"));
    QVERIFY2(
        details->Notes()->toPlainText().contains(QStringLiteral("Пропущен корень 5,1605593162")),
        qPrintable(details->Notes()->toPlainText()));
    details->close();

    // A double click on the third line opens the view on its record.
    const QTextBlock third = form.Memo1->document()->findBlockByNumber(2);
    QTextCursor cursor(third);
    const QPoint at = form.Memo1->cursorRect(cursor).center() + QPoint(4, 0);
    QTest::mouseDClick(form.Memo1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(details->isVisible());
    QCOMPARE(table->currentRow(), 2);
  }

  void TheSelectedRecordsSecantsAreDrawnAndTheNextSolveClearsThem() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveRepeated(form);
    const AxisRange before = Range(form);
    form.Explainer->OpenDetails(1);  // line 2: from X = 5 and B = 7
    QLineSeries* secants = form.Explainer->Overlay().Secants();
    const QList<QPointF> path = Points(form, secants);
    // Five iterations: X, B, then per secant down to the axis and up to f; every secant
    // after the first is reached by going back along it to its older point.
    QCOMPARE(path.size(), 2 + 2 * 5 + 2 * 4);
    const auto near = [](QPointF a, QPointF b) {
      return std::abs(a.x() - b.x()) < 1e-12 && std::abs(a.y() - b.y()) < 1e-12;
    };
    QVERIFY(near(path[0], QPointF(5, static_cast<double>(rootscan::EquationValue(5)))));
    QVERIFY(near(path[1], QPointF(7, static_cast<double>(rootscan::EquationValue(7)))));
    // The zero of the first secant is the first new point.
    const rootscan::Extended f5 = rootscan::EquationValue(5), f7 = rootscan::EquationValue(7);
    const double first = static_cast<double>(7 - f7 * (7 - 5) / (f7 - f5));
    QVERIFY(std::abs(path[2].x() - first) < 1e-12);
    QVERIFY(std::abs(path[2].y()) < 1e-12);
    QVERIFY(std::abs(path[3].x() - path[2].x()) < 1e-12);
    QVERIFY(near(path[4], path[1]));  // back along the second secant to its older point
    QVERIFY(std::abs(path.back().x() - 4.5952967) < 1e-6);
    QCOMPARE(Range(form), before);  // drawn against the line's axes, which keep their range

    form.Explainer->Details()->Table()->clearSelection();
    QCOMPARE(secants->count(), 0);
    form.Explainer->Details()->SelectRecord(0);
    QVERIFY(secants->count() > 0);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(secants->count(), 0);
  }
};

QTEST_MAIN(ExplainViewTest)
#include "explain_view_test.moc"
