#include "window/line_series.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <algorithm>
#include <utility>

#include "window/axis_scale.h"
#include "window/tick_label.h"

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
    : QObject(parent), line_(line), axisX_(axisX), axisY_(axisY) {}

std::size_t LineSeries::AddXY(double x, double y, std::string label, std::uint32_t colour) {
  const std::size_t position = points_.Add(x, y, std::move(label), colour);
  if (!redrawPending_) {
    redrawPending_ = true;
    QMetaObject::invokeMethod(this, &LineSeries::Redraw, Qt::QueuedConnection);
  }
  return position;
}

void LineSeries::SetLabelSeparators(QChar decimalSeparator, const QString& groupSeparator) {
  decimalSeparator_ = decimalSeparator;
  groupSeparator_ = groupSeparator;
  ScaleAxes();
}

void LineSeries::Redraw() {
  redrawPending_ = false;
  QList<QPointF> shown;
  shown.reserve(static_cast<qsizetype>(points_.Count()));
  for (const OrderedPoints::Point& point : points_.Points())
    shown.append({point.x, point.y});
  line_.replace(shown);
  ScaleAxes();
}

void LineSeries::ScaleAxes() {
  if (points_.Count() == 0)
    return;
  const auto& points = points_.Points();
  const auto [lowest, highest] = std::minmax_element(
      points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  ApplyScale(axisX_, AutomaticScale(points.front().x, points.back().x, kMaxIntervalsX),
             decimalSeparator_, groupSeparator_);
  ApplyScale(axisY_, AutomaticScale(lowest->y, highest->y, kMaxIntervalsY), decimalSeparator_,
             groupSeparator_);
}

}  // namespace rootscan
