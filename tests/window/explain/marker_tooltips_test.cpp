// The verdict markers as a user meets them: a tooltip that appears when the pointer rests
// on a marker, in the default view and zoomed, and markers that fall on one another (a
// repeated root, a pole on a root) all visible, with every line in the tooltip.
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QToolTip>

#include "../form/form_fixture.h"
#include "solver/solver.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/root_explainer.h"
#include "window/explain/verdict_look.h"
#include "window/form/entry_field.h"

namespace {

using rootscan::Verdict;

// Search step 0,5: line 2 repeats the root of line 1; line 3 is the root near 6,132.
void SolveRepeated(rootscan::TForm1& form) {
  form.Edit3->setText(QStringLiteral("0,5"));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::qWait(0);
}

// Where in the chart's viewport a point of the plane is drawn.
QPoint At(rootscan::TForm1& form, QPointF point) {
  QChart* chart = form.Chart1->chart();
  return form.Chart1->mapFromScene(
      chart->mapToScene(chart->mapToPosition(form.Series1->ToChartValue(point))));
}

QPointF MarkerValue(rootscan::TForm1& form, Verdict verdict, int index) {
  return form.Series1->FromChartValue(form.Explainer->Overlay().Markers(verdict)->at(index));
}

int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

// Rests the pointer at `at` in the chart, as a user does, and waits for the tooltip.
QString HoverTooltip(rootscan::TForm1& form, QPoint at) {
  QTest::mouseMove(form.Chart1->viewport(), at);
  QTest::qWait(50);
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000))
    return {};
  return QToolTip::text();
}

}  // namespace

class MarkerTooltipsTest : public QObject {
  Q_OBJECT

 private slots:
  void TooltipAppearsOnAMarker_data() {
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("default view") << false;
    QTest::newRow("zoomed on the marker") << true;
  }
  void TooltipAppearsOnAMarker() {
    QFETCH(bool, zoomed);
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveRepeated(form);
    // The third line's marker stands alone, near 6,132.
    const QPointF marker = MarkerValue(form, Verdict::kRoot, 1);
    QVERIFY(std::abs(marker.x() - 6.132001) < 1e-5);
    if (zoomed) {
      form.Series1->ShowView(
          {marker.x() - 1e-9, marker.x() + 1e-9, marker.y() - 1e-9, marker.y() + 1e-9});
      QTest::qWait(20);
    }
    // Away from every marker: no tooltip.
    QTest::mouseMove(form.Chart1->viewport(), At(form, marker) + QPoint(-40, 30));
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());

    const QString text = HoverTooltip(form, At(form, marker) + QPoint(2, -1));
    QVERIFY2(text.startsWith(QStringLiteral("3-й корень: корень\nзначение 6,1320010\nитераций: ")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("f(значение) = ")));
    QVERIFY(!text.contains(QStringLiteral("1-й корень")));

    // Moving off the marker takes it away.
    QTest::mouseMove(form.Chart1->viewport(), At(form, marker) + QPoint(60, 40));
    QVERIFY(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
  }

  // Lines 1 and 2 give the same value: both colours show there, and the tooltip has both.
  void RepeatedRootShowsBothMarkers() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    SolveRepeated(form);
    const QPointF first = MarkerValue(form, Verdict::kRoot, 0);
    const QPointF repeated = MarkerValue(form, Verdict::kOtherRoot, 0);
    // The same root to the report's digits, a few 1E-8 apart.
    QVERIFY(std::abs(first.x() - repeated.x()) < 1e-7);
    for (const bool zoomed : {false, true}) {
      if (zoomed)
        form.Series1->ShowView({first.x() - 1e-4, first.x() + 1e-4, -1e-4, 1e-4});
      QTest::qWait(20);
      const QPoint at = At(form, first);
      const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRect around(at - QPoint(12, 12), QSize(25, 25));
      QVERIFY2(CountPixels(picture, around, rootscan::VerdictColour(Verdict::kRoot)) >= 8,
               zoomed ? "zoomed" : "default");
      QVERIFY(CountPixels(picture, around, rootscan::VerdictColour(Verdict::kOtherRoot)) >= 8);
      const QString text = HoverTooltip(form, at);
      QVERIFY2(text.contains(QStringLiteral("1-й корень: корень\n")) &&
                   text.contains(QStringLiteral("2-й корень: другой корень\n")),
               qPrintable(text));
      QTest::mouseMove(form.Chart1->viewport(), QPoint(2, 2));
    }
  }

  // Lines whose markers fall together are listed as the report lists them, whatever their
  // verdicts and whichever of them lies on top.
  void StackedMarkersListTheirLinesInReportOrder() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    // Lines 1..4 at one value: verdicts drawn in an order of their own.
    const Verdict verdicts[] = {Verdict::kOtherRoot, Verdict::kNoRoot, Verdict::kRoot,
                                Verdict::kPole};
    rootscan::SolveExplanation explanation;
    for (const Verdict verdict : verdicts) {
      rootscan::RefinementRecord record;
      record.index = static_cast<int>(explanation.records.size()) + 1;
      record.run.value = 6.25L;
      record.run.residual = -0.5L;
      record.run.iterations = 3;
      explanation.records.push_back(record);
      rootscan::RecordVerdict judged;
      judged.verdict = verdict;
      explanation.verdicts.records.push_back(judged);
    }
    form.Explainer->Overlay().Show(explanation, ',');
    QTest::qWait(20);
    const QString text = HoverTooltip(form, At(form, {6.25, -0.5}));
    QStringList numbers;
    for (const QString& part : text.split(QStringLiteral("\n\n")))
      numbers << part.section(QLatin1Char('-'), 0, 0);
    QCOMPARE(numbers, QStringList({"1", "2", "3", "4"}));
  }

  // A root listed 31 times: the rings stop at a few sizes, and the number of lines stands
  // beside the marker and heads its tooltip, which still lists every line in report order.
  void ManyStackedMarkersKeepTheirRingsSmall() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    const Verdict verdicts[] = {Verdict::kRoot, Verdict::kOtherRoot, Verdict::kNoRoot};
    constexpr int kLines = 31;
    rootscan::SolveExplanation explanation;
    for (int n = 0; n < kLines; ++n) {
      rootscan::RefinementRecord record;
      record.index = n + 1;
      record.run.value = 6.25L;
      record.run.residual = -0.5L;
      record.run.iterations = 3;
      explanation.records.push_back(record);
      rootscan::RecordVerdict judged;
      judged.verdict = verdicts[n % 3];
      explanation.verdicts.records.push_back(judged);
    }
    form.Explainer->Overlay().Show(explanation, ',');
    QTest::qWait(20);
    const QPoint at = At(form, {6.25, -0.5});
    const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The widest ring is 25 px across: nothing of the markers' colours lies farther out.
    int inside = 0, outside = 0;
    for (int dy = -80; dy <= 80; ++dy) {
      for (int dx = -80; dx <= 80; ++dx) {
        const QPoint p = at + QPoint(dx, dy);
        if (!picture.rect().contains(p))
          continue;
        const QColor c = picture.pixelColor(p);
        bool marker = false;
        for (const Verdict verdict : verdicts) {
          const QColor fill = rootscan::VerdictColour(verdict);
          marker |= c == fill || c == fill.darker(150);
        }
        if (!marker)
          continue;
        (dx * dx + dy * dy <= 15 * 15 ? inside : outside) += 1;
      }
    }
    QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels beyond the rings").arg(outside)));
    QVERIFY(inside >= 100);

    // The number beside the marker, drawn where the user sees it.
    const QList<QGraphicsSimpleTextItem*> labels = form.Explainer->Overlay().CountLabels();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front()->text(), QStringLiteral("31"));
    const QRect label =
        form.Chart1->mapFromScene(labels.front()->sceneBoundingRect()).boundingRect();
    QVERIFY2((label.center() - at).manhattanLength() < 40, "beside the marker");
    int dark = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
      for (int x = label.left(); x <= label.right(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        dark += c.red() < 110 && c.green() < 110 && c.blue() < 110 ? 1 : 0;
      }
    }
    QVERIFY2(dark >= 5, "the number is drawn");

    // From elsewhere, as the pointer comes to a marker.
    QTest::mouseMove(form.Chart1->viewport(), QPoint(2, 2));
    QTest::qWait(20);
    const QString text = HoverTooltip(form, at);
    QStringList parts = text.split(QStringLiteral("\n\n"));
    QCOMPARE(parts.takeFirst(), QStringLiteral("Строк отчёта в этой точке: 31"));
    QCOMPARE(parts.size(), kLines);
    for (int n = 0; n < kLines; ++n)
      QVERIFY(parts[n].startsWith(QStringLiteral("%1-й корень: ").arg(n + 1)));
  }

  // A pole marker drawn on a root marker: both colours, both lines.
  void PoleOnARootShowsBoth() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::qWait(0);
    rootscan::SolveExplanation explanation;
    for (const int index : {1, 2}) {
      rootscan::RefinementRecord record;
      record.index = index;
      record.run.value = 5.5L;
      record.run.residual = 0.25L;
      record.run.iterations = 3;
      explanation.records.push_back(record);
    }
    explanation.verdicts.records.resize(2);
    explanation.verdicts.records[0].verdict = Verdict::kRoot;
    explanation.verdicts.records[1].verdict = Verdict::kPole;
    form.Explainer->Overlay().Show(explanation, ',');
    QTest::qWait(20);
    const QPoint at = At(form, {5.5, 0.25});
    const QImage picture = form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect around(at - QPoint(12, 12), QSize(25, 25));
    QVERIFY(CountPixels(picture, around, rootscan::VerdictColour(Verdict::kRoot)) >= 8);
    QVERIFY(CountPixels(picture, around, rootscan::VerdictColour(Verdict::kPole)) >= 8);
    const QString text = HoverTooltip(form, at);
    QVERIFY2(text.contains(QStringLiteral("1-й корень: корень")) &&
                 text.contains(QStringLiteral("2-й корень: полюс")),
             qPrintable(text));
  }
};

QTEST_MAIN(MarkerTooltipsTest)
#include "marker_tooltips_test.moc"
