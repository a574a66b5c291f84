#include "window/chart/line_series.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "window/chart/axis_scale.h"
#include "window/chart/reduced_polyline.h"
#include "window/chart/tick_label.h"

namespace rootscan {

namespace {

// Enough ticks to read the curve, few enough that the labels never touch at the chart's
// size: the x axis is long and its labels short, the y axis is short.
constexpr int kMaxIntervalsX = 15;
constexpr int kMaxIntervalsY = 8;

void ApplyScale(QCategoryAxis& axis, const AxisScale& scale, QChar decimalSeparator,
                const QString& groupSeparator) {
  for (const QString& label : axis.categoriesLabels())
    axis.remove(label);
  axis.setRange(scale.minimum, scale.maximum);
  axis.setStartValue(scale.minimum);
  // The category axis needs distinct labels; a tick whose label repeats the previous one
  // (an increment below the three shown decimals) is left out.
  QString previous;
  for (const double tick : scale.ticks) {
    const QString label = TickLabel(tick, decimalSeparator, groupSeparator);
    if (label == previous)
      continue;
    axis.append(label, tick);
    previous = label;
  }
}

}  // namespace

LineSeries::LineSeries(QLineSeries& line, QCategoryAxis& axisX, QCategoryAxis& axisY,
                       QObject* parent)
    : QObject(parent), line_(line), axisX_(axisX), axisY_(axisY) {
  auto reduceSoon = [this] {
    if (reducePending_)
      return;
    reducePending_ = true;
    QMetaObject::invokeMethod(this, &LineSeries::ShowReduced, Qt::QueuedConnection);
  };
  connect(&axisX_, &QValueAxis::rangeChanged, this, reduceSoon);
  connect(&axisY_, &QValueAxis::rangeChanged, this, reduceSoon);
  if (QChart* chart = line_.chart())
    connect(chart, &QChart::plotAreaChanged, this, reduceSoon);
}

void LineSeries::AddXY(double x, double y, std::string label, std::uint32_t colour) {
  points_.Add(x, y, std::move(label), colour);
  ScheduleRedraw();
}

const OrderedPoints& LineSeries::Points() {
  points_.Commit();
  return points_;
}

void LineSeries::Hold() {
  held_ = true;
}

void LineSeries::Release() {
  held_ = false;
  ScheduleRedraw();
}

void LineSeries::ScheduleRedraw() {
  if (redrawPending_ || held_)
    return;
  redrawPending_ = true;
  QMetaObject::invokeMethod(this, &LineSeries::Redraw, Qt::QueuedConnection);
}

void LineSeries::SetLabelSeparators(QChar decimalSeparator, const QString& groupSeparator) {
  decimalSeparator_ = decimalSeparator;
  groupSeparator_ = groupSeparator;
  ScaleAxes();
}

void LineSeries::Redraw() {
  redrawPending_ = false;
  if (held_)
    return;
  points_.Commit();
  reducePending_ = true;  // rescaling changes the range: one reduction below serves
  ScaleAxes();
  ShowReduced();
}

void LineSeries::ShowReduced() {
  reducePending_ = false;
  if (held_)
    return;
  // Columns follow the plotting area's pixels, which may start within a pixel; two per
  // pixel, since a one-pixel pen near a column's edge also touches its neighbour.
  const QChart* chart = line_.chart();
  const QRectF area = chart != nullptr ? chart->plotArea() : QRectF();
  const ViewBox box{axisX_.min(), axisX_.max(), axisY_.min(), axisY_.max()};
  const std::vector<PlotPoint> reduced =
      ReducedPolyline(points_.Xs(), points_.Ys(), box, area.width() * 2,
                      (area.left() - std::floor(area.left())) * 2);
  QList<QPointF> shown;
  shown.reserve(static_cast<qsizetype>(reduced.size()));
  for (const PlotPoint& point : reduced)
    shown.append({point.x, point.y});
  // A new size or range often leaves the few points unchanged: then nothing is redrawn.
  if (shown != line_.points())
    line_.replace(shown);
}

void LineSeries::ScaleAxes() {
  if (points_.Committed() == 0)
    return;
  const std::span<const double> xs = points_.Xs();
  ApplyScale(axisX_, AutomaticScale(xs.front(), xs.back(), kMaxIntervalsX), decimalSeparator_,
             groupSeparator_);
  ApplyScale(axisY_, AutomaticScale(points_.LowestY(), points_.HighestY(), kMaxIntervalsY),
             decimalSeparator_, groupSeparator_);
}

}  // namespace rootscan
