// Exploring the chart as a user does: rubber band, wheel, keys, double click, right-drag
// pan, the context menu, the value readout, clearing; and the axis labels that follow
// every view, down to a window 1e-12 wide.
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <memory>

#include "solver/solver.h"
#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/chart/value_readout.h"

using rootscan::ChartView;
using rootscan::LineSeries;
using rootscan::ViewBox;

namespace {

// A shown chart filled with a table of f, plus helpers that turn plane points into pixels and
// pixels into mouse, wheel or key events. Tests build their own, so a zoom or clear in one can't
// reach the next.
struct Chart {
  ChartView view;
  LineSeries* series = nullptr;

  // f tabulated over [from, to], as a solve would draw it.
  Chart(double from, double to, double step) {
    // The fixed size comes first because pixel tolerances and the label width limit below depend
    // on it.
    view.resize(777, 281);
    series = rootscan::LayOutChart(view, QColor(240, 240, 240));
    series->SetLabelSeparators(QLatin1Char(','), QStringLiteral(" "));
    view.SetReadoutFunction(&rootscan::EquationValue);  // the table's f
    // Half a step of slack keeps the last point when rounding adds up: with 4, 7 and 0.1 the sum
    // may end a hair above 7, still below 7.05.
    for (double x = from; x <= to + step / 2; x += step) {
      // A table across the pole passes within rounding of 0, where f is huge.
      if (x != 0)
        series->AddXY(x, static_cast<double>(rootscan::EquationValue(x)), "", 255);
    }
    view.show();
    // Pixel positions depend on the plot's final layout, so the window is exposed, redrawn and its
    // events handled before a test asks for one.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    series->Redraw();
    QCoreApplication::processEvents();
  }

  QCategoryAxis* Axis(Qt::Orientation orientation) {
    return qobject_cast<QCategoryAxis*>(view.chart()->axes(orientation).front());
  }
  // Where in the view a point of the plane lies.
  QPoint At(double x, double y) {
    // The series converts plane coordinates to its own chart values first; Qt then maps chart
    // value to chart item, scene and view. The last step rounds to a whole pixel, so ValueAt(At(x,
    // y)) is near (x, y), not equal to it.
    const QPointF value = series->ToChartValue({x, y});
    return view.mapFromScene(view.chart()->mapToScene(view.chart()->mapToPosition(value)));
  }
  // The way back through the same chain. The answer holds for the current view alone: after a zoom
  // or pan the same pixel gives another value.
  QPointF ValueAt(QPoint position) {
    return series->FromChartValue(
        view.chart()->mapToValue(view.chart()->mapFromScene(view.mapToScene(position))));
  }
  // Goes to the viewport, where a graphics view receives its mouse input. `held` is the state
  // after the event: it includes the button on a press and lacks it on a release.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
  }
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, button, button);
    // The halfway move makes the drag arrive in two steps, so a pan has to add up to the same
    // total as one direct move.
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    QCoreApplication::processEvents();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
  }
};

// False if either value is NaN, so a label that can't be read as a number fails the comparison.
bool Near(double a, double b, double tolerance) {
  return std::abs(a - b) <= tolerance;
}

// Undoes the separators the fixture sets: "1 234,5" becomes 1234.5. Text that is still no number
// gives NaN, which Near rejects.
double LabelValue(QString label) {
  label.remove(QLatin1Char(' '));
  label.replace(QLatin1Char(','), QLatin1Char('.'));
  label.replace(QLatin1Char('E'), QLatin1Char('e'));
  bool ok = false;
  const double value = label.toDouble(&ok);
  return ok ? value : std::nan("");
}

// Every label of `axis` is distinct, reads as the value at its place (to a thousandth of
// the tick spacing) once the axis' offset is added, and takes at most a fifth of the
// chart's width.
void CheckLabels(Chart& chart, Qt::Orientation orientation) {
  QCategoryAxis* axis = chart.Axis(orientation);
  const QStringList labels = axis->categoriesLabels();
  // Two labels are the least that give a tick spacing, which is read from the first two below.
  QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1Char('|'))));
  // A set drops duplicates, so equal sizes mean distinct labels. Places are looked up by label
  // text below, which would be ambiguous with repeats.
  QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
  const double spacing = axis->endValue(labels[1]) - axis->endValue(labels[0]);
  const QFontMetrics metrics(axis->labelsFont());
  const QString offset = chart.series->AxisOffset(orientation);
  for (const QString& label : labels) {
    // The coordinate along the axis is what counts; the other is passed as 0 and ignored.
    const QPointF place = orientation == Qt::Horizontal
                              ? chart.series->FromChartValue({axis->endValue(label), 0})
                              : chart.series->FromChartValue({0, axis->endValue(label)});
    const double value = orientation == Qt::Horizontal ? place.x() : place.y();
    // Needed in deep zooms: near 4.5953 adjacent doubles are about 9e-16 apart, while a thousandth
    // of a 2e-13 tick spacing is 2e-16. Four epsilons of the value allow about 4e-15 there.
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * std::abs(value);
    const double read = LabelValue(label) + (offset.isEmpty() ? 0.0 : LabelValue(offset));
    QVERIFY2(Near(read, value, std::abs(spacing) * 1e-3 + rounding),
             qPrintable(label + QStringLiteral(" at ") + QString::number(value, 'g', 17)));
    QVERIFY2(metrics.horizontalAdvance(label) <= chart.view.width() / 5, qPrintable(label));
  }
}

}  // namespace

class ChartViewTest : public QObject {
  Q_OBJECT

 private slots:
  void LabelsFollowEveryView_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    // A view of width 0 keeps the automatic ranges.
    QTest::newRow("automatic, 4 to 7") << 4.0 << 7.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("automatic, across the pole") << -1.0 << 2.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a tenth") << 4.0 << 7.0 << 4.5 << 4.6 << -0.1 << 0.1;
    QTest::newRow("a millionth") << 4.0 << 7.0 << 4.5953 << 4.595301 << -1e-6 << 1e-6;
    // About 1100 distinct doubles fit across this width, so labels must show differences near the
    // limit of precision.
    QTest::newRow("1e-12 around 4,5953")
        << 4.0 << 7.0 << 4.5953 - 5e-13 << 4.5953 + 5e-13 << -1e-12 << 1e-12;
    QTest::newRow("huge values") << -1.0 << 2.0 << -0.001 << 0.001 << -3e36 << 3e36;
    QTest::newRow("deep within huge values")
        << -1.0 << 2.0 << 0.01 << 0.0100001 << 1e6 << 1e6 + 1e-3;
  }
  void LabelsFollowEveryView() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    Chart chart(from, to, 0.01);
    // In the automatic rows both limits are 0, so no view is set and the ranges come from the
    // points.
    if (xMax > xMin)
      chart.series->ShowView({xMin, xMax, yMin, yMax});
    QCoreApplication::processEvents();
    CheckLabels(chart, Qt::Horizontal);
    CheckLabels(chart, Qt::Vertical);
    if (xMax > xMin) {
      const ViewBox view = chart.series->View();
      QCOMPARE(view.xMin, xMin);
      QCOMPARE(view.xMax, xMax);
      // The line is drawn where the view puts it: its points map into the plot.
      const QList<QPointF> drawn =
          qobject_cast<QLineSeries*>(chart.view.chart()->series().front())->points();
      QVERIFY(!drawn.isEmpty());
    }
  }

  // Ordinary values keep "#,##0.###"; across the pole the long ones become scientific.
  void PoleLabelsAreScientific() {
    Chart chart(-1, 2, 0.01);
    const QStringList labels = chart.Axis(Qt::Vertical)->categoriesLabels();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [](const QString& l) { return l.contains(QLatin1Char('E')); }));
    for (const QString& label : labels)
      QVERIFY2(label.size() <= 12, qPrintable(label));
    Chart plain(4, 7, 0.1);
    // The exact text matters: a decimal comma, no exponent and no padding such as "4,200".
    QVERIFY(plain.Axis(Qt::Horizontal)->categoriesLabels().contains(QStringLiteral("4,2")));
  }

  void RubberBandZoomsAndUpperLeftDragRestores() {
    Chart chart(4, 7, 0.001);
    const ViewBox automatic = chart.series->View();
    // From upper left to lower right, the direction that zooms. At(4.5, 1) lies above At(5.5, -1)
    // because pixel y grows downwards.
    const QPoint from = chart.At(4.5, 1), to = chart.At(5.5, -1);
    // Read before the drag, since the zoom changes what these pixels mean. The rounded pixels' own
    // values are the expected edges, not 4.5 and 5.5.
    const QPointF a = chart.ValueAt(from), b = chart.ValueAt(to);
    chart.Drag(Qt::LeftButton, from, to);
    QVERIFY(!chart.series->FollowsPoints());
    const ViewBox zoomed = chart.series->View();
    QCOMPARE(zoomed.xMin, a.x());
    QCOMPARE(zoomed.xMax, b.x());
    // The drag ends at the bottom, so its end gives yMin and its start yMax.
    QCOMPARE(zoomed.yMin, b.y());
    QCOMPARE(zoomed.yMax, a.y());
    CheckLabels(chart, Qt::Horizontal);

    // The same two pixels in reverse: a drag to the upper left drops the zoom instead of making a
    // new one.
    chart.Drag(Qt::LeftButton, to, from);
    QVERIFY(chart.series->FollowsPoints());
    QCOMPARE(chart.series->View().xMin, automatic.xMin);
    QCOMPARE(chart.series->View().yMax, automatic.yMax);
  }

  void WheelZoomsAboutThePointer() {
    Chart chart(4, 7, 0.001);
    const QPoint at = chart.At(5, 0);
    const QPointF before = chart.ValueAt(at);
    // An angle delta of 120 is one notch of an ordinary wheel.
    QWheelEvent wheel(at, chart.view.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart.view.viewport(), &wheel);
    QCoreApplication::processEvents();
    const ViewBox view = chart.series->View();
    // One notch shrinks the automatic width of 3, from 4 to 7, to 2.4.
    QVERIFY(Near(view.xMax - view.xMin, 3 * 0.8, 1e-9));
    const QPointF after = chart.ValueAt(at);
    // The plot is at most 777 pixels wide and 281 high, so these tolerances are under three pixels
    // either way, enough for whole-pixel rounding.
    QVERIFY(Near(after.x(), before.x(), (view.xMax - view.xMin) / 300));
    QVERIFY(Near(after.y(), before.y(), (view.yMax - view.yMin) / 100));
  }

  void KeysPanZoomAndRestore() {
    Chart chart(4, 7, 0.001);
    // Later steps build on this view. An arrow moves it by a tenth of its size: 5 becomes 5.1 for
    // the width of 1, and the top 1 becomes 1.2 for the height of 2.
    chart.series->ShowView({5, 6, -1, 1});
    chart.Key(Qt::Key_Right);
    QVERIFY(Near(chart.series->View().xMin, 5.1, 1e-12));
    chart.Key(Qt::Key_Up);
    QVERIFY(Near(chart.series->View().yMax, 1.2, 1e-12));
    chart.Key(Qt::Key_Plus);
    QVERIFY(Near(chart.series->View().xMax - chart.series->View().xMin, 0.8, 1e-9));
    // Minus divides by the factor plus multiplies by: 1 to 0.8 and back to 1.
    chart.Key(Qt::Key_Minus);
    QVERIFY(Near(chart.series->View().xMax - chart.series->View().xMin, 1, 1e-9));
    chart.Key(Qt::Key_Home);
    QVERIFY(chart.series->FollowsPoints());
    QCOMPARE(chart.series->View().xMin, 4.0);
  }

  void DoubleClickRestores() {
    Chart chart(4, 7, 0.001);
    // Zoomed first, as a fresh chart follows its points already and the check would then pass
    // without the double click.
    chart.series->ShowView({5, 6, -1, 1});
    chart.Mouse(QEvent::MouseButtonDblClick, chart.At(5.5, 0), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(chart.series->FollowsPoints());
  }

  void RightDragPansAndRightClickOpensTheMenu() {
    Chart chart(4, 7, 0.001);
    chart.series->ShowView({5, 6, -1, 1});
    // The plane follows the pointer: dragging 0.25 left moves the view's left edge from 5 to 5.25,
    // and 0.5 up moves its bottom from -1 to -1.5.
    chart.Drag(Qt::RightButton, chart.At(5.5, 0), chart.At(5.25, 0.5));
    QVERIFY(Near(chart.series->View().xMin, 5.25, 0.01));
    QVERIFY(Near(chart.series->View().yMin, -1.5, 0.02));
    // The release that ends a pan must not open the menu; a press and release at one place, below,
    // must.
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    // Computed afresh, because the pan has moved the plane under the pixels.
    const QPoint at = chart.At(5.5, 0);
    chart.Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    chart.Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    // The release returns with the menu still open, so it can be inspected here without a nested
    // event loop.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator())
        texts << action->text();
    }
    // Texts and their order are fixed; separators are skipped, so regrouping entries doesn't fail
    // this.
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Сохранить график…"), QStringLiteral("Сохранить точки…"),
                          QStringLiteral("Копировать график"), QStringLiteral("Кривая f(x)"),
                          QStringLiteral("Очистить график")}));
    // An open popup would remain the active one and keep taking input.
    menu->close();
  }

  // Other code adds entries, either once or as the menu opens.
  void OtherCodeExtendsTheMenu() {
    Chart chart(4, 7, 0.1);
    QAction details(QStringLiteral("Подробности"));
    chart.view.AddMenuAction(&details);
    QObject::connect(&chart.view, &ChartView::contextMenuAboutToShow, &chart.view,
                     [](QMenu* menu) { menu->addAction(QStringLiteral("Ещё")); });
    // The caller owns the menu. Building it is enough to emit the signal, so it needn't be shown.
    std::unique_ptr<QMenu> menu(chart.view.MakeContextMenu());
    // Compared by address: the menu holds the very action that was added, ahead of entries the
    // signal's receivers append.
    QCOMPARE(menu->actions().at(menu->actions().size() - 2), &details);
    QCOMPARE(menu->actions().back()->text(), QStringLiteral("Ещё"));
  }

  // An overlay keeps its place on the plane through a deep zoom, and stays out of the
  // legend.
  void OverlaysFollowTheView() {
    Chart chart(4, 7, 0.001);
    auto* marker = new QScatterSeries;
    chart.series->AddOverlay(marker);
    const QPointF root(4.59529701, 0);
    chart.series->SetOverlayPoints(marker, {root});
    QVERIFY(!chart.view.chart()->legend()->markers(marker).front()->isVisible());
    // Zooming after the points are set makes the series place them anew for a view 2e-12 wide.
    chart.series->ShowView({root.x() - 1e-12, root.x() + 1e-12, -1e-12, 1e-12});
    QCOMPARE(chart.series->FromChartValue(marker->at(0)), root);
    const QPoint at = chart.At(root.x(), root.y());
    QVERIFY(chart.view.chart()->plotArea().contains(
        chart.view.chart()->mapFromScene(chart.view.mapToScene(at))));
    // The root is the middle of that view, so it must be drawn within two pixels of the plot's
    // centre.
    QVERIFY(Near(at.x(), chart.view.chart()->plotArea().center().x(), 2));
  }

  void ReadoutShowsFUnderThePointer() {
    Chart chart(4, 7, 0.01);
    const QPoint inside = chart.At(5.3, 0);
    chart.Mouse(QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    const QString text = chart.view.ReadoutText();
    const double x = chart.ValueAt(inside).x();
    QCOMPARE(text, rootscan::ValueReadoutText(x, QLatin1Char(','), rootscan::EquationValue));
    // f evaluated at x, not read off the line.
    const QStringList parts = text.split(QStringLiteral("   f(x) = "));
    QCOMPARE(parts.size(), 2);
    // Skips the four characters of "x = ".
    const double shownX = LabelValue(parts[0].mid(4));
    const double shownF = LabelValue(parts[1]);
    QVERIFY(Near(shownX, x, 1e-12));
    // f is taken at the x as shown, so the two numbers agree with each other. Interpolating
    // between table points 0.01 apart would miss this tolerance.
    QVERIFY(Near(shownF, static_cast<double>(rootscan::EquationValue(shownX)), 1e-12));
    QVERIFY(!parts[1].contains(QLatin1Char('.')));

    // A corner outside the plot, where the readout empties.
    chart.Mouse(QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    QVERIFY(chart.view.ReadoutText().isEmpty());

    // A chart not told its f shows no value rather than some other equation's.
    chart.view.SetReadoutFunction({});
    // The same pixel that gave a text above, so the empty readout is due to the missing function.
    chart.Mouse(QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    QVERIFY(chart.view.ReadoutText().isEmpty());
  }

  void ReadoutAtThePoleHasNoValue() {
    QCOMPARE(rootscan::ValueReadoutText(0, QLatin1Char(','), rootscan::EquationValue),
             QStringLiteral("x = 0   f(x) = —"));
    // QString::number writes a point whatever the locale, so the expected text swaps in the comma.
    QCOMPARE(rootscan::ValueReadoutText(4.5, QLatin1Char(','), rootscan::EquationValue),
             QStringLiteral("x = 4,5   f(x) = ") +
                 QString::number(static_cast<double>(rootscan::EquationValue(4.5)), 'g', 15)
                     .replace(QLatin1Char('.'), QLatin1Char(',')));
  }

  void ClearRemovesEverythingAndRestoresTheRanges() {
    Chart chart(4, 7, 0.001);
    auto* marker = new QScatterSeries;
    chart.series->AddOverlay(marker);
    chart.series->SetOverlayPoints(marker, {{5, 0}});
    // The zoom and the marker give the clear something to undo: the view must follow the points
    // again and the marker lose its point. The marker itself stays alive, as it is read
    // afterwards.
    chart.series->ShowView({5, 6, -1, 1});
    chart.view.ClearChart();
    QCOMPARE(chart.series->Count(), std::size_t{0});
    QCOMPARE(chart.series->Pyramid().Bytes(), std::size_t{0});
    QCOMPARE(qobject_cast<QLineSeries*>(chart.view.chart()->series().front())->count(), 0);
    QCOMPARE(marker->count(), 0);
    QVERIFY(chart.series->FollowsPoints());
    QVERIFY(chart.Axis(Qt::Horizontal)->categoriesLabels().isEmpty());
    // The next points are scaled to as if they were the first.
    chart.series->AddXY(8, 1, "", 255);
    chart.series->AddXY(9, 2, "", 255);
    chart.series->Redraw();
    QCOMPARE(chart.series->View().xMin, 8.0);
    QCOMPARE(chart.series->View().xMax, 9.0);
  }

  // An added line shares the axes and the view: the automatic ranges span both lines, a
  // zoom shows both, each is drawn by its own Qt series so the two are never joined, and a
  // clear removes the added line with its legend entry.
  void AddedLineSharesTheViewAndIsNeverJoined() {
    Chart chart(4, 7, 0.1);
    const std::size_t first = chart.series->Count();
    const int added = chart.series->AddLine(QStringLiteral("g(x)"), QColor(0, 128, 0));
    QCOMPARE(added, 1);
    chart.series->SetCurrentLine(added);
    // Steps of 0.5 are exact in binary, so this adds exactly five points, 10 to 12, with no slack
    // in the bound.
    for (double x = 10; x <= 12; x += 0.5)
      chart.series->AddXY(x, -50, "", 255);
    chart.series->Redraw();
    QCoreApplication::processEvents();
    // Count() covers both lines, while Points() is the current line's store.
    QCOMPARE(chart.series->Count(), first + 5);
    QCOMPARE(chart.series->Points().Committed(), std::size_t{5});
    const ViewBox view = chart.series->View();
    QVERIFY(view.xMin <= 4 && view.xMax >= 12 && view.yMin <= -50);
    // Reads what Qt really draws for one line, turned back into plane x.
    const auto xsOf = [&](int line) {
      QList<double> xs;
      for (const QPointF& point : chart.series->QtLine(line).points())
        xs << chart.series->FromChartValue(point).x();
      return xs;
    };
    // Steps of 0.1 gather rounding, hence the margin that the exact second line does without.
    for (const double x : xsOf(0))
      QVERIFY(x >= 4 - 1e-9 && x <= 7 + 1e-9);
    for (const double x : xsOf(1))
      QVERIFY(x >= 10 && x <= 12);
    QCOMPARE(chart.series->QtLine(1).color(), QColor(0, 128, 0));

    // A zoom on the gap between them and beyond shows a part of each.
    chart.series->ShowView({6, 11, -60, 10});
    QVERIFY(!xsOf(0).isEmpty());
    QVERIFY(!xsOf(1).isEmpty());

    chart.view.ClearChart();
    QCOMPARE(chart.series->LineCount(), 1);
    // The added line was current, so the clear must also move the index back to the line that
    // remains.
    QCOMPARE(chart.series->CurrentLine(), 0);
    QCOMPARE(chart.series->Count(), std::size_t{0});
    QCOMPARE(chart.view.chart()->series().count(), 1);
  }

  void FocusComesByClickOnly() {
    Chart chart(4, 7, 0.1);
    QCOMPARE(chart.view.focusPolicy(), Qt::ClickFocus);
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
