// The insertion rule of the chart series: ascending x, a point of equal x after the points
// already there; and the one-pass merge that applies it to a whole solve's points.
#include <QTest>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/walk_back_series.h"
#include "window/chart/ordered_points.h"

using Values = std::vector<double>;

namespace {

Values Stored(std::span<const double> values) {
  return {values.begin(), values.end()};
}

}  // namespace

class OrderedPointsTest : public QObject {
  Q_OBJECT

 private slots:
  // Points are added with x from `xs` and y = their number in the order of adding, so the
  // stored y values show where each point went. `batch` is how many are merged at once.
  void InsertionRule_data() {
    QTest::addColumn<Values>("xs");
    QTest::addColumn<int>("batch");
    QTest::addColumn<Values>("storedYs");
    for (const int batch : {1, 2, 100}) {
      const QByteArray in = " (batches of " + QByteArray::number(batch) + ")";
      QTest::newRow("ascending: appended" + in) << Values{1, 2, 3} << batch << Values{0, 1, 2};
      QTest::newRow("descending: each in front" + in)
          << Values{3, 2, 1} << batch << Values{2, 1, 0};
      QTest::newRow("equal x goes after the earlier one" + in)
          << Values{1, 2, 1} << batch << Values{0, 2, 1};
      QTest::newRow("same table twice: every x twice, in adding order" + in)
          << Values{4, 5, 6, 4, 5, 6} << batch << Values{0, 3, 1, 4, 2, 5};
      QTest::newRow("later interval above: appended" + in)
          << Values{4, 5, 8, 9} << batch << Values{0, 1, 2, 3};
      QTest::newRow("later interval below: in front, in order" + in)
          << Values{8, 9, 4, 5} << batch << Values{2, 3, 0, 1};
      QTest::newRow("into the middle" + in) << Values{1, 3, 2} << batch << Values{0, 2, 1};
      QTest::newRow("negative zero equals zero" + in) << Values{0.0, -0.0} << batch << Values{0, 1};
      QTest::newRow("three equal x keep their order" + in)
          << Values{2, 2, 2} << batch << Values{0, 1, 2};
    }
  }
  void InsertionRule() {
    QFETCH(Values, xs);
    QFETCH(int, batch);
    QFETCH(Values, storedYs);
    rootscan::OrderedPoints points;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      points.Add(xs[i], static_cast<double>(i), "", 255);
      if ((i + 1) % static_cast<std::size_t>(batch) == 0)
        points.Commit();
    }
    points.Commit();
    QCOMPARE(points.Committed(), xs.size());
    QCOMPARE(Stored(points.Ys()), storedYs);
  }

  // Whole solves merged at once give exactly the order of inserting point by point.
  void MergeEqualsWalkBackInsertion() {
    std::mt19937 random(42);
    rootscan::OrderedPoints points;
    rootscan::reference::WalkBackSeries reference;
    double y = 0;
    for (int solve = 0; solve < 30; ++solve) {
      // A table: ascending from a random start, with steps that make many equal x values.
      const int count = 1 + static_cast<int>(random() % 50);
      double x = static_cast<double>(random() % 20);
      for (int i = 0; i < count; ++i, ++y) {
        points.Add(x, y, "", 255);
        reference.Add(x, y);
        x += static_cast<double>(random() % 3);
      }
      points.Commit();
      QCOMPARE(Stored(points.Xs()), reference.xs);
      QCOMPARE(Stored(points.Ys()), reference.ys);
    }
    QCOMPARE(points.LowestY(), 0.0);
    QCOMPARE(points.HighestY(), y - 1);
  }

  // A merge in slices of any size ends with exactly the series a merge in one pass gives,
  // labels and colours included; until it ends, the committed points stay as they were.
  void MergeInSlicesEqualsOnePass_data() {
    QTest::addColumn<int>("slice");
    QTest::addColumn<int>("added");
    for (const int slice : {1, 2, 7, 64, 1000, 100000})
      for (const int added : {1, 50, 3000})
        QTest::newRow(qPrintable(QStringLiteral("slice %1, %2 added").arg(slice).arg(added)))
            << slice << added;
  }
  void MergeInSlicesEqualsOnePass() {
    QFETCH(int, slice);
    QFETCH(int, added);
    std::mt19937 random(static_cast<unsigned>(slice * 31 + added));
    rootscan::OrderedPoints sliced, whole;
    rootscan::reference::WalkBackSeries reference;
    double y = 0;
    const auto add = [&](double x, bool labelled) {
      const std::string label = labelled ? std::to_string(static_cast<int>(y)) : std::string();
      const std::uint32_t colour = labelled ? 0x00ff00u : 255u;
      sliced.Add(x, y, label, colour);
      whole.Add(x, y, label, colour);
      reference.Add(x, y);
      ++y;
    };
    for (int solve = 0; solve < 4; ++solve) {
      // Ascending tables with equal x among them and in the series, one out of order.
      double x = static_cast<double>(random() % 20);
      for (int i = 0; i < added; ++i, x += static_cast<double>(random() % 3))
        add(solve == 2 ? 40 - x : x, solve == 3 && i % 5 == 0);
      const std::vector<double> before = Stored(sliced.Xs());
      const std::size_t count = sliced.Count();
      sliced.StartMerge();
      QVERIFY(sliced.Merging());
      add(7.5, false);  // comes during the merge: waits for the next one
      whole.Commit();
      int slices = 0;
      while (!sliced.MergeSome(static_cast<std::size_t>(slice))) {
        ++slices;
        QCOMPARE(Stored(sliced.Xs()), before);
        QCOMPARE(sliced.Count(), count + 1);
        QVERIFY(sliced.MergedYs().size() <= static_cast<std::size_t>(slices * slice));
      }
      QVERIFY(!sliced.Merging());
      QCOMPARE(sliced.Staged(), std::size_t{1});
      sliced.Commit();
      QCOMPARE(Stored(sliced.Xs()), reference.xs);
      QCOMPARE(Stored(sliced.Ys()), reference.ys);
      QCOMPARE(Stored(sliced.Ys()), Stored(whole.Ys()));
      for (std::size_t i = 0; i < sliced.Committed(); ++i) {
        QCOMPARE(sliced[i].label, whole[i].label);
        QCOMPARE(sliced[i].colour, whole[i].colour);
      }
      QCOMPARE(sliced.LowestY(), 0.0);
      QCOMPARE(sliced.HighestY(), y - 1);
    }
  }

  // More points than one run holds: the merge crosses from run to run in order.
  void MergesAcrossRuns() {
    rootscan::OrderedPoints points;
    const std::size_t count = rootscan::OrderedPoints::kRun + 1000;
    points.Add(-1, -1, "", 255);
    points.Add(1e9, -2, "", 255);
    points.Commit();
    for (std::size_t i = 0; i < count; ++i)
      points.Add(static_cast<double>(i), static_cast<double>(i), "", 255);
    points.StartMerge();
    while (!points.MergeSome(123457)) {
    }
    QCOMPARE(points.Committed(), count + 2);
    const std::span<const double> xs = points.Xs();
    QVERIFY(std::is_sorted(xs.begin(), xs.end()));
    QCOMPARE(points.Ys()[0], -1.0);
    QCOMPARE(points.Ys()[count + 1], -2.0);
    QCOMPARE(points.Ys()[rootscan::OrderedPoints::kRun + 1], double(rootscan::OrderedPoints::kRun));
    QCOMPARE(points.FirstChangedByLastCommit(), std::size_t{1});
  }

  void CountsStagedPoints() {
    rootscan::OrderedPoints points;
    points.Add(1, 1, "", 255);
    points.Add(2, 2, "", 255);
    QCOMPARE(points.Count(), 2u);
    QCOMPARE(points.Committed(), 0u);
    points.Commit();
    QCOMPARE(points.Committed(), 2u);
  }

  void LabelAndColourTravelWithThePoint() {
    rootscan::OrderedPoints points;
    points.Add(3, 30, "", 255);
    points.Commit();
    points.Add(5, 50, "five", 0x00ff00);
    points.Add(1, 10, "one", 0x0000ff);
    points.Add(4, 40, "", 255);
    points.Commit();
    QCOMPARE(points.Committed(), 4u);
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"one", 0x0000ffu}, {"", 255u}, {"", 255u}, {"five", 0x00ff00u}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      QCOMPARE(points[i].label, expected[i].first);
      QCOMPARE(points[i].colour, expected[i].second);
    }
    QCOMPARE(Stored(points.Ys()), (Values{10, 30, 40, 50}));
  }
};

QTEST_APPLESS_MAIN(OrderedPointsTest)
#include "ordered_points_test.moc"
