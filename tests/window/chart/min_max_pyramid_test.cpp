// The reduced drawing through the min/max pyramid against the brute-force walk through
// every column, for random data and random views, and the pyramid kept up by merges.
#include <QTest>
#include <cstddef>
#include <random>
#include <vector>

#include "window/chart/min_max_pyramid.h"
#include "window/chart/ordered_points.h"
#include "window/chart/reduced_polyline.h"

using rootscan::MinMaxPyramid;
using rootscan::ReducedPolyline;
using rootscan::ViewBox;

namespace {

// Ascending xs with repeats, and small integer ys so that extremes tie within columns.
void RandomPolyline(std::mt19937_64& random, std::size_t count, std::vector<double>& xs,
                    std::vector<double>& ys) {
  std::uniform_int_distribution<int> step(0, 3), value(-20, 20);
  double x = -50;
  for (std::size_t i = 0; i < count; ++i) {
    x += step(random) * 0.001;
    xs.push_back(x);
    ys.push_back(value(random));
  }
}

}  // namespace

class MinMaxPyramidTest : public QObject {
  Q_OBJECT

 private slots:
  void ReducesAsTheBruteForceWalkDoes() {
    std::mt19937_64 random(20140901);
    for (const std::size_t count : {std::size_t{1}, std::size_t{63}, std::size_t{64},
                                    std::size_t{1000}, std::size_t{100'003}}) {
      std::vector<double> xs, ys;
      RandomPolyline(random, count, xs, ys);
      MinMaxPyramid pyramid;
      pyramid.Rebuild(ys);
      std::uniform_real_distribution<double> at(xs.front() - 1, xs.back() + 1);
      std::uniform_real_distribution<double> columns(1, 2000), offset(0, 1);
      for (int view = 0; view < 300; ++view) {
        double a = at(random), b = at(random);
        if (a > b)
          std::swap(a, b);
        const ViewBox box{a, b, -10, 10};
        const double c = columns(random), o = offset(random);
        QCOMPARE(ReducedPolyline(xs, ys, box, c, o, &pyramid), ReducedPolyline(xs, ys, box, c, o));
      }
    }
  }

  // The extremes of every run, first positions on ties, as a left-to-right walk finds them.
  void ExtremesOfRunsAreTheFirstOnes() {
    std::mt19937_64 random(7);
    std::vector<double> xs, ys;
    RandomPolyline(random, 5000, xs, ys);
    MinMaxPyramid pyramid;
    pyramid.Rebuild(ys);
    std::uniform_int_distribution<std::size_t> position(0, ys.size() - 1);
    for (int run = 0; run < 2000; ++run) {
      std::size_t begin = position(random), end = position(random);
      if (begin > end)
        std::swap(begin, end);
      ++end;
      std::size_t low = begin, high = begin;
      for (std::size_t i = begin; i < end; ++i) {
        if (ys[i] < ys[low])
          low = i;
        if (ys[i] > ys[high])
          high = i;
      }
      const auto [lowest, highest] = pyramid.Extremes(ys, begin, end);
      QCOMPARE(lowest, low);
      QCOMPARE(highest, high);
    }
  }

  // A merge moves only the points from its first insertion on: rebuilding from there gives
  // the pyramid a full rebuild gives.
  void RebuildFromTheFirstChangeMatchesAFullOne() {
    rootscan::OrderedPoints points;
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> x(0, 100), y(-1, 1);
    MinMaxPyramid kept;
    for (int solve = 0; solve < 5; ++solve) {
      for (int i = 0; i < 3000; ++i)
        points.Add(x(random), y(random), {}, 255);
      points.Commit();
      kept.Rebuild(points.Ys(), points.FirstChangedByLastCommit());
      MinMaxPyramid fresh;
      fresh.Rebuild(points.Ys());
      const std::vector<double> ys(points.Ys().begin(), points.Ys().end());
      for (std::size_t begin = 0; begin < ys.size(); begin += 997) {
        const std::size_t end = std::min(ys.size(), begin + 5000);
        QCOMPARE(kept.Extremes(ys, begin, end), fresh.Extremes(ys, begin, end));
      }
    }
  }

  // Built piece by piece over a growing prefix, as alongside a merge in slices: the same
  // answers as a pyramid built at once.
  void GrowingWithItsValuesMatchesABuildAtOnce() {
    std::mt19937_64 random(11);
    std::vector<double> xs, ys;
    RandomPolyline(random, 20'011, xs, ys);
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{4097}}) {
      MinMaxPyramid grown;
      for (std::size_t size = 0; size < ys.size();) {
        const std::size_t before = size;
        size = std::min(ys.size(), size + piece);
        grown.Rebuild(std::span<const double>(ys).first(size), before);
      }
      MinMaxPyramid fresh;
      fresh.Rebuild(ys);
      for (std::size_t begin = 0; begin < ys.size(); begin += 331) {
        const std::size_t end = std::min(ys.size(), begin + 1 + (begin * 7919) % 9000);
        QCOMPARE(grown.Extremes(ys, begin, end), fresh.Extremes(ys, begin, end));
      }
    }
  }

  void TakesAtMostATenthOfThePointsMemory() {
    std::vector<double> ys(1 << 20, 0.0);
    MinMaxPyramid pyramid;
    pyramid.Rebuild(ys);
    QVERIFY(pyramid.Bytes() > 0);
    QVERIFY(pyramid.Bytes() <= ys.size() * 2 * sizeof(double) / 10);
    pyramid.Clear();
    QCOMPARE(pyramid.Bytes(), std::size_t{0});
  }
};

QTEST_APPLESS_MAIN(MinMaxPyramidTest)
#include "min_max_pyramid_test.moc"
