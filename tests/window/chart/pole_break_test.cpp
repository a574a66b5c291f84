// The red line is never drawn across a pole of its equation: the two table points beside
// the pole stay, but no chord joins them, at any zoom and through the pyramid's reduction.
#include <QLineSeries>
#include <QTest>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "chart_fixture.h"
#include "window/chart/min_max_pyramid.h"
#include "window/chart/reduced_polyline.h"

using rootscan::PlotPoint;
using rootscan::ViewBox;
Q_DECLARE_METATYPE(ViewBox)

namespace {

bool Reddish(const QColor& c) {
  return c.red() > 180 && c.green() < 110 && c.blue() < 110;
}

// Red pixels of the plot in the pixel columns whose x lies within [from, to], and in its
// rows above `above` (in the points' y) when given.
int RedPixelsBetween(ShownChart& chart, double from, double to,
                     double above = -std::numeric_limits<double>::infinity()) {
  const QImage picture = chart.Picture();
  const QRect plot = chart.PlotRect();
  const int left = std::max(chart.At(from, 0).x(), plot.left());
  const int right = std::min(chart.At(to, 0).x(), plot.right());
  const int bottom =
      std::isfinite(above) ? std::min(chart.At(0, above).y(), plot.bottom()) : plot.bottom();
  int count = 0;
  for (int x = left; x <= right; ++x) {
    for (int y = plot.top(); y <= bottom; ++y)
      count += Reddish(picture.pixelColor(x, y)) ? 1 : 0;
  }
  return count;
}

// A chart of the points (x, f(x)) given, with no others.
void Tabulate(ShownChart& chart, const std::vector<double>& xs, double (*f)(double)) {
  for (const double x : xs)
    chart.series->AddXY(x, f(x), "", 255);
  chart.series->Redraw();
  QCoreApplication::processEvents();
}

double BuiltInF(double x) {
  return static_cast<double>(rootscan::EquationValue(x));
}

double Reciprocal(double x) {
  return 1 / (x - 1);
}

// Whether any Qt line series of the chart joins a point before `pole` to one after it.
bool SomeSeriesCrosses(ShownChart& chart, double pole) {
  for (QAbstractSeries* abstract : chart.view.chart()->series()) {
    const auto* line = qobject_cast<QLineSeries*>(abstract);
    if (line == nullptr)
      continue;
    const QList<QPointF> points = line->points();
    for (qsizetype i = 1; i < points.size(); ++i) {
      const double a = chart.series->FromChartValue(points[i - 1]).x();
      const double b = chart.series->FromChartValue(points[i]).x();
      if ((a < pole && b > pole) || (a > pole && b < pole))
        return true;
    }
  }
  return false;
}

}  // namespace

class PoleBreakTest : public QObject {
  Q_OBJECT

 private slots:
  // f's table on -1..1 with step 0,1 without the pole at 0: its neighbours at ∓0,1 have f
  // of about -905 and +1105, so a chord between them would stand across the whole plot.
  void NoRedLineBetweenTheBranches_data() {
    QTest::addColumn<ViewBox>("view");  // none: the automatic ranges
    QTest::newRow("automatic ranges") << ViewBox{0, 0, 0, 0};
    QTest::newRow("zoomed in on the pole") << ViewBox{-0.15, 0.15, -2000, 2000};
    QTest::newRow("zoomed out") << ViewBox{-5, 5, -1e5, 1e5};
  }
  void NoRedLineBetweenTheBranches() {
    QFETCH(ViewBox, view);
    ShownChart chart(1, 0, 1);
    std::vector<double> xs;
    for (int i = -10; i <= 10; ++i) {
      if (i != 0)
        xs.push_back(i / 10.0);
    }
    Tabulate(chart, xs, BuiltInF);
    chart.series->AddPoles({0});
    if (view.xMax > view.xMin)
      chart.series->ShowView(view);
    QCoreApplication::processEvents();
    // The branches end at ∓0,1; the pole's column and its neighbours lie between them.
    const double width = chart.series->View().xMax - chart.series->View().xMin;
    const double margin = 3 * width / chart.PlotRect().width();  // past the pen's reach
    QCOMPARE(RedPixelsBetween(chart, -0.1 + margin, 0.1 - margin), 0);
    // The branches themselves are drawn up to their last points.
    QVERIFY(RedPixelsBetween(chart, -0.3, -0.1) > 0);
    QVERIFY(RedPixelsBetween(chart, 0.1, 0.3) > 0);
    QVERIFY(!SomeSeriesCrosses(chart, 0));
  }

  // 1/(x-1) tabulated on 0..2 with step 0,1 has a point a hair past the pole, where f is
  // about 1E16: the chord to it from 0,9 would rise as a solid vertical line at 0,9 beside
  // the asymptote. The left branch ends at (0,9; -10) instead.
  void NoVerticalLineBesideTheAsymptote() {
    ShownChart chart(1, 0, 1);
    std::vector<double> xs;
    for (int i = 0; i <= 20; ++i)
      xs.push_back(i == 10 ? 1 + 1e-16 * 2.5 : i / 10.0);
    Tabulate(chart, xs, Reciprocal);
    chart.series->AddPoles({1});
    QCoreApplication::processEvents();
    const double width = chart.series->View().xMax - chart.series->View().xMin;
    const double pixel = width / chart.PlotRect().width();
    QCOMPARE(RedPixelsBetween(chart, 0.9 - 2 * pixel, 0.9 + 2 * pixel, 0), 0);
    QVERIFY(RedPixelsBetween(chart, 0.5, 0.9) > 0);
    // The stored points stay: the one past the pole with them.
    QCOMPARE(chart.series->Points().Committed(), xs.size());
  }

  // Without a pole the same points are joined as before: the chord is the line.
  void WithoutAPoleTheChordStays() {
    ShownChart chart(1, 0, 1);
    Tabulate(chart, {-0.2, -0.1, 0.1, 0.2}, BuiltInF);
    QVERIFY(SomeSeriesCrosses(chart, 0));
    QVERIFY(RedPixelsBetween(chart, -0.05, 0.05) > 0);
  }

  // A table of 20001 points is reduced through the pyramid; the branches near the pole
  // run up and down the asymptote within one pixel column, so only the drawn segments can
  // tell that none joins them. The stored points stay as they were.
  void DenseTablesBreakThroughTheReduction() {
    ShownChart chart(-1, 1, 0.0001);
    const std::size_t stored = chart.series->Points().Committed();
    chart.series->AddPoles({0});
    QCoreApplication::processEvents();
    QVERIFY(!SomeSeriesCrosses(chart, 0));
    for (const ViewBox& view : {ViewBox{-0.01, 0.01, -1e6, 1e6}, ViewBox{-100, 100, -1e9, 1e9}}) {
      chart.series->ShowView(view);
      QCoreApplication::processEvents();
      QVERIFY(!SomeSeriesCrosses(chart, 0));
    }
    chart.series->RestoreAutomaticRanges();
    QCoreApplication::processEvents();
    QVERIFY(!SomeSeriesCrosses(chart, 0));
    QCOMPARE(chart.series->Points().Committed(), stored);
  }

  // Clearing the chart takes the stretches beyond the poles with it.
  void ClearRemovesTheStretches() {
    ShownChart chart(-1, 1, 0.1);
    const qsizetype before = chart.view.chart()->series().size();
    chart.series->AddPoles({0});
    QCoreApplication::processEvents();
    chart.series->Clear();
    QCoreApplication::processEvents();
    QVERIFY(chart.view.chart()->series().size() <= before);
    QCOMPARE(RedPixelsBetween(chart, -1, 1), 0);
  }

  // Against an independent reading over generated polylines and breaks: each piece reduced
  // from a copy of its own points, by walking them (no pyramid), gives the same points.
  void PiecesMatchTheirOwnReductions() {
    std::mt19937_64 random(34);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 300; ++round) {
      const std::size_t count = 1 + random() % 20000;
      std::vector<double> xs(count), ys(count);
      double x = unit(random) * 10 - 5;
      for (std::size_t i = 0; i < count; ++i) {
        x += unit(random) < 0.05 ? 0 : unit(random) * 0.01;  // repeated x now and then
        xs[i] = x;
        ys[i] = (unit(random) - 0.5) * (unit(random) < 0.01 ? 1e12 : 10);
      }
      std::vector<double> breaks;
      for (std::size_t n = random() % 5; n-- > 0;)
        breaks.push_back(xs.front() + (xs.back() - xs.front()) * (unit(random) * 1.2 - 0.1));
      if (random() % 4 == 0)
        breaks.push_back(xs[random() % count]);  // a break on a point's x
      std::sort(breaks.begin(), breaks.end());
      const double span = xs.back() - xs.front();
      const ViewBox box{xs.front() + span * (unit(random) - 0.3),
                        xs.front() + span * (unit(random) + 0.4), -6, 6};
      if (!(box.xMax > box.xMin))
        continue;
      const double columns = 50 + static_cast<double>(random() % 1500);
      const double offset = unit(random);
      rootscan::MinMaxPyramid pyramid;
      pyramid.Rebuild(ys);

      std::vector<std::vector<PlotPoint>> expected;
      std::size_t begin = 0;
      for (std::size_t b = 0; b <= breaks.size(); ++b) {
        std::size_t end = begin;
        while (end < count && (b == breaks.size() || xs[end] < breaks[b]))
          ++end;
        if (end > begin) {
          const std::vector<double> pieceXs(xs.begin() + static_cast<std::ptrdiff_t>(begin),
                                            xs.begin() + static_cast<std::ptrdiff_t>(end));
          const std::vector<double> pieceYs(ys.begin() + static_cast<std::ptrdiff_t>(begin),
                                            ys.begin() + static_cast<std::ptrdiff_t>(end));
          expected.push_back(rootscan::ReducedPolyline(pieceXs, pieceYs, box, columns, offset));
        }
        begin = end;
      }
      const auto pieces = rootscan::ReducedPieces(xs, ys, breaks, box, columns, offset, &pyramid);
      QCOMPARE(pieces.size(), expected.size());
      for (std::size_t p = 0; p < pieces.size(); ++p)
        QVERIFY2(pieces[p] == expected[p],
                 qPrintable(QStringLiteral("round %1 piece %2").arg(round).arg(p)));
    }
  }
};

QTEST_MAIN(PoleBreakTest)
#include "pole_break_test.moc"
