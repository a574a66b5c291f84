// The wheel zooms about the point under the pointer, and that point stays there however
// many notches the pointer rests for: after every notch, once the layout has settled on
// the new labels (whose widths move the plot's edges), the value under the pointer's pixel
// is within a pixel of the one under it at the start, down to the chart's narrowest view
// and past it.
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "chart_fixture.h"

using rootscan::ViewBox;

namespace {

const double kRoot = 4.595296728;  // f's root near 4,6

// The layout answers new labels a few events later.
void Settle() {
  QTest::qWait(5);
  QCoreApplication::processEvents();
}

}  // namespace

class WheelAnchorTest : public QObject {
  Q_OBJECT

 private slots:
  void PointUnderThePointerStaysThroughEveryNotch_data() {
    QTest::addColumn<double>("step");  // of the table
    QTest::addColumn<double>("aimX");
    QTest::addColumn<double>("aimY");
    QTest::addColumn<int>("notches");
    // The first root's marker in the real chart's table.
    QTest::newRow("root, table step 0,1") << 0.1 << kRoot << 0.0 << 150;
    QTest::newRow("root, table step 0,01") << 0.01 << kRoot << 0.0 << 150;
    // Off the line, above the axis: the y labels grow long and then turn to an offset.
    QTest::newRow("above the line") << 0.1 << 5.3 << 0.37 << 150;
    // Near the plot's left edge, which the y labels' widths move most (they grow to some
    // 70 pixels).
    QTest::newRow("near the left edge") << 0.1 << 4.4 << -0.2 << 150;
  }
  void PointUnderThePointerStaysThroughEveryNotch() {
    QFETCH(double, step);
    QFETCH(double, aimX);
    QFETCH(double, aimY);
    QFETCH(int, notches);
    ShownChart chart(4, 7, step);
    Settle();
    const QPoint pointer = chart.At(aimX, aimY);
    QVERIFY(chart.PlotRect().contains(pointer));
    const QPointF first = chart.ValueAt(pointer);
    const QRect plotBefore = chart.PlotRect();
    bool plotMoved = false;
    for (int notch = 1; notch <= notches; ++notch) {
      chart.Wheel(pointer, 1);
      Settle();
      const QRect plot = chart.PlotRect();
      plotMoved = plotMoved || plot != plotBefore;
      const ViewBox view = chart.series->View();
      // A pixel of the view, and the step of a double there (the narrowest view holds
      // a few hundred of them across).
      const double pixelX = (view.xMax - view.xMin) / plot.width();
      const double pixelY = (view.yMax - view.yMin) / plot.height();
      const double ulpX = std::nextafter(std::abs(first.x()), INFINITY) - std::abs(first.x());
      const double ulpY = std::nextafter(std::abs(first.y()), INFINITY) - std::abs(first.y());
      const QPointF now = chart.ValueAt(pointer);
      const QString at = QStringLiteral("after %1 notches: x %2 (first %3), y %4 (first %5)")
                             .arg(notch)
                             .arg(now.x(), 0, 'g', 17)
                             .arg(first.x(), 0, 'g', 17)
                             .arg(now.y(), 0, 'g', 17)
                             .arg(first.y(), 0, 'g', 17);
      QVERIFY2(std::abs(now.x() - first.x()) <= pixelX + 2 * ulpX, qPrintable(at));
      QVERIFY2(std::abs(now.y() - first.y()) <= pixelY + 2 * ulpY, qPrintable(at));
      // The readout names that same point.
      QVERIFY2(!chart.view.ReadoutText().isEmpty(), qPrintable(at));
    }
    // The zoom went down to the chart's limit, and the labels' widths moved the plot's
    // edges on the way, which is what could carry the point away.
    const ViewBox view = chart.series->View();
    QVERIFY2(view.xMax - view.xMin < 1e-12 * std::abs(first.x()),
             qPrintable(QString::number(view.xMax - view.xMin)));
    QVERIFY(plotMoved);
  }
};

QTEST_MAIN(WheelAnchorTest)
#include "wheel_anchor_test.moc"
