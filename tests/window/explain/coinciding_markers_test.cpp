// Which markers fall on one another, against the plain reading of the rule (every pair
// measured), over generated sets of markers: stacks on one pixel, clusters, points on
// whole pixels at exactly the distance that no longer counts, points outside the plot.
#include <QTest>
#include <cmath>
#include <random>
#include <vector>

#include "window/explain/coinciding_markers.h"

namespace {

constexpr qreal kWithin = 4;
const QRectF kShown(0, 0, 300, 200);

bool Shown(QPointF p) {
  return p.x() >= kShown.left() && p.x() <= kShown.right() && p.y() >= kShown.top() &&
         p.y() <= kShown.bottom();
}

bool Coincide(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y()) < kWithin;
}

std::vector<std::size_t> AroundByEveryPair(const std::vector<QPointF>& places, std::size_t m) {
  std::vector<std::size_t> group{m};
  if (!Shown(places[m]))
    return group;
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (k != m && Shown(places[k]) && Coincide(places[m], places[k]))
      group.push_back(k);
  }
  return group;
}

int CountAboveByEveryPair(const std::vector<QPointF>& places, std::size_t m, int cap) {
  int count = 0;
  for (const std::size_t k : AroundByEveryPair(places, m))
    count += k > m ? 1 : 0;
  return Shown(places[m]) ? std::min(count, cap) : 0;
}

// Markers as a dense solve puts them: some stacked exactly, some in tight clusters, some on
// whole pixels (so that distances of exactly 4 occur), some spread out or beyond the plot.
std::vector<QPointF> GeneratedPlaces(std::mt19937& random) {
  std::uniform_int_distribution<int> count(1, 400), kind(0, 4);
  std::uniform_real_distribution<qreal> x(-20, 320), y(-20, 220), jitter(-3, 3);
  std::uniform_int_distribution<int> pixel(0, 30);
  std::vector<QPointF> places;
  const QPointF stack(x(random), y(random));
  const int n = count(random);
  for (int i = 0; i < n; ++i) {
    switch (kind(random)) {
      case 0:
        places.push_back(stack);
        break;
      case 1:
        places.push_back(stack + QPointF(jitter(random), jitter(random)));
        break;
      case 2:
        places.push_back(QPointF(100 + pixel(random), 100 + pixel(random) / 4));
        break;
      case 3:
        places.push_back(QPointF(x(random), y(random)));
        break;
      default:
        places.push_back(QPointF(std::nan(""), 1e107));  // a value far beyond the axes
        break;
    }
  }
  return places;
}

}  // namespace

class CoincidingMarkersTest : public QObject {
  Q_OBJECT

 private slots:
  void MatchesEveryPairMeasured() {
    std::mt19937 random(34);
    for (int set = 0; set < 150; ++set) {
      const std::vector<QPointF> places = GeneratedPlaces(random);
      const rootscan::CoincidingMarkers markers(places, kWithin, kShown);
      for (std::size_t m = 0; m < places.size(); ++m) {
        QCOMPARE(markers.Shown(m), Shown(places[m]));
        for (const int cap : {1, 3, 1000})
          QCOMPARE(markers.CountAbove(m, cap), CountAboveByEveryPair(places, m, cap));
        if (m % 7 == 0) {
          const std::vector<std::size_t> expected = AroundByEveryPair(places, m);
          QCOMPARE(markers.Around(m), expected);
        }
      }
    }
  }

  // The cases a generator meets rarely, by hand.
  void EdgeCases() {
    // 3,99 pixels apart coincide; 4 do not; a point on the plot's edge is shown.
    const std::vector<QPointF> places = {{10, 10}, {13.99, 10}, {10, 14}, {0, 0}, {300, 200}};
    const rootscan::CoincidingMarkers markers(places, kWithin, kShown);
    QCOMPARE(markers.CountAbove(0, 3), 1);
    QCOMPARE(markers.Around(0), (std::vector<std::size_t>{0, 1}));
    QCOMPARE(markers.Around(2), (std::vector<std::size_t>{2}));
    QVERIFY(markers.Shown(3) && markers.Shown(4));
    // Nothing at all.
    const rootscan::CoincidingMarkers none({}, kWithin, kShown);
    QCOMPARE(none.Size(), std::size_t{0});
  }
};

QTEST_MAIN(CoincidingMarkersTest)
#include "coinciding_markers_test.moc"
