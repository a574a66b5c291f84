// A chart as the window lays it out, holding f tabulated as a solve draws it, shown and
// driven as a user does; and what it draws, read back from its picture and its scene.
#pragma once

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "solver/solver.h"
#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"

struct ShownChart {
  rootscan::ChartView view;
  rootscan::LineSeries* series = nullptr;

  // f tabulated over [from, to] with `step`; no points when `from` > `to`.
  ShownChart(double from, double to, double step) {
    view.resize(777, 281);
    series = rootscan::LayOutChart(view, QColor(240, 240, 240));
    series->SetLabelSeparators(QLatin1Char(','), QStringLiteral(" "));
    view.SetReadoutFunction(&rootscan::EquationValue);  // the table's f
    AddTable(from, to, step);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    series->Redraw();
    QCoreApplication::processEvents();
  }

  void AddTable(double from, double to, double step) {
    for (double x = from; x <= to + step / 2; x += step) {
      if (x != 0)  // the pole
        series->AddXY(x, static_cast<double>(rootscan::EquationValue(x)), "", 255);
    }
  }

  // Where in the view a point of the plane lies, and the reverse.
  QPoint At(double x, double y) {
    const QPointF value = series->ToChartValue({x, y});
    return view.mapFromScene(view.chart()->mapToScene(view.chart()->mapToPosition(value)));
  }
  QPointF ValueAt(QPointF position) {
    return series->FromChartValue(
        view.chart()->mapToValue(view.chart()->mapFromScene(view.mapToScene(position.toPoint()))));
  }
  QRect PlotRect() {
    return view.mapFromScene(view.chart()->mapToScene(view.chart()->plotArea())).boundingRect();
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
    QCoreApplication::processEvents();
  }
  void Wheel(QPoint at, int notches) {
    QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QCoreApplication::processEvents();
  }
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from, button, button);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
  }

  QImage Picture() {
    QCoreApplication::processEvents();
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// A text the chart draws, with its place in the view.
struct DrawnText {
  QString text;
  QRectF rect;
};

// Every visible text item of the chart's scene: axis labels, title, legend, readout.
inline QList<DrawnText> DrawnTexts(rootscan::ChartView& view) {
  QList<DrawnText> texts;
  for (QGraphicsItem* item : view.scene()->items()) {
    if (!item->isVisible())
      continue;
    QString text;
    if (const auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
      text = rich->toPlainText();
    else if (const auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
      text = simple->text();
    else
      continue;
    if (!text.isEmpty())
      texts.append({text, view.mapFromScene(item->sceneBoundingRect()).boundingRect()});
  }
  return texts;
}

inline int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}
