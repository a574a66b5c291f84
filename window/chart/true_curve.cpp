/*
 * Draws a function as a thin line behind the chart's series, evaluating it afresh at evenly spaced
 * x across the current view. Both setters and both connected signals end in Resample, which either
 * hides the curve and empties its path or rebuilds it through SampledCurve from the series' view
 * and the chart's plot area. The path item is a child of the rectangle item, so the rectangle's
 * clipping, stacking and visibility govern both.
 */
#include "window/chart/true_curve.h"

#include <QChart>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <exception>

#include "equation/checked_arithmetic.h"
#include "window/chart/line_series.h"

namespace rootscan {

namespace {

// Three samples per column follow f's bends within a pixel, and cost little beside the
// drawing.
constexpr int kSamplesPerColumn = 3;

// Just above the axes and grid, beneath every series.
constexpr qreal kBeneathTheSeries = 3.5;

}  // namespace

QPainterPath SampledCurve(const TrueCurve::Function& function, double xMin, double xMax,
                          double yMin, double yMax, const QRectF& plot, int perColumn) {
  QPainterPath path;
  // A plot 400 pixels wide at three per column gives 1200 steps and 1201 evaluations, both ends
  // included.
  const int samples = static_cast<int>(std::ceil(plot.width())) * perColumn;
  if (samples < 2 || !(xMax > xMin) || !(yMax > yMin))
    return path;
  const double xSpan = xMax - xMin, ySpan = yMax - yMin;
  // Rows are held within one plot height of the plot, so a huge value near a pole still gives a
  // drawable coordinate out of sight.
  const double lowest = plot.top() - plot.height(), highest = plot.bottom() + plot.height();
  bool joined = false;
  for (int i = 0; i <= samples; ++i) {
    const double share = static_cast<double>(i) / samples;
    const double x = xMin + xSpan * share;
    double y;
    try {
      y = ToDouble(function(x));
    } catch (const std::exception&) {
      // The next good sample then starts with moveTo, so no chord spans the gap.
      joined = false;  // a gap
      continue;
    }
    // Rows grow downwards: yMin falls on the plot's bottom and yMax on its top.
    const double row = plot.bottom() - (y - yMin) / ySpan * plot.height();
    const QPointF at(plot.left() + share * plot.width(), std::clamp(row, lowest, highest));
    if (joined)
      path.lineTo(at);
    else
      path.moveTo(at);
    joined = true;
  }
  return path;
}

TrueCurve::TrueCurve(LineSeries& series, QChart& chart, QObject* parent)
    : QObject(parent),
      series_(series),
      chart_(chart),
      plot_(new QGraphicsRectItem(&chart)),
      path_(new QGraphicsPathItem(plot_)) {
  // The curve may run far above or below the plot: the plot's rectangle clips it.
  plot_->setPen(Qt::NoPen);
  plot_->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
  plot_->setZValue(kBeneathTheSeries);
  plot_->hide();
  path_->setPen(QPen(kTrueCurveColour, 1));
  connect(&series_, &LineSeries::viewChanged, this, &TrueCurve::Resample);
  connect(&chart_, &QChart::plotAreaChanged, this, &TrueCurve::Resample);
}

void TrueCurve::SetFunction(Function function) {
  function_ = std::move(function);
  Resample();
}

void TrueCurve::SetShown(bool shown) {
  shown_ = shown;
  Resample();
}

void TrueCurve::Resample() {
  const QRectF plot = chart_.plotArea();
  // The setters may come in either order, since nothing is drawn until both have taken effect.
  if (!shown_ || !function_ || series_.Count() == 0 || plot.isEmpty()) {
    plot_->hide();
    path_->setPath({});
    return;
  }
  const ViewBox view = series_.View();
  plot_->setRect(plot);
  path_->setPath(
      SampledCurve(function_, view.xMin, view.xMax, view.yMin, view.yMax, plot, kSamplesPerColumn));
  plot_->show();
}

}  // namespace rootscan
