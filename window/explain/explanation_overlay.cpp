#include "window/explain/explanation_overlay.h"

#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>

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

ExplanationOverlay::ExplanationOverlay(QChart& chart, QObject* parent)
    : QObject(parent), chart_(chart) {}

void ExplanationOverlay::Attach(QAbstractSeries* series) {
  chart_.addSeries(series);
  series->attachAxis(axisX_);
  series->attachAxis(axisY_);
  for (QLegendMarker* marker : chart_.legend()->markers(series))
    marker->setVisible(false);
}

void ExplanationOverlay::CreateSeries() {
  axisX_ = qobject_cast<QValueAxis*>(chart_.axes(Qt::Horizontal).value(0));
  axisY_ = qobject_cast<QValueAxis*>(chart_.axes(Qt::Vertical).value(0));
  // Attaching keeps the axes' range: the red line's scaling stays in charge.
  const qreal xMin = axisX_->min(), xMax = axisX_->max(), yMin = axisY_->min(),
              yMax = axisY_->max();

  secants_ = new QLineSeries;
  secants_->setPen(QPen(kSecant, 1, Qt::DashLine));
  Attach(secants_);
  foundRoots_ = MakeScatter(kFoundRootMark, QScatterSeries::MarkerShapeRectangle, 7);
  missedRoots_ = MakeScatter(kMissedRootMark, QScatterSeries::MarkerShapeRectangle, 7);
  Attach(foundRoots_);
  Attach(missedRoots_);
  for (const Verdict verdict : kVerdicts) {
    QScatterSeries* series =
        MakeScatter(VerdictColour(verdict), QScatterSeries::MarkerShapeCircle, 10);
    markers_[Slot(verdict)] = series;
    Attach(series);
    connect(series, &QScatterSeries::hovered, this, [this](const QPointF& point, bool entered) {
      if (entered)
        QToolTip::showText(QCursor::pos(), TooltipAt(point));
      else
        QToolTip::hideText();
    });
  }
  axisX_->setRange(xMin, xMax);
  axisY_->setRange(yMin, yMax);
  // The marks sit on the x axis, wherever the y range puts it.
  connect(axisY_, &QValueAxis::rangeChanged, this, &ExplanationOverlay::PlaceRootMarks);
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
    markers_[Slot(verdict)]->replace(points[Slot(verdict)]);
  PlaceRootMarks();
  ShowSecants(std::nullopt);
}

void ExplanationOverlay::PlaceRootMarks() {
  if (foundRoots_ == nullptr)
    return;
  const qreal axisLevel = axisY_->min();
  QList<QPointF> found, missed;
  const auto& roots = explanation_.certification.roots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    bool isMissed = false;
    for (const MissedRoot& m : explanation_.verdicts.missed)
      isMissed |= m.root == i;
    const double x = static_cast<double>(roots[i].low + (roots[i].high - roots[i].low) / 2);
    (isMissed ? missed : found).append(QPointF(x, axisLevel));
  }
  foundRoots_->replace(found);
  missedRoots_->replace(missed);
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
  secants_->replace(path);
}

QScatterSeries* ExplanationOverlay::Markers(Verdict verdict) const {
  return markers_[Slot(verdict)];
}

QScatterSeries* ExplanationOverlay::RootMarks(bool missed) const {
  return missed ? missedRoots_ : foundRoots_;
}

QString ExplanationOverlay::TooltipAt(const QPointF& point) const {
  for (std::size_t n = 0; n < explanation_.records.size(); ++n) {
    const RefinementRecord& r = explanation_.records[n];
    if (!r.value || !r.residual || static_cast<double>(*r.value) != point.x() ||
        static_cast<double>(*r.residual) != point.y())
      continue;
    return QStringLiteral("%1-й корень: %2\nзначение %3\nитераций: %4\nf(значение) = %5")
        .arg(r.index)
        .arg(VerdictWords(explanation_.verdicts.records[n].verdict))
        .arg(Number(*r.value, separator_))
        .arg(r.iterations)
        .arg(Short(*r.residual, separator_));
  }
  return {};
}

}  // namespace rootscan
