/*
 * Turns a method's steps into line segments and hands them to the chart line as overlays. Show
 * stores the report and the step, and Draw rebuilds all segments from them, at once and again
 * whenever the view changes. The series are pooled: they are added to the chart when first needed,
 * then refilled or emptied, never removed.
 */
#include "window/explain/method_picture.h"

#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>

#include "window/chart/line_series.h"

namespace rootscan {

namespace {

const QColor kEarlier(0, 130, 130);
const QColor kCurrent(255, 120, 0);

// More steps than a picture can show apart: only the latest are drawn.
constexpr int kStepsDrawn = 40;

QPointF At(Extended x, Extended y) {
  return QPointF(static_cast<double>(x), static_cast<double>(y));
}

}  // namespace

const QColor& MethodPicture::CurrentColour() {
  return kCurrent;
}

MethodPicture::MethodPicture(LineSeries& line, QObject* parent) : QObject(parent), line_(line) {
  // A cleared line drops the report too, so later view changes have nothing to draw.
  connect(&line_, &LineSeries::cleared, this, [this] { Show(nullptr, 0); });
  connect(&line_, &LineSeries::viewChanged, this, [this] {
    if (shown_)
      Draw();
  });
}

// Draw asks for indices in rising order, so the pool grows by one series at a time.
QLineSeries* MethodPicture::Series(std::size_t index, bool current) {
  std::vector<QLineSeries*>& pool = current ? currentPool_ : pool_;
  while (pool.size() <= index) {
    auto* series = new QLineSeries;
    series->setPen(current ? QPen(kCurrent, 3) : QPen(kEarlier, 1.5));
    line_.AddOverlay(series);
    pool.push_back(series);
  }
  return pool[index];
}

// A step with lines gives one segment from the graph to the axis for each; one with only a bracket
// gives a level segment. The rise from the axis to f at the new point is left out where f has no
// value.
std::vector<MethodPicture::Segment> MethodPicture::SegmentsOf(const MethodStep& step,
                                                              double intervalLevel) const {
  std::vector<Segment> segments;
  for (const StepLine& l : step.lines)
    segments.push_back({At(l.from.x, l.from.fx), At(l.toAxis, 0)});
  if (step.lines.empty() && step.bracket) {  // bisection: the interval it halved
    segments.push_back({At(step.bracket->low, 0) + QPointF(0, intervalLevel),
                        At(step.bracket->high, 0) + QPointF(0, intervalLevel)});
  }
  if (step.fx)
    segments.push_back({At(step.x, 0), At(step.x, *step.fx)});
  return segments;
}

// Takes a copy, since redrawing for a later view needs the report after the caller's may be gone.
void MethodPicture::Show(const MethodReport* report, int step) {
  shown_.reset();
  if (report != nullptr)
    shown_ = *report;
  step_ = step;
  Draw();
}

void MethodPicture::Draw() {
  earlier_.clear();
  current_.clear();
  QList<QPointF> mark;
  if (shown_) {
    const auto& steps = shown_->run.steps;
    // A step past the end counts as the last. Step 60 draws 21..60, step 3 draws 1..3, and step 0
    // leaves the loop below empty.
    const int last = std::min(step_, static_cast<int>(steps.size()));
    const int first = std::max(1, last - kStepsDrawn + 1);
    // The intervals hang below the axis, a rung apart, within the view: from the axis when
    // it is in the upper two thirds of the view, else from the nearest of those places.
    const ViewBox view = line_.View();
    const double span = view.yMax - view.yMin;
    // For a view of -10..20 this gives 0, the axis; for 10..40 it gives 20, and for -40..-10 it
    // gives -10.
    const double top = std::clamp(0.0, view.yMin + span / 3, view.yMax);
    // The second term keeps the lowest interval one rung above the bottom. With -10..20 in view, 3
    // steps hang 1.25 apart, while 40 steps get 10 / 41, about 0.24. At step 0 the divisor is
    // still 1.
    const double rung = std::min(span / 24, (top - view.yMin) / (last - first + 2));
    for (int n = first; n <= last; ++n) {
      const auto segments =
          SegmentsOf(steps[static_cast<std::size_t>(n - 1)], top - rung * (n - first + 1));
      (n == last ? current_ : earlier_)
          .insert((n == last ? current_ : earlier_).end(), segments.begin(), segments.end());
    }
    // The new point is marked on the axis when f has no value there; at step 0 the starting point
    // is marked instead.
    if (last >= 1) {
      const MethodStep& s = steps[static_cast<std::size_t>(last - 1)];
      mark << At(s.x, s.fx.value_or(0));
    } else if (shown_->run.start) {
      mark << At(shown_->run.start->x, shown_->run.start->fx);
    }
  }
  if (point_ == nullptr) {
    point_ = new QScatterSeries;
    point_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    point_->setMarkerSize(9);
    point_->setColor(kCurrent);
    point_->setBorderColor(kCurrent.darker(150));
    line_.AddOverlay(point_);
  }
  const auto draw = [this](const std::vector<Segment>& segments, bool current) {
    std::vector<QLineSeries*>& pool = current ? currentPool_ : pool_;
    // Runs to the larger of the two counts: after 5 segments, a picture of 2 must empty series 2
    // to 4, or they would still show the old steps.
    for (std::size_t i = 0; i < std::max(segments.size(), pool.size()); ++i) {
      QLineSeries* series = Series(i, current);
      line_.SetOverlayPoints(series, i < segments.size()
                                         ? QList<QPointF>{segments[i].from, segments[i].to}
                                         : QList<QPointF>{});
    }
  };
  draw(earlier_, false);
  draw(current_, true);
  line_.SetOverlayPoints(point_, mark);
}

}  // namespace rootscan
