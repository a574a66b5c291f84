// The insertion rule of the chart series: ascending x, a point of equal x after the
// points already there.
#include <QTest>
#include <vector>

#include "window/ordered_points.h"

using Positions = std::vector<std::size_t>;
using Values = std::vector<double>;

// Feeds points to rootscan::OrderedPoints in a scripted order, then checks the index each Add
// returns and the order in which the points end up stored.
class OrderedPointsTest : public QObject {
  Q_OBJECT

 private slots:
  // Points are added with x from `xs` and y = their number in the order of adding, so
  // the stored y values show where each point went.
  void InsertionRule_data() {
    QTest::addColumn<Values>("xs");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<Values>("storedYs");
    QTest::newRow("ascending: appended")
        << Values{1, 2, 3} << Positions{0, 1, 2} << Values{0, 1, 2};
    QTest::newRow("descending: each in front")
        << Values{3, 2, 1} << Positions{0, 0, 0} << Values{2, 1, 0};
    QTest::newRow("equal x goes after the earlier one")
        << Values{1, 2, 1} << Positions{0, 1, 1} << Values{0, 2, 1};
    // The second 4 goes in at 1, giving 4 4 5 6, so the second 5 lands at 3 and the second 6 at 5.
    QTest::newRow("same table twice: every x twice, in adding order")
        << Values{4, 5, 6, 4, 5, 6} << Positions{0, 1, 2, 1, 3, 5} << Values{0, 3, 1, 4, 2, 5};
    QTest::newRow("later interval above: appended")
        << Values{4, 5, 8, 9} << Positions{0, 1, 2, 3} << Values{0, 1, 2, 3};
    QTest::newRow("later interval below: in front, in order")
        << Values{8, 9, 4, 5} << Positions{0, 1, 0, 1} << Values{2, 3, 0, 1};
    QTest::newRow("into the middle") << Values{1, 3, 2} << Positions{0, 1, 1} << Values{0, 2, 1};
    // The two zeros compare equal as doubles, so -0.0 goes second; an order that looked at the
    // sign bit would return 0 for it.
    QTest::newRow("negative zero equals zero")
        << Values{0.0, -0.0} << Positions{0, 1} << Values{0, 1};
    QTest::newRow("three equal x keep their order")
        << Values{2, 2, 2} << Positions{0, 1, 2} << Values{0, 1, 2};
  }
  // Runs once per row of InsertionRule_data; each QFETCH must match a column's name and type.
  void InsertionRule() {
    QFETCH(Values, xs);
    QFETCH(Positions, positions);
    QFETCH(Values, storedYs);
    rootscan::OrderedPoints points;
    Positions returned;
    for (std::size_t i = 0; i < xs.size(); ++i)
      returned.push_back(points.Add(xs[i], static_cast<double>(i), "", 255));
    // Each position is the index at the moment of adding; later points may shift it, as in the
    // descending row, where all three are 0.
    QCOMPARE(returned, positions);
    Values ys;
    for (std::size_t i = 0; i < points.Count(); ++i) {
      ys.push_back(points[i].y);
      if (i > 0)
        QVERIFY(points[i - 1].x <= points[i].x);
    }
    // Ascending x cannot tell equal points apart; only y shows which was added first.
    QCOMPARE(ys, storedYs);
  }

  // The second point has the smaller x and pushes the first to index 1, so a label or colour left
  // behind would show up swapped.
  void LabelAndColourTravelWithThePoint() {
    rootscan::OrderedPoints points;
    points.Add(5, 50, "five", 0x00ff00);
    points.Add(1, 10, "one", 0x0000ff);
    QCOMPARE(points[0].label, std::string("one"));
    QCOMPARE(points[0].colour, 0x0000ffu);
    QCOMPARE(points[1].label, std::string("five"));
    QCOMPARE(points[1].colour, 0x00ff00u);
  }
};

// No application object is created, so the test needs no display.
QTEST_APPLESS_MAIN(OrderedPointsTest)
#include "ordered_points_test.moc"
