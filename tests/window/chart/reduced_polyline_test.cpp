// Which points of a long polyline are drawn.
#include <QTest>
#include <cmath>
#include <vector>

#include "window/chart/reduced_polyline.h"

using rootscan::PlotPoint;
using rootscan::ReducedPolyline;
using rootscan::ViewBox;
using Points = std::vector<PlotPoint>;
Q_DECLARE_METATYPE(ViewBox)

class ReducedPolylineTest : public QObject {
  Q_OBJECT

 private slots:
  void FewPointsAreAllDrawn() {
    const std::vector<double> xs{0, 1, 2, 3}, ys{5, -5, 5, -5};
    QCOMPARE(ReducedPolyline(xs, ys, {0, 3, -5, 5}, 100),
             (Points{{0, 5}, {1, -5}, {2, 5}, {3, -5}}));
  }

  // One column holding a zigzag keeps its first, lowest, highest and last point, in order.
  void AColumnKeepsItsEndsAndExtremes() {
    std::vector<double> xs, ys;
    for (int i = 0; i < 100; ++i) {
      xs.push_back(i * 0.01);
      ys.push_back(i == 30 ? 9 : (i == 70 ? -9 : (i % 2 == 0 ? 1 : -1)));
    }
    // The box is one pixel wide, so all 100 points share one column.
    QCOMPARE(ReducedPolyline(xs, ys, {0, 1, -9, 9}, 1),
             (Points{{0, 1}, {xs[30], 9}, {xs[70], -9}, {xs[99], -1}}));
  }

  void NeighboursBeyondTheBoxLeadTheLineToItsEdges() {
    std::vector<double> xs, ys;
    for (int i = 0; i <= 1000; ++i) {
      xs.push_back(i);
      ys.push_back(i);
    }
    const Points shown = ReducedPolyline(xs, ys, {100.5, 200.5, 0, 1000}, 10);
    QCOMPARE(shown.front(), (PlotPoint{100, 100}));
    QCOMPARE(shown.back(), (PlotPoint{201, 201}));
    QVERIFY(shown.size() <= 2 + 4 * 11);
  }

  // Points far beyond the box are pulled in along their segments, so pixel coordinates
  // stay in integer range and the line crosses the box where it did: each drawn point lies
  // within a million box sizes and on one of the line's segments, and where the line
  // crosses the box's middle column it does so at the same height.
  void FarPointsArePulledInAlongTheLine_data() {
    QTest::addColumn<std::vector<double>>("xs");
    QTest::addColumn<std::vector<double>>("ys");
    QTest::addColumn<ViewBox>("box");
    QTest::newRow("enormous values")
        << std::vector<double>{-1, 0, 1} << std::vector<double>{-1e300, 1e300, 0}
        << ViewBox{-1, 1, -10, 10};
    // A table step of 0,1 seen 1E-10 wide: the neighbours lie a million widths away.
    QTest::newRow("chord seen deep")
        << std::vector<double>{4.5, 4.6} << std::vector<double>{-0.078064, 0.0032633}
        << ViewBox{4.595987 - 5e-11, 4.595987 + 5e-11, -1e-10, 1e-10};
    QTest::newRow("neighbours far to both sides")
        << std::vector<double>{-1e9, 0.5, 1e12} << std::vector<double>{3e9, 0.25, -1e12}
        << ViewBox{0, 1, 0, 1};
  }
  void FarPointsArePulledInAlongTheLine() {
    QFETCH(std::vector<double>, xs);
    QFETCH(std::vector<double>, ys);
    QFETCH(ViewBox, box);
    const Points shown = ReducedPolyline(xs, ys, box, 100);
    QVERIFY(shown.size() >= 2);
    const double w = box.xMax - box.xMin, h = box.yMax - box.yMin;
    for (const PlotPoint& p : shown) {
      QVERIFY(p.x >= box.xMin - 1e6 * w * 1.000001 && p.x <= box.xMax + 1e6 * w * 1.000001);
      QVERIFY(p.y >= box.yMin - 1e6 * h * 1.000001 && p.y <= box.yMax + 1e6 * h * 1.000001);
    }
    // The heights of the original line and of the drawn one at the box's middle column.
    const auto heightAt = [](const auto& px, const auto& py, std::size_t n, double x) {
      for (std::size_t i = 1; i < n; ++i) {
        if (px(i - 1) <= x && x <= px(i))
          return py(i - 1) + (py(i) - py(i - 1)) * (x - px(i - 1)) / (px(i) - px(i - 1));
      }
      return std::nan("");
    };
    const double middle = box.xMin + w / 2;
    const double original = heightAt([&](std::size_t i) { return xs[i]; },
                                     [&](std::size_t i) { return ys[i]; }, xs.size(), middle);
    const double drawn = heightAt([&](std::size_t i) { return shown[i].x; },
                                  [&](std::size_t i) { return shown[i].y; }, shown.size(), middle);
    if (original >= box.yMin - h && original <= box.yMax + h)
      QVERIFY2(std::abs(drawn - original) <= h * 1e-3,
               qPrintable(QString::number(drawn) + " " + QString::number(original)));
    else
      QVERIFY2(!(drawn >= box.yMin && drawn <= box.yMax), qPrintable(QString::number(drawn)));
  }

  void NothingToDraw() { QVERIFY(ReducedPolyline({}, {}, {0, 1, 0, 1}, 100).empty()); }
};

QTEST_APPLESS_MAIN(ReducedPolylineTest)
#include "reduced_polyline_test.moc"
