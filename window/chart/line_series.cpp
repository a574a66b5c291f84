#include "window/chart/line_series.h"

#include <QCategoryAxis>
#include <QChart>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "window/chart/axis_scale.h"
#include "window/chart/axis_ticks.h"
#include "window/chart/tick_label.h"

namespace rootscan {

namespace {

// Enough ticks to read the curve, few enough that the labels never touch at the chart's
// size: the x axis is long and its labels short, the y axis is short.
constexpr int kMaxIntervalsX = 15;
constexpr int kMaxIntervalsY = 8;
constexpr double kColumnsBeforeLayout = 4000;

// A merge runs in slices of about this long, a few pieces of this many points each, so that
// the event loop comes round well within a frame or two.
constexpr qint64 kSliceNanoseconds = 10'000'000;
constexpr std::size_t kPiecePoints = std::size_t{1} << 18;

// A view narrower than this share of its coordinates' size is handed to Qt shifted, since
// Qt takes a range change below a 1e-12 share of the values for no change at all.
constexpr double kShiftBelowShare = 1e-6;
// The narrowest view: some hundred steps of a double at its coordinates, so neighbouring
// ticks and pixel columns still fall on different values.
constexpr double kNarrowestShare = 1e-13;
constexpr double kMagnifyBelow = 1e-3;

// Pixels between neighbouring labels, and the room kept for the other axis' labels while
// the plot's size is not known yet.
constexpr double kLabelGap = 10;
constexpr double kOffsetGap = 2;

// The automatic y range leaves out the points closer to a pole than this share of the x
// range: a few pixel columns, where the line runs up the asymptote anyway.
constexpr double kPoleNeighbourhood = 0.01;

ViewBox Union(const ViewBox& a, const ViewBox& b) {
  return {std::min(a.xMin, b.xMin), std::max(a.xMax, b.xMax), std::min(a.yMin, b.yMin),
          std::max(a.yMax, b.yMax)};
}

void ShowTicks(QCategoryAxis& axis, const AxisTicks& ticks, double origin, double scale) {
  for (const QString& label : axis.categoriesLabels())
    axis.remove(label);
  axis.setStartValue((ticks.minimum - origin) * scale);
  for (std::size_t i = 0; i < ticks.ticks.size(); ++i)
    axis.append(ticks.labels[static_cast<qsizetype>(i)], (ticks.ticks[i] - origin) * scale);
}

// Leaves out the end ticks whose label, centred on the tick, would reach past the chart's
// edge [0, length]; `at` gives a tick's place in the chart's pixels.
void DropLabelsPastTheEdge(AxisTicks& ticks, const std::function<double(double)>& at,
                           const std::function<double(const QString&)>& extent, double length) {
  for (std::size_t i = ticks.ticks.size(); i-- > 0;) {
    const double half = extent(ticks.labels[static_cast<qsizetype>(i)]) / 2;
    const double place = at(ticks.ticks[i]);
    if (place - half < 0 || place + half > length) {
      ticks.ticks.erase(ticks.ticks.begin() + static_cast<std::ptrdiff_t>(i));
      ticks.labels.removeAt(static_cast<qsizetype>(i));
    }
  }
}

// Qt also takes a span below a millionth of a millionth for none at all: a narrow view is
// handed to it magnified by a power of two, which scales without rounding.
double ScaleFor(double low, double high) {
  const double span = high - low;
  return span < kMagnifyBelow && span > 0 ? std::exp2(-std::floor(std::log2(span))) : 1.0;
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

// The lowest and highest y of the points farther than `reach` from every pole (ascending);
// false when no point is that far.
bool RangeAwayFromPoles(const OrderedPoints& points, const std::vector<double>& poles, double reach,
                        double& low, double& high) {
  const std::span<const double> xs = points.Xs();
  const std::span<const double> ys = points.Ys();
  bool any = false;
  std::size_t begin = 0;
  const auto take = [&](std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      low = any ? std::min(low, ys[i]) : ys[i];
      high = any ? std::max(high, ys[i]) : ys[i];
      any = true;
    }
  };
  for (const double pole : poles) {
    const auto near = std::lower_bound(xs.begin(), xs.end(), pole - reach);
    const auto far = std::upper_bound(xs.begin(), xs.end(), pole + reach);
    const std::size_t nearIndex = static_cast<std::size_t>(near - xs.begin());
    if (nearIndex > begin)
      take(nearIndex);
    begin = std::max(begin, static_cast<std::size_t>(far - xs.begin()));
  }
  take(xs.size());
  return any;
}

}  // namespace

LineSeries::LineSeries(QLineSeries& line, QCategoryAxis& axisX, QCategoryAxis& axisY,
                       QObject* parent)
    : QObject(parent), line_(line), axisX_(axisX), axisY_(axisY) {
  view_ = {axisX_.min(), axisX_.max(), axisY_.min(), axisY_.max()};
  emptyX_ = {axisX_.min(), axisX_.max()};
  emptyY_ = {axisY_.min(), axisY_.max()};
  // Without points Qt would draw the axes as a stray dot in the corner.
  axisX_.setVisible(false);
  axisY_.setVisible(false);
  if (QChart* chart = line_.chart()) {
    connect(chart, &QChart::plotAreaChanged, this, &LineSeries::ScheduleReduce);
    // How many ticks fit depends on the plot's size.
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
      if (area.size() != labelledFor_)
        ApplyLabels();
      else
        PlaceOffsets();
    });
    for (QGraphicsSimpleTextItem*& offset : offsets_) {
      offset = new QGraphicsSimpleTextItem(chart);
      offset->setFont(axisX_.labelsFont());
      offset->hide();
    }
  }
}

void LineSeries::AddXY(double x, double y, std::string label, std::uint32_t colour) {
  LineAt(current_).points.Add(x, y, std::move(label), colour);
  added_.xMin = std::min(added_.xMin, x);
  added_.xMax = std::max(added_.xMax, x);
  added_.yMin = std::min(added_.yMin, y);
  added_.yMax = std::max(added_.yMax, y);
  ScheduleRedraw();
}

const OrderedPoints& LineSeries::Points() {
  const Line line = LineAt(current_);
  if (line.points.Merging() || line.points.Staged() > 0) {
    MergeLine(line, std::numeric_limits<std::size_t>::max());
    if (line.points.Staged() > 0) {
      merging_ = Union(merging_, added_);
      added_ = kNothingAdded;
      line.points.StartMerge();
      MergeLine(line, std::numeric_limits<std::size_t>::max());
    }
    merged_ = true;
    ScheduleRedraw();
  }
  return line.points;
}

bool LineSeries::MergeLine(const Line& line, std::size_t points) {
  if (!line.points.Merging())
    return true;
  const std::size_t before = line.points.MergedYs().size();
  const bool ended = line.points.MergeSome(points);
  line.next.Rebuild(ended ? line.points.Ys() : line.points.MergedYs(), before);
  if (ended) {
    std::swap(line.pyramid, line.next);
    line.next.Clear();
  }
  return ended;
}

bool LineSeries::Merging() const {
  if (points_.Merging())
    return true;
  return std::any_of(lines_.begin(), lines_.end(),
                     [](const auto& line) { return line->points.Merging(); });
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
  ShowLegendEntries();
  return LineCount() - 1;
}

bool LineSeries::HasLegendEntry(int line) const {
  return line <= 0 || line >= LineCount() ||
         lines_[static_cast<std::size_t>(line - 1)]->points.Committed() > 0;
}

bool LineSeries::HasPoints(int line) const {
  if (line < 0 || line >= LineCount())
    return false;
  return (line == 0 ? points_ : lines_[static_cast<std::size_t>(line - 1)]->points).Committed() > 0;
}

void LineSeries::ShowLegendEntries() {
  const QChart* chart = line_.chart();
  if (chart == nullptr)
    return;
  bool changed = false;
  for (int line = 1; line < LineCount(); ++line) {
    for (QLegendMarker* marker : chart->legend()->markers(&QtLine(line))) {
      const bool shown = HasLegendEntry(line);
      changed |= marker->isVisible() != shown;
      marker->setVisible(shown);
    }
  }
  if (changed)
    emit legendChanged();
}

void LineSeries::SetCurrentLine(int line) {
  if (line >= 0 && line < LineCount())
    current_ = line;
}

QLineSeries& LineSeries::QtLine(int line) const {
  return line <= 0 || line >= LineCount() ? line_ : lines_[static_cast<std::size_t>(line - 1)]->qt;
}

std::vector<QLineSeries*> LineSeries::QtPieces(int line) const {
  std::vector<QLineSeries*> pieces{&QtLine(line)};
  const std::vector<QLineSeries*>& beyond =
      line <= 0 || line >= LineCount() ? lineBeyondPoles_
                                       : lines_[static_cast<std::size_t>(line - 1)]->beyondPoles;
  pieces.insert(pieces.end(), beyond.begin(), beyond.end());
  return pieces;
}

LineSeries::Line LineSeries::LineAt(int line) {
  if (line <= 0 || line >= LineCount())
    return {points_, pyramid_, nextPyramid_, line_, lineBeyondPoles_};
  AddedLine& added = *lines_[static_cast<std::size_t>(line - 1)];
  return {added.points, added.pyramid, added.next, added.qt, added.beyondPoles};
}

std::vector<LineSeries::Line> LineSeries::Lines() {
  std::vector<Line> all;
  for (int line = 0; line < LineCount(); ++line)
    all.push_back(LineAt(line));
  return all;
}

void LineSeries::AddPoles(const std::vector<double>& xs) {
  std::vector<double>& poles = poles_[current_];
  const std::size_t before = poles.size();
  poles.insert(poles.end(), xs.begin(), xs.end());
  std::sort(poles.begin(), poles.end());
  poles.erase(std::unique(poles.begin(), poles.end()), poles.end());
  if (poles.size() != before) {
    // The automatic y range may shrink, even without new points.
    if (automatic_)
      ApplyView();
  }
}

std::vector<double> LineSeries::Poles() const {
  std::vector<double> all;
  for (const auto& [line, poles] : poles_)
    all.insert(all.end(), poles.begin(), poles.end());
  std::sort(all.begin(), all.end());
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
  // A short merge ends within this slice and is shown at once; a long one is shown when
  // its last slice ends.
  MergeForASlice();
  if (!Merging())
    ShowMerged();
}

void LineSeries::MergeSlice() {
  slicePending_ = false;
  if (MergeForASlice() && !held_)
    ShowMerged();
}

bool LineSeries::MergeForASlice() {
  bool started = false;
  for (const Line& line : Lines()) {
    if (!line.points.Merging() && line.points.Staged() > 0) {
      line.points.StartMerge();
      started = true;
    }
  }
  if (started) {
    merging_ = Union(merging_, added_);
    added_ = kNothingAdded;
  }
  QElapsedTimer clock;
  clock.start();
  for (bool all = false; !all && clock.nsecsElapsed() < kSliceNanoseconds;) {
    all = true;
    for (const Line& line : Lines()) {
      if (!line.points.Merging())
        continue;
      if (MergeLine(line, kPiecePoints))
        merged_ = true;
      else
        all = false;
    }
  }
  if (!Merging())
    return merged_;
  if (!slicePending_) {
    slicePending_ = true;
    QMetaObject::invokeMethod(this, &LineSeries::MergeSlice, Qt::QueuedConnection);
  }
  return false;
}

void LineSeries::ShowMerged() {
  if (merged_) {
    ShowLegendEntries();
    // New points wholly outside a zoomed view would leave the user looking at nothing.
    const bool apart = merging_.xMax < view_.xMin || merging_.xMin > view_.xMax ||
                       merging_.yMax < view_.yMin || merging_.yMin > view_.yMax;
    if (apart)
      automatic_ = true;
  }
  merged_ = false;
  merging_ = kNothingAdded;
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
    // Less the points beside the poles, unless nothing else is left.
    if (!poles_.empty()) {
      const double reach = kPoleNeighbourhood * (span.xMax - span.xMin);
      double low = 0, high = 0;
      bool any = false;
      for (int n = 0; n < LineCount(); ++n) {
        const Line line = LineAt(n);
        if (line.points.Committed() == 0)
          continue;
        double lineLow = line.points.LowestY(), lineHigh = line.points.HighestY();
        const auto poles = poles_.find(n);
        if (poles != poles_.end() &&
            !RangeAwayFromPoles(line.points, poles->second, reach, lineLow, lineHigh))
          continue;
        low = any ? std::min(low, lineLow) : lineLow;
        high = any ? std::max(high, lineHigh) : lineHigh;
        any = true;
      }
      if (any) {
        span.yMin = low;
        span.yMax = high;
      }
    }
    const AxisScale scaleX = AutomaticScale(span.xMin, span.xMax, kMaxIntervalsX);
    const AxisScale scaleY = AutomaticScale(span.yMin, span.yMax, kMaxIntervalsY);
    view_ = {scaleX.minimum, scaleX.maximum, scaleY.minimum, scaleY.maximum};
  }
  origin_ = automatic_
                ? QPointF()
                : QPointF(OriginFor(view_.xMin, view_.xMax), OriginFor(view_.yMin, view_.yMax));
  scale_ = automatic_ ? QPointF(1, 1)
                      : QPointF(ScaleFor(view_.xMin, view_.xMax), ScaleFor(view_.yMin, view_.yMax));
  const QPointF low = ToChartValue({view_.xMin, view_.yMin});
  const QPointF high = ToChartValue({view_.xMax, view_.yMax});
  axisX_.setRange(low.x(), high.x());
  axisY_.setRange(low.y(), high.y());
  axisX_.setVisible(true);
  axisY_.setVisible(true);
  ApplyLabels();
  PlaceOverlays();
  emit viewChanged();
}

void LineSeries::ApplyLabels() {
  if (Committed() == 0)
    return;
  const QChart* chart = line_.chart();
  const QRectF area = chart != nullptr ? chart->plotArea() : QRectF();
  const QSizeF whole = chart != nullptr ? chart->size() : QSizeF();
  labelledFor_ = area.size();
  const QFontMetricsF metrics(axisX_.labelsFont());
  const auto width = [&metrics](const QString& label) { return metrics.horizontalAdvance(label); };
  const auto height = [&metrics](const QString&) { return metrics.height(); };
  const bool laidOut = area.width() > 0 && area.height() > 0;

  AxisTicks x = FittedTicks(view_.xMin, view_.xMax,
                            {kMaxIntervalsX, laidOut ? area.width() : 0, width, kLabelGap},
                            decimalSeparator_, groupSeparator_);
  AxisTicks y = FittedTicks(view_.yMin, view_.yMax,
                            {kMaxIntervalsY, laidOut ? area.height() : 0, height, kLabelGap / 2},
                            decimalSeparator_, groupSeparator_);
  if (laidOut) {
    const double xSpan = view_.xMax - view_.xMin, ySpan = view_.yMax - view_.yMin;
    DropLabelsPastTheEdge(
        x, [&](double t) { return area.left() + (t - view_.xMin) / xSpan * area.width(); }, width,
        whole.width());
    DropLabelsPastTheEdge(
        y, [&](double t) { return area.bottom() - (t - view_.yMin) / ySpan * area.height(); },
        height, whole.height());
  }
  ShowTicks(axisX_, x, origin_.x(), scale_.x());
  ShowTicks(axisY_, y, origin_.y(), scale_.y());
  offsets_[0]->setText(x.offset);
  offsets_[1]->setText(y.offset);
  PlaceOffsets();
}

// The x offset at the right end under the x labels, the y offset over the top of the
// y labels: where the eye goes after the last label.
void LineSeries::PlaceOffsets() {
  const QChart* chart = line_.chart();
  if (chart == nullptr || offsets_[0] == nullptr)
    return;
  const QRectF area = chart->plotArea();
  const QFontMetricsF metrics(axisX_.labelsFont());
  QGraphicsSimpleTextItem* x = offsets_[0];
  QGraphicsSimpleTextItem* y = offsets_[1];
  x->setPos(std::min(area.right(), chart->size().width() - kOffsetGap) - x->boundingRect().width(),
            area.bottom() + metrics.height() + 2 * kOffsetGap);
  y->setPos(kOffsetGap, area.top() - metrics.height() - 2 * kOffsetGap);
  x->setVisible(!x->text().isEmpty() && area.width() > 0);
  y->setVisible(!y->text().isEmpty() && area.height() > 0);
}

QString LineSeries::AxisOffset(Qt::Orientation orientation) const {
  const QGraphicsSimpleTextItem* item = offsets_[orientation == Qt::Horizontal ? 0 : 1];
  return item != nullptr && item->isVisible() ? item->text() : QString();
}

QPointF LineSeries::ToChartValue(QPointF point) const {
  return {(point.x() - origin_.x()) * scale_.x(), (point.y() - origin_.y()) * scale_.y()};
}

QPointF LineSeries::FromChartValue(QPointF value) const {
  return {value.x() / scale_.x() + origin_.x(), value.y() / scale_.y() + origin_.y()};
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
  const double offset = (area.left() - std::floor(area.left())) * 2;
  for (int n = 0; n < LineCount(); ++n) {
    const auto poles = poles_.find(n);
    ShowPieces(
        LineAt(n),
        poles != poles_.end() ? std::span<const double>(poles->second) : std::span<const double>(),
        columns, offset);
  }
}

void LineSeries::ShowPieces(const Line& line, std::span<const double> poles, double columns,
                            double offset) {
  const std::vector<std::vector<PlotPoint>> pieces = ReducedPieces(
      line.points.Xs(), line.points.Ys(), poles, view_, columns, offset, &line.pyramid);
  const std::size_t used = std::max(pieces.size(), line.beyondPoles.size() + 1);
  for (std::size_t n = 0; n < used; ++n) {
    QList<QPointF> shown;
    if (n < pieces.size()) {
      shown.reserve(static_cast<qsizetype>(pieces[n].size()));
      for (const PlotPoint& point : pieces[n])
        shown.append(ToChartValue({point.x, point.y}));
    }
    QLineSeries& series = PieceSeries(line, n);
    // A new size or range often leaves the few points unchanged: then nothing is redrawn.
    if (shown != series.points())
      series.replace(shown);
  }
}

QLineSeries& LineSeries::PieceSeries(const Line& line, std::size_t piece) {
  if (piece == 0)
    return line.qt;
  while (line.beyondPoles.size() < piece) {
    auto* series = new QLineSeries;
    series->setPen(line.qt.pen());
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    if (QChart* chart = line_.chart()) {
      chart->addSeries(series);
      series->attachAxis(&axisX_);
      series->attachAxis(&axisY_);
      for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
    }
    line.beyondPoles.push_back(series);
  }
  QLineSeries& series = *line.beyondPoles[piece - 1];
  if (series.pen() != line.qt.pen())
    series.setPen(line.qt.pen());
  return series;
}

void LineSeries::Clear() {
  points_ = OrderedPoints();
  added_ = kNothingAdded;
  merging_ = kNothingAdded;
  merged_ = false;
  pyramid_.Clear();
  nextPyramid_.Clear();
  line_.clear();
  const auto remove = [](QLineSeries* series) {
    if (QChart* chart = series->chart())
      chart->removeSeries(series);
    delete series;
  };
  for (QLineSeries* piece : lineBeyondPoles_)
    remove(piece);
  lineBeyondPoles_.clear();
  for (const auto& line : lines_) {
    for (QLineSeries* piece : line->beyondPoles)
      remove(piece);
    remove(&line->qt);
  }
  lines_.clear();
  poles_.clear();
  emit legendChanged();
  current_ = 0;
  for (auto& [series, points] : overlays_) {
    points.clear();
    series->clear();
  }
  automatic_ = true;
  origin_ = QPointF();
  scale_ = QPointF(1, 1);
  // The axes as the empty chart had them at the start, where Qt draws none of them.
  for (QCategoryAxis* axis : {&axisX_, &axisY_}) {
    for (const QString& label : axis->categoriesLabels())
      axis->remove(label);
    axis->setVisible(false);
  }

  axisX_.setRange(emptyX_.first, emptyX_.second);
  axisY_.setRange(emptyY_.first, emptyY_.second);
  axisX_.setStartValue(emptyX_.first);
  axisY_.setStartValue(emptyY_.first);
  view_ = {emptyX_.first, emptyX_.second, emptyY_.first, emptyY_.second};
  for (QGraphicsSimpleTextItem* offset : offsets_) {
    if (offset != nullptr)
      offset->setText(QString());
  }
  PlaceOffsets();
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
