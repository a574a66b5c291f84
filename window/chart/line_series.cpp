#include "window/chart/line_series.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "window/chart/axis_scale.h"
#include "window/chart/tick_label.h"

namespace rootscan {

namespace {

// Enough ticks to read the curve, few enough that the labels never touch at the chart's
// size: the x axis is long and its labels short, the y axis is short.
constexpr int kMaxIntervalsX = 15;
constexpr int kMaxIntervalsY = 8;
constexpr double kColumnsBeforeLayout = 4000;

// A view narrower than this share of its coordinates' size is handed to Qt shifted, since
// Qt takes a range change below a 1e-12 share of the values for no change at all.
constexpr double kShiftBelowShare = 1e-6;
// The narrowest view: some hundred steps of a double at its coordinates, so neighbouring
// ticks and pixel columns still fall on different values.
constexpr double kNarrowestShare = 1e-13;

void ApplyScale(QCategoryAxis& axis, const AxisScale& scale, double origin, QChar decimalSeparator,
                const QString& groupSeparator) {
  for (const QString& label : axis.categoriesLabels())
    axis.remove(label);
  axis.setRange(scale.minimum - origin, scale.maximum - origin);
  axis.setStartValue(scale.minimum - origin);
  const double increment =
      scale.ticks.size() > 1 ? scale.ticks[1] - scale.ticks[0] : scale.maximum - scale.minimum;
  // The category axis needs distinct labels; a tick whose label repeats the previous one
  // is left out.
  QString previous;
  for (const double tick : scale.ticks) {
    const QString label = AxisTickLabel(tick, increment, decimalSeparator, groupSeparator);
    if (label == previous)
      continue;
    axis.append(label, tick - origin);
    previous = label;
  }
}

double OriginFor(double low, double high) {
  const double size = std::max(std::abs(low), std::abs(high));
  return high - low < kShiftBelowShare * size ? low + (high - low) / 2 : 0.0;
}

// Widens [low, high] about its centre to at least the narrowest view.
void Widen(double& low, double& high) {
  const double centre = low + (high - low) / 2;
  const double least = std::max(kNarrowestShare * std::abs(centre), 1e-300);
  if (!(high - low >= least)) {
    low = centre - least / 2;
    high = centre + least / 2;
  }
}

}  // namespace

LineSeries::LineSeries(QLineSeries& line, QCategoryAxis& axisX, QCategoryAxis& axisY,
                       QObject* parent)
    : QObject(parent), line_(line), axisX_(axisX), axisY_(axisY) {
  view_ = {axisX_.min(), axisX_.max(), axisY_.min(), axisY_.max()};
  if (QChart* chart = line_.chart())
    connect(chart, &QChart::plotAreaChanged, this, &LineSeries::ScheduleReduce);
}

void LineSeries::AddXY(double x, double y, std::string label, std::uint32_t colour) {
  LineAt(current_).points.Add(x, y, std::move(label), colour);
  ScheduleRedraw();
}

const OrderedPoints& LineSeries::Points() {
  OrderedPoints& points = LineAt(current_).points;
  points.Commit();
  return points;
}

std::size_t LineSeries::Count() const {
  std::size_t count = points_.Count();
  for (const auto& line : lines_)
    count += line->points.Count();
  return count;
}

std::size_t LineSeries::Committed() const {
  std::size_t count = points_.Committed();
  for (const auto& line : lines_)
    count += line->points.Committed();
  return count;
}

int LineSeries::AddLine(const QString& name, const QColor& colour) {
  auto* qt = new QLineSeries;
  qt->setName(name);
  qt->setPen(QPen(colour, 1));
  qt->setColor(colour);
  qt->setPointsVisible(false);
  qt->setPointLabelsVisible(false);
  if (QChart* chart = line_.chart()) {
    chart->addSeries(qt);
    qt->attachAxis(&axisX_);
    qt->attachAxis(&axisY_);
  }
  lines_.push_back(std::make_unique<AddedLine>(*qt));
  return LineCount() - 1;
}

void LineSeries::SetCurrentLine(int line) {
  if (line >= 0 && line < LineCount())
    current_ = line;
}

QLineSeries& LineSeries::QtLine(int line) const {
  return line <= 0 || line >= LineCount() ? line_ : lines_[static_cast<std::size_t>(line - 1)]->qt;
}

LineSeries::Line LineSeries::LineAt(int line) {
  if (line <= 0 || line >= LineCount())
    return {points_, pyramid_, line_};
  AddedLine& added = *lines_[static_cast<std::size_t>(line - 1)];
  return {added.points, added.pyramid, added.qt};
}

std::vector<LineSeries::Line> LineSeries::Lines() {
  std::vector<Line> all;
  for (int line = 0; line < LineCount(); ++line)
    all.push_back(LineAt(line));
  return all;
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

void LineSeries::ScheduleReduce() {
  if (reducePending_)
    return;
  reducePending_ = true;
  QMetaObject::invokeMethod(this, &LineSeries::ShowReduced, Qt::QueuedConnection);
}

void LineSeries::SetLabelSeparators(QChar decimalSeparator, const QString& groupSeparator) {
  decimalSeparator_ = decimalSeparator;
  groupSeparator_ = LabelGroupSeparator(decimalSeparator, groupSeparator);
  ApplyView();
}

void LineSeries::Redraw() {
  redrawPending_ = false;
  if (held_)
    return;
  for (const Line& line : Lines()) {
    const std::size_t before = line.points.Committed();
    line.points.Commit();
    if (line.points.Committed() != before)
      line.pyramid.Rebuild(line.points.Ys(), line.points.FirstChangedByLastCommit());
  }
  reducePending_ = true;  // the view is set anew: one reduction below serves
  ApplyView();
  ShowReduced();
}

void LineSeries::ShowView(ViewBox box) {
  if (!(box.xMax > box.xMin) || !(box.yMax > box.yMin))
    return;
  Widen(box.xMin, box.xMax);
  Widen(box.yMin, box.yMax);
  if (!std::isfinite(box.xMin) || !std::isfinite(box.xMax) || !std::isfinite(box.yMin) ||
      !std::isfinite(box.yMax))
    return;
  automatic_ = false;
  view_ = box;
  reducePending_ = true;
  ApplyView();
  ShowReduced();
}

void LineSeries::RestoreAutomaticRanges() {
  automatic_ = true;
  reducePending_ = true;
  ApplyView();
  ShowReduced();
}

void LineSeries::ApplyView() {
  if (Committed() == 0)
    return;
  AxisScale scaleX, scaleY;
  if (automatic_) {
    // The ranges span every line that has points.
    ViewBox span{0, 0, 0, 0};
    bool first = true;
    for (const Line& line : Lines()) {
      const std::span<const double> xs = line.points.Xs();
      if (xs.empty())
        continue;
      const ViewBox own{xs.front(), xs.back(), line.points.LowestY(), line.points.HighestY()};
      span = first ? own
                   : ViewBox{std::min(span.xMin, own.xMin), std::max(span.xMax, own.xMax),
                             std::min(span.yMin, own.yMin), std::max(span.yMax, own.yMax)};
      first = false;
    }
    scaleX = AutomaticScale(span.xMin, span.xMax, kMaxIntervalsX);
    scaleY = AutomaticScale(span.yMin, span.yMax, kMaxIntervalsY);
    view_ = {scaleX.minimum, scaleX.maximum, scaleY.minimum, scaleY.maximum};
  } else {
    scaleX = AutomaticScale(view_.xMin, view_.xMax, kMaxIntervalsX);
    scaleY = AutomaticScale(view_.yMin, view_.yMax, kMaxIntervalsY);
  }
  origin_ = automatic_
                ? QPointF()
                : QPointF(OriginFor(view_.xMin, view_.xMax), OriginFor(view_.yMin, view_.yMax));
  ApplyScale(axisX_, scaleX, origin_.x(), decimalSeparator_, groupSeparator_);
  ApplyScale(axisY_, scaleY, origin_.y(), decimalSeparator_, groupSeparator_);
  PlaceOverlays();
  emit viewChanged();
}

QPointF LineSeries::ToChartValue(QPointF point) const {
  return point - origin_;
}

QPointF LineSeries::FromChartValue(QPointF value) const {
  return value + origin_;
}

void LineSeries::ShowReduced() {
  reducePending_ = false;
  if (held_)
    return;
  // Columns follow the plotting area's pixels, which may start within a pixel; two per
  // pixel, since a one-pixel pen near a column's edge also touches its neighbour.
  const QChart* chart = line_.chart();
  const QRectF area = chart != nullptr ? chart->plotArea() : QRectF();
  // Before the chart is first laid out its plotting area is empty: a generous width stands
  // in, rather than every point, until the area's change asks again.
  const double columns = area.width() > 0 ? area.width() * 2 : kColumnsBeforeLayout;
  for (const Line& line : Lines()) {
    const std::vector<PlotPoint> reduced =
        ReducedPolyline(line.points.Xs(), line.points.Ys(), view_, columns,
                        (area.left() - std::floor(area.left())) * 2, &line.pyramid);
    QList<QPointF> shown;
    shown.reserve(static_cast<qsizetype>(reduced.size()));
    for (const PlotPoint& point : reduced)
      shown.append(ToChartValue({point.x, point.y}));
    // A new size or range often leaves the few points unchanged: then nothing is redrawn.
    if (shown != line.qt.points())
      line.qt.replace(shown);
  }
}

void LineSeries::Clear() {
  points_ = OrderedPoints();
  pyramid_.Clear();
  line_.clear();
  for (const auto& line : lines_) {
    if (QChart* chart = line->qt.chart())
      chart->removeSeries(&line->qt);
    delete &line->qt;
  }
  lines_.clear();
  current_ = 0;
  for (auto& [series, points] : overlays_) {
    points.clear();
    series->clear();
  }
  automatic_ = true;
  origin_ = QPointF();
  for (QCategoryAxis* axis : {&axisX_, &axisY_}) {
    for (const QString& label : axis->categoriesLabels())
      axis->remove(label);
  }
  emit cleared();
  emit viewChanged();
}

void LineSeries::AddOverlay(QXYSeries* series) {
  QChart* chart = line_.chart();
  if (chart == nullptr)
    return;
  chart->addSeries(series);
  series->attachAxis(&axisX_);
  series->attachAxis(&axisY_);
  for (QLegendMarker* marker : chart->legend()->markers(series))
    marker->setVisible(false);
  overlays_[series] = {};
  connect(series, &QObject::destroyed, this,
          [this, series] { overlays_.erase(static_cast<QXYSeries*>(series)); });
}

void LineSeries::SetOverlayPoints(QXYSeries* series, QList<QPointF> points) {
  const auto found = overlays_.find(series);
  if (found == overlays_.end())
    return;
  found->second = std::move(points);
  QList<QPointF> shown;
  shown.reserve(found->second.size());
  for (const QPointF& point : found->second)
    shown.append(ToChartValue(point));
  series->replace(shown);
}

void LineSeries::PlaceOverlays() {
  for (auto& [series, points] : overlays_) {
    QList<QPointF> shown;
    shown.reserve(points.size());
    for (const QPointF& point : points)
      shown.append(ToChartValue(point));
    series->replace(shown);
  }
}

}  // namespace rootscan
