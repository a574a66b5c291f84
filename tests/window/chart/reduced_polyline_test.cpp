// Which points of a long polyline are drawn.
#include <QTest>
#include <vector>

#include "window/chart/reduced_polyline.h"

using rootscan::PlotPoint;
using rootscan::ReducedPolyline;
using rootscan::ViewBox;
using Points = std::vector<PlotPoint>;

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

  // Values of enormous size are pulled in so pixel coordinates stay in integer range.
  void HugeValuesArePulledIn() {
    const std::vector<double> xs{-1, 0, 1}, ys{-1e300, 1e300, 0};
    const Points shown = ReducedPolyline(xs, ys, {-1, 1, -10, 10}, 100);
    QCOMPARE(shown.size(), 3u);
    QCOMPARE(shown[0].y, -10 - 1e6 * 20);
    QCOMPARE(shown[1].y, 10 + 1e6 * 20);
    QCOMPARE(shown[2].y, 0.0);
  }

  void NothingToDraw() { QVERIFY(ReducedPolyline({}, {}, {0, 1, 0, 1}, 100).empty()); }
};

QTEST_APPLESS_MAIN(ReducedPolylineTest)
#include "reduced_polyline_test.moc"
