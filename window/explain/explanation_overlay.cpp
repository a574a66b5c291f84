#include "window/explain/explanation_overlay.h"

#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>
#include <cmath>
#include <limits>

#include "window/chart/line_series.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

constexpr Verdict kVerdicts[] = {Verdict::kPole,      Verdict::kFault, Verdict::kNotConverged,
                                 Verdict::kOutside,   Verdict::kRoot,  Verdict::kOtherRoot,
                                 Verdict::kUndecided, Verdict::kNoRoot};

std::size_t Slot(Verdict verdict) {
  return static_cast<std::size_t>(verdict);
}

const QColor kFoundRootMark(60, 60, 60);
const QColor kMissedRootMark(200, 0, 200);
const QColor kSecant(0, 90, 200);

QString Number(Extended x, char separator) {
  return QString::fromStdString(NumberToFixedText(x, 7, 7, separator));
}

QString Short(Extended x, char separator) {
  QString text = QString::asprintf("%.2Le", x);
  return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

QScatterSeries* MakeScatter(const QColor& colour, QScatterSeries::MarkerShape shape, qreal size) {
  auto* series = new QScatterSeries;
  series->setMarkerShape(shape);
  series->setMarkerSize(size);
  series->setColor(colour);
  series->setBorderColor(colour.darker(150));
  return series;
}

}  // namespace

ExplanationOverlay::ExplanationOverlay(LineSeries& line, QObject* parent)
    : QObject(parent), line_(line) {}

void ExplanationOverlay::CreateSeries() {
  secants_ = new QLineSeries;
  secants_->setPen(QPen(kSecant, 1, Qt::DashLine));
  line_.AddOverlay(secants_);
  foundRoots_ = MakeScatter(kFoundRootMark, QScatterSeries::MarkerShapeRectangle, 7);
  missedRoots_ = MakeScatter(kMissedRootMark, QScatterSeries::MarkerShapeRectangle, 7);
  line_.AddOverlay(foundRoots_);
  line_.AddOverlay(missedRoots_);
  for (const Verdict verdict : kVerdicts) {
    QScatterSeries* series =
        MakeScatter(VerdictColour(verdict), QScatterSeries::MarkerShapeCircle, 10);
    markers_[Slot(verdict)] = series;
    line_.AddOverlay(series);
    connect(series, &QScatterSeries::hovered, this, [this](const QPointF& point, bool entered) {
      if (entered)
        QToolTip::showText(QCursor::pos(), TooltipAt(line_.FromChartValue(point)));
      else
        QToolTip::hideText();
    });
  }
  // The marks sit on the x axis, wherever zoom and pan put it.
  connect(&line_, &LineSeries::viewChanged, this, &ExplanationOverlay::PlaceRootMarks);
  // Clearing the chart takes the explanation's drawing with the points.
  connect(&line_, &LineSeries::cleared, this, [this] { explanation_ = {}; });
}

void ExplanationOverlay::Show(const SolveExplanation& explanation, char separator) {
  if (secants_ == nullptr)
    CreateSeries();
  explanation_ = explanation;
  separator_ = separator;
  std::array<QList<QPointF>, kVerdictCount> points;
  for (std::size_t n = 0; n < explanation.records.size(); ++n) {
    const RefinementRecord& record = explanation.records[n];
    if (!record.value || !record.residual)
      continue;  // a fault before the value was known: nothing to mark
    points[Slot(explanation.verdicts.records[n].verdict)].append(
        QPointF(static_cast<double>(*record.value), static_cast<double>(*record.residual)));
  }
  for (const Verdict verdict : kVerdicts)
    line_.SetOverlayPoints(markers_[Slot(verdict)], points[Slot(verdict)]);
  PlaceRootMarks();
  ShowSecants(std::nullopt);
}

void ExplanationOverlay::PlaceRootMarks() {
  if (foundRoots_ == nullptr)
    return;
  const qreal axisLevel = line_.View().yMin;
  QList<QPointF> found, missed;
  const auto& roots = explanation_.certification.roots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    bool isMissed = false;
    for (const MissedRoot& m : explanation_.verdicts.missed)
      isMissed |= m.root == i;
    const double x = static_cast<double>(roots[i].low + (roots[i].high - roots[i].low) / 2);
    (isMissed ? missed : found).append(QPointF(x, axisLevel));
  }
  line_.SetOverlayPoints(foundRoots_, found);
  line_.SetOverlayPoints(missedRoots_, missed);
}

void ExplanationOverlay::ShowSecants(std::optional<std::size_t> record) {
  if (secants_ == nullptr)
    return;
  QList<QPointF> path;
  if (record && *record < explanation_.records.size()) {
    const auto& trace = explanation_.records[*record].trace;
    const auto at = [&](std::size_t i) {
      return QPointF(static_cast<double>(trace[i].x), static_cast<double>(trace[i].fx));
    };
    const auto onAxis = [&](std::size_t i) { return QPointF(static_cast<double>(trace[i].x), 0); };
    // Secant n runs through points n-1 and n to the axis at point n+1; a line up to f
    // there follows. The path goes back along the next secant to its older point and
    // forth again, which retraces the same line.
    if (trace.size() >= 2)
      path << at(0) << at(1);
    for (std::size_t n = 1; n + 1 < trace.size(); ++n) {
      if (n > 1)
        path << at(n - 1) << at(n);
      path << onAxis(n + 1) << at(n + 1);
    }
  }
  line_.SetOverlayPoints(secants_, path);
}

QScatterSeries* ExplanationOverlay::Markers(Verdict verdict) const {
  return markers_[Slot(verdict)];
}

QScatterSeries* ExplanationOverlay::RootMarks(bool missed) const {
  return missed ? missedRoots_ : foundRoots_;
}

QString ExplanationOverlay::TooltipAt(const QPointF& point) const {
  std::optional<std::size_t> nearest;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t n = 0; n < explanation_.records.size(); ++n) {
    const RefinementRecord& r = explanation_.records[n];
    if (!r.value || !r.residual)
      continue;
    const double distance = std::hypot(static_cast<double>(*r.value) - point.x(),
                                       static_cast<double>(*r.residual) - point.y());
    if (distance < best) {
      best = distance;
      nearest = n;
    }
  }
  if (!nearest)
    return {};
  const RefinementRecord& r = explanation_.records[*nearest];
  return QStringLiteral("%1-й корень: %2\nзначение %3\nитераций: %4\nf(значение) = %5")
      .arg(r.index)
      .arg(VerdictWords(explanation_.verdicts.records[*nearest].verdict))
      .arg(Number(*r.value, separator_))
      .arg(r.iterations)
      .arg(Short(*r.residual, separator_));
}

}  // namespace rootscan
