// Poles on the chart, as a user sees them after a solve across one: the automatic y range
// shows the finite parts instead of the one table point next to the pole; a dashed line
// stands at the pole and a black mark on the x axis; the marker of the line across the
// pole tells where the pole is. The table's points themselves stay as they were: drawn in
// a view the user sets, and saved.
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "../form/form_fixture.h"
#include "equation/equation.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/explain/explanation_overlay.h"
#include "window/explain/root_explainer.h"
#include "window/explain/verdict_look.h"
#include "window/form/entry_field.h"

namespace {

using rootscan::Verdict;

void SetFields(rootscan::TForm1& form, const QStringList& texts) {
  const std::array<rootscan::EntryField*, 5> fields{form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                                    form.Edit5};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(texts.at(qsizetype(i)));
}

void Solve(rootscan::TForm1& form, const QStringList& fields) {
  SetFields(form, fields);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  // The pointer comes over the chart, as it does on the way to look; the chart's layout
  // for the new labels is then done, and the plot stays where it is.
  for (int round = 0; round < 10; ++round) {
    const QRectF before = form.Chart1->chart()->plotArea();
    QTest::mouseMove(form.Chart1->viewport(), QPoint(3, 3 + round));
    QTest::qWait(10);
    if (form.Chart1->chart()->plotArea() == before)
      break;
  }
}

QImage Picture(rootscan::TForm1& form) {
  return form.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixel column of x, and the pixel row of y, in the chart's picture.
QPoint At(rootscan::TForm1& form, QPointF point) {
  QChart* chart = form.Chart1->chart();
  return form.Chart1->mapFromScene(
      chart->mapToScene(chart->mapToPosition(form.Series1->ToChartValue(point))));
}

QRect PlotArea(rootscan::TForm1& form) {
  QChart* chart = form.Chart1->chart();
  return form.Chart1->mapFromScene(chart->mapToScene(chart->plotArea())).boundingRect();
}

bool Dark(QColor c) {
  return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// The rows of the plot that hold the line's colour within columns [left, right].
int RowsOfColour(const QImage& picture, const QRect& plot, int left, int right,
                 const QColor& colour) {
  int rows = 0;
  for (int y = plot.top(); y <= plot.bottom(); ++y) {
    bool found = false;
    for (int x = left; x <= right && !found; ++x)
      found = picture.pixelColor(x, y) == colour;
    rows += found ? 1 : 0;
  }
  return rows;
}

struct Column {
  int dark = 0;    // dark pixels
  int dashes = 0;  // runs of them
};

// The dark pixels down column x of the plot (or its neighbours), above the axis mark.
Column DarkColumn(const QImage& picture, const QRect& plot, int x) {
  Column column;
  bool inDash = false;
  for (int y = plot.top() + 2; y <= plot.bottom() - 8; ++y) {
    const bool dark = Dark(picture.pixelColor(x - 1, y)) || Dark(picture.pixelColor(x, y)) ||
                      Dark(picture.pixelColor(x + 1, y));
    column.dark += dark ? 1 : 0;
    column.dashes += dark && !inDash ? 1 : 0;
    inDash = dark;
  }
  return column;
}

int DarkAround(const QImage& picture, QPoint at) {
  int dark = 0;
  for (int y = at.y() - 4; y <= at.y() + 4; ++y)
    for (int x = at.x() - 4; x <= at.x() + 4; ++x)
      dark += Dark(picture.pixelColor(x, y)) ? 1 : 0;
  return dark;
}

// Rests the pointer on `at` in the chart, as a user does, and waits for the tooltip. The
// move goes to the chart itself: the offscreen platform's pointer lands some pixels off on
// a configured screen.
// Rests the pointer on `at` in the chart, as a user does, and waits for the tooltip.
QString HoverTooltip(rootscan::TForm1& form, QPoint at) {
  QTest::mouseMove(form.Chart1->viewport(), at);
  QTest::qWait(50);
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000))
    return {};
  return QToolTip::text();
}

}  // namespace

class PolesTest : public QObject {
  Q_OBJECT

 private slots:
  void PoleIsDrawnAndLeftOutOfTheRange_data() {
    QTest::addColumn<QString>("equation");  // empty: the built-in one
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("pole");
    QTest::addColumn<double>("finiteBound");  // |f| at the table points not beside the pole
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("1/(x-1) on 0..2") << "1/(x-1)" << QStringList{"0", "2", "0,01", "0,0001", "0,1"}
                                     << 1.0 << 20.0 << "полюс при x = 1,0000000";
    QTest::newRow("built-in across 0") << "" << QStringList{"-1", "1", "0,1", "0,0001", "0,1"}
                                       << 0.0 << 1200.0 << "полюс при x = 0,0000000";
  }
  void PoleIsDrawnAndLeftOutOfTheRange() {
    QFETCH(QString, equation);
    QFETCH(QStringList, fields);
    QFETCH(double, pole);
    QFETCH(double, finiteBound);
    QFETCH(QString, tooltip);
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    if (!equation.isEmpty())
      form.SetEquation(rootscan::Equation::Parse(equation.toStdString(), ','));
    Solve(form, fields);
    QVERIFY2(shown->presenter.errors.isEmpty(), qPrintable(shown->presenter.errors.join('\n')));
    const int line = form.Series1->CurrentLine();
    const QColor colour = form.Series1->QtLine(line).color();

    // The table is as it was: 21 points, one of them a hair from the pole, huge.
    const rootscan::OrderedPoints& points = form.Series1->Points();
    QCOMPARE(points.Committed(), std::size_t{21});
    double largest = 0;
    for (const double y : points.Ys())
      largest = std::max(largest, std::abs(y));
    QVERIFY2(largest > 1e15, qPrintable(QString::number(largest)));

    // The axis runs over the finite parts: the range of every table point but the one
    // next to the pole.
    std::vector<std::pair<double, double>> byDistance;
    for (std::size_t i = 0; i < points.Committed(); ++i)
      byDistance.emplace_back(std::abs(points.Xs()[i] - pole), points.Ys()[i]);
    std::sort(byDistance.begin(), byDistance.end());
    double lowest = byDistance[1].second, highest = byDistance[1].second;
    for (std::size_t i = 1; i < byDistance.size(); ++i) {
      lowest = std::min(lowest, byDistance[i].second);
      highest = std::max(highest, byDistance[i].second);
    }
    QVERIFY(std::max(std::abs(lowest), std::abs(highest)) < finiteBound);
    const rootscan::ViewBox view = form.Series1->View();
    QCOMPARE(view.yMin, lowest);
    QCOMPARE(view.yMax, highest);
    // So the line left of the pole is drawn over many rows, not flat along one.
    const QImage picture = Picture(form);
    const QRect plot = PlotArea(form);
    const int left = At(form, {fields[0].toDouble(), 0}).x() + 2;
    const int nearPole = At(form, {pole - 0.11, 0}).x();  // short of the table point before it
    const int rows = RowsOfColour(picture, plot, left, nearPole, colour);
    QVERIFY2(rows > plot.height() / 8, qPrintable(QString::number(rows)));

    // The line is not drawn across the pole: the table points on either side end their
    // branches, and no chord from one to the point a hair from the pole on the other side
    // stands as a line over the plot beside the asymptote.
    for (const double x : {pole - 0.1, pole + 0.1}) {
      const int column = At(form, {x, 0}).x();
      const int rows = RowsOfColour(picture, plot, column - 1, column + 1, colour);
      QVERIFY2(rows < plot.height() / 4,
               qPrintable(QStringLiteral("%1 rows at %2").arg(rows).arg(x)));
    }

    // A dashed dark line at the pole, from the bottom to the top, and a mark on the axis.
    const QPoint foot = At(form, {pole, view.yMin});
    const Column dashed = DarkColumn(picture, plot, foot.x());
    QVERIFY2(dashed.dark > plot.height() / 3 && dashed.dashes >= 5,
             qPrintable(QStringLiteral("%1 dark, %2 dashes").arg(dashed.dark).arg(dashed.dashes)));
    QVERIFY(dashed.dark < plot.height() - 10);  // gaps between the dashes
    QVERIFY2(DarkAround(picture, foot) >= 25,
             qPrintable(QString::number(DarkAround(picture, foot))));
    // Nowhere else: a column halfway to the end has no such line.
    QCOMPARE(DarkColumn(picture, plot, At(form, {pole + 0.5, 0}).x()).dashes, 0);

    // The marker of the line across the pole tells where the pole is.
    QScatterSeries* poles = form.Explainer->Overlay().Markers(Verdict::kPole);
    QCOMPARE(poles->count(), 1);
    const QString text = HoverTooltip(form, At(form, form.Series1->FromChartValue(poles->at(0))));
    // Its part of the tooltip: a marker of another line may be drawn on it.
    const QStringList parts = text.split(QStringLiteral("\n\n"));
    const auto own = std::find_if(parts.begin(), parts.end(), [](const QString& part) {
      return part.startsWith(QStringLiteral("1-й корень: полюс"));
    });
    QVERIFY2(own != parts.end() && own->endsWith(QLatin1Char('\n') + tooltip), qPrintable(text));

    // The point next to the pole is there to be seen in a view the user sets...
    form.Series1->ShowView({view.xMin, view.xMax, -2 * largest, 2 * largest});
    QTest::qWait(20);
    const QImage zoomedOut = Picture(form);
    const int top = At(form, {pole, largest}).y();
    QVERIFY(RowsOfColour(zoomedOut, QRect(plot.left(), top - 3, plot.width(), 7), plot.left(),
                         plot.right(), colour) > 0);
    // ... and saved.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("points.csv"));
    form.Chart1->askSaveFileName = [&](const QString&, const QString&) { return path; };
    form.Chart1->SavePoints();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    double savedLargest = 0;
    for (const QByteArray& row : saved.readAll().split('\n').mid(1))
      savedLargest = std::max(savedLargest, std::abs(row.split(',').value(1).trimmed().toDouble()));
    QCOMPARE(savedLargest, largest);
  }

  // The pole stays with its equation's line: a later solve elsewhere keeps the range finite,
  // and clearing the chart takes the poles away with the points.
  void PoleStaysWithItsLineUntilTheChartIsCleared() {
    auto shown = ShowForm();
    rootscan::TForm1& form = shown->form;
    form.SetEquation(rootscan::Equation::Parse("1/(x-1)", ','));
    Solve(form, {"0", "2", "0,01", "0,0001", "0,1"});
    Solve(form, {"3", "4", "0,01", "0,0001", "0,1"});
    QVERIFY(form.Series1->View().yMax < 100);
    QCOMPARE(form.Series1->Poles().size(), std::size_t{1});
    const QRect plot = PlotArea(form);
    QVERIFY(DarkColumn(Picture(form), plot, At(form, {1, 0}).x()).dashes >= 5);

    form.Chart1->ClearChart();
    QTest::qWait(20);
    QVERIFY(form.Series1->Poles().empty());
    // Without a pole the huge value is the range again, as the table gives it.
    Solve(form, {"0", "2", "0,5", "0,0001", "0,1"});  // no sign change is scanned across 1
    QVERIFY(form.Series1->Poles().empty());
    QVERIFY(form.Series1->View().yMax > 1e15);
  }
};

QTEST_MAIN(PolesTest)
#include "poles_test.moc"
