#include "window/explain/explanation_overlay.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QHelpEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/texts/number_texts.h"
#include "window/chart/line_series.h"
#include "window/explain/pole_marks.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

constexpr Verdict kVerdicts[] = {Verdict::kPole,      Verdict::kFault, Verdict::kNotConverged,
                                 Verdict::kOutside,   Verdict::kRoot,  Verdict::kOtherRoot,
                                 Verdict::kUndecided, Verdict::kNoRoot};

std::size_t Slot(Verdict verdict) {
  return static_cast<std::size_t>(verdict);
}

const QColor kSecant(0, 90, 200);

constexpr qreal kMarkerSize = 10;
// Each marker beneath another is this much wider, so a ring of its colour shows.
constexpr qreal kRingStep = 5;
constexpr qreal kWidestMarker = kMarkerSize + kRingStep * ExplanationOverlay::kMostRings;
// Markers closer than this, in pixels, hide each other.
constexpr qreal kCoincideWithin = 4;
// The pointer counts as on a marker this far beyond its edge.
constexpr qreal kPointerSlack = 2;

QString Number(Extended x, char separator) {
  return QString::fromStdString(ReportNumberText(x, separator));
}

QString Short(Extended x, char separator) {
  return QString::fromStdString(ShortNumberText(x, separator));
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
  foundRoots_ = MakeScatter(RootMarkColour(false), QScatterSeries::MarkerShapeRectangle, 7);
  missedRoots_ = MakeScatter(RootMarkColour(true), QScatterSeries::MarkerShapeRectangle, 7);
  line_.AddOverlay(foundRoots_);
  line_.AddOverlay(missedRoots_);
  for (const Verdict verdict : kVerdicts) {
    QScatterSeries* series =
        MakeScatter(VerdictColour(verdict), QScatterSeries::MarkerShapeCircle, kMarkerSize);
    markers_[Slot(verdict)] = series;
    line_.AddOverlay(series);
  }
  // The marks sit on the x axis, wherever zoom and pan put it.
  connect(&line_, &LineSeries::viewChanged, this, &ExplanationOverlay::PlaceRootMarks);
  // Whether markers fall on one another depends on the scale.
  connect(&line_, &LineSeries::viewChanged, this, &ExplanationOverlay::SizeCoincidingMarkers);
  if (QChart* chart = secants_->chart())
    connect(chart, &QChart::plotAreaChanged, this, &ExplanationOverlay::SizeCoincidingMarkers);
  // Clearing the chart takes the explanation's drawing with the points.
  connect(&line_, &LineSeries::cleared, this, [this] {
    explanation_.reset();
    markerList_.clear();
    markerSizes_.clear();
    groups_ = {};
    ShowCountLabels();
  });
}

void ExplanationOverlay::Show(const SolveExplanation& explanation, char separator) {
  Show(std::make_shared<const SolveExplanation>(explanation), separator);
}

void ExplanationOverlay::Show(std::shared_ptr<const SolveExplanation> shared, char separator) {
  if (secants_ == nullptr)
    CreateSeries();
  explanation_ = std::move(shared);
  const SolveExplanation& explanation = *explanation_;
  separator_ = separator;
  std::array<QList<QPointF>, kVerdictCount> points;
  std::vector<Marker> bySeries;
  for (std::size_t n = 0; n < explanation.records.size(); ++n) {
    const RefinementRecord& record = explanation.records[n];
    if (!record.run.value || !record.run.residual)
      continue;  // a fault before the value was known: nothing to mark
    const std::size_t slot = Slot(explanation.verdicts.records[n].verdict);
    const QPointF value(static_cast<double>(*record.run.value),
                        static_cast<double>(*record.run.residual));
    bySeries.push_back({n, slot, static_cast<int>(points[slot].size()), value});
    points[slot].append(value);
  }
  for (const Verdict verdict : kVerdicts)
    line_.SetOverlayPoints(markers_[Slot(verdict)], points[Slot(verdict)]);
  // The series are drawn in the order they were added, a later point over an earlier one.
  markerList_.clear();
  for (const Verdict verdict : kVerdicts) {
    for (const Marker& m : bySeries) {
      if (m.slot == Slot(verdict))
        markerList_.push_back(m);
    }
  }
  PlaceRootMarks();
  SizeCoincidingMarkers();
  ShowSecants(std::nullopt);
}

void ExplanationOverlay::PlaceRootMarks() {
  if (foundRoots_ == nullptr)
    return;
  const qreal axisLevel = line_.View().yMin;
  QList<QPointF> found, missed;
  if (explanation_ == nullptr) {
    line_.SetOverlayPoints(foundRoots_, found);
    line_.SetOverlayPoints(missedRoots_, missed);
    return;
  }
  const auto& roots = explanation_->certification.roots;
  std::vector<bool> isMissedRoot(roots.size(), false);
  for (const MissedRoot& m : explanation_->verdicts.missed) {
    if (m.root < roots.size())
      isMissedRoot[m.root] = true;
  }
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const bool isMissed = isMissedRoot[i];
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
  if (record && explanation_ != nullptr && *record < explanation_->records.size()) {
    const auto& trace = explanation_->records[*record].run.trace;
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

QPointF ExplanationOverlay::Place(const Marker& m) const {
  const QScatterSeries* series = markers_[m.slot];
  QChart* chart = series != nullptr ? series->chart() : nullptr;
  if (chart == nullptr)
    return m.value;
  return chart->mapToPosition(line_.ToChartValue(m.value), markers_[m.slot]);
}

void ExplanationOverlay::SizeCoincidingMarkers() {
  std::vector<QPointF> places;
  places.reserve(markerList_.size());
  for (const Marker& m : markerList_)
    places.push_back(Place(m));
  // Markers wholly beyond the plot, rings and all, take part in no ring: no one sees them.
  const QChart* chart = secants_ != nullptr ? secants_->chart() : nullptr;
  const QRectF area = chart != nullptr ? chart->plotArea() : QRectF();
  const qreal margin = kWidestMarker / 2;
  groups_ = CoincidingMarkers(std::move(places), kCoincideWithin,
                              area.adjusted(-margin, -margin, margin, margin));
  markerSizes_.assign(markerList_.size(), kMarkerSize);
  // All of a series' sizes at once: Qt rebuilds a scatter series' items at every change of
  // its points' configuration.
  std::array<QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>>, kVerdictCount> sizes;
  for (std::size_t m = 0; m < markerList_.size(); ++m) {
    // One ring for every marker drawn over this one, up to the widest.
    const int above = groups_.CountAbove(m, kMostRings);
    if (above == 0)
      continue;
    markerSizes_[m] = kMarkerSize + kRingStep * above;
    sizes[markerList_[m].slot][markerList_[m].index][QXYSeries::PointConfiguration::Size] =
        markerSizes_[m];
  }
  for (std::size_t slot = 0; slot < kVerdictCount; ++slot) {
    QScatterSeries* series = markers_[slot];
    if (series == nullptr || (sizes[slot].isEmpty() && series->pointsConfiguration().isEmpty()))
      continue;
    // Cleared first: the series ignores a configuration equal to its own, but new points
    // have left its items drawn at the plain size.
    series->clearPointsConfiguration();
    series->setPointsConfiguration(sizes[slot]);
  }
  ShowCountLabels();
}

void ExplanationOverlay::ShowCountLabels() {
  QChart* chart = secants_ != nullptr ? secants_->chart() : nullptr;
  std::size_t shown = 0;
  if (chart != nullptr) {
    const QRectF area = chart->plotArea();
    for (std::size_t m = 0; m < markerList_.size() && m < groups_.Size(); ++m) {
      // The number stands beside the marker on top, the one with no ring.
      if (!groups_.Shown(m) || groups_.CountAbove(m, 1) != 0)
        continue;
      const std::size_t lines = groups_.Around(m).size();
      const QPointF place = groups_.Place(m);
      if (lines <= static_cast<std::size_t>(kMostRings) + 1 || !area.contains(place))
        continue;
      if (shown == countLabels_.size()) {
        auto* label = new QGraphicsSimpleTextItem(chart);
        QFont font = label->font();
        if (font.pointSizeF() > 0)
          font.setPointSizeF(font.pointSizeF() * 0.8);
        label->setFont(font);
        label->setBrush(QColor(40, 40, 40));
        label->setZValue(100);  // over the series
        countLabels_.push_back(label);
      }
      QGraphicsSimpleTextItem* label = countLabels_[shown++];
      label->setText(QString::number(lines));
      // Up and to the right of the widest ring.
      label->setPos(place + QPointF(kWidestMarker / 2,
                                    -kWidestMarker / 2 - label->boundingRect().height() / 2));
      label->show();
    }
  }
  for (std::size_t n = shown; n < countLabels_.size(); ++n)
    countLabels_[n]->hide();
}

QList<QGraphicsSimpleTextItem*> ExplanationOverlay::CountLabels() const {
  QList<QGraphicsSimpleTextItem*> labels;
  for (QGraphicsSimpleTextItem* label : countLabels_) {
    if (label->isVisible())
      labels.append(label);
  }
  return labels;
}

void ExplanationOverlay::ShowTooltipsIn(QChartView& view) {
  view_ = &view;
  viewport_ = view.viewport();
  viewport_->installEventFilter(this);
}

bool ExplanationOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_) {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      if (move->buttons() == Qt::NoButton)
        ShowTooltipAt(move->position().toPoint());
    } else if (event->type() == QEvent::ToolTip) {
      // Qt asks for the tooltip once the pointer rests; the chart's scene would answer with
      // none of its own and so hide the marker's: a marker under the pointer answers here.
      const auto* help = static_cast<QHelpEvent*>(event);
      if (ShowTooltipAt(help->pos()))
        return true;
    } else if (event->type() == QEvent::Leave) {
      QToolTip::hideText();
    }
  }
  return QObject::eventFilter(watched, event);
}

bool ExplanationOverlay::ShowTooltipAt(QPoint position) {
  QChart* chart = view_->chart();
  const QPointF at = chart->mapFromScene(view_->mapToScene(position));
  std::optional<std::size_t> hit;
  qreal best = 0;
  for (std::size_t m = 0; m < markerList_.size(); ++m) {
    if (!groups_.Shown(m))
      continue;
    const QPointF place = groups_.Place(m);
    const qreal distance = std::hypot(place.x() - at.x(), place.y() - at.y());
    if (distance <= markerSizes_[m] / 2 + kPointerSlack && (!hit || distance < best)) {
      hit = m;
      best = distance;
    }
  }
  if (!hit) {
    QToolTip::hideText();
    return false;
  }
  const QString text = GroupTooltip(*hit);
  // The tooltip stays while the pointer is on the marker.
  const QPoint centre = view_->mapFromScene(chart->mapToScene(Place(markerList_[*hit])));
  const int reach = static_cast<int>(std::ceil(markerSizes_[*hit] / 2 + kPointerSlack));
  QToolTip::showText(view_->viewport()->mapToGlobal(position), text, view_->viewport(),
                     QRect(centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)));
  return true;
}

QString ExplanationOverlay::TooltipAt(const QPointF& point) const {
  std::optional<std::size_t> nearest;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t m = 0; m < markerList_.size(); ++m) {
    const QPointF value = markerList_[m].value;
    const double distance = std::hypot(value.x() - point.x(), value.y() - point.y());
    if (distance < best) {
      best = distance;
      nearest = m;
    }
  }
  if (!nearest)
    return {};
  return GroupTooltip(*nearest);
}

QString ExplanationOverlay::GroupTooltip(std::size_t m) const {
  // In report order, as the lines stand in the report box, whichever marker was hit.
  std::vector<std::size_t> records;
  for (const std::size_t k : groups_.Around(m))
    records.push_back(markerList_[k].record);
  std::sort(records.begin(), records.end());
  // More lines than rings: the count first, as the number beside the marker gives it.
  QString text;
  if (records.size() > static_cast<std::size_t>(kMostRings) + 1)
    text = QCoreApplication::translate("ExplanationOverlay", "Строк отчёта в этой точке: %1")
               .arg(records.size());
  for (const std::size_t record : records)
    text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + RecordTooltip(record);
  return text;
}

QString ExplanationOverlay::RecordTooltip(std::size_t record) const {
  const SolveExplanation& e = *explanation_;
  const RefinementRecord& r = e.records[record];
  QString text =
      QCoreApplication::translate("ExplanationOverlay",
                                  "%1-й корень: %2\nзначение %3\nитераций: %4\nf(значение) = %5")
          .arg(r.index)
          .arg(VerdictWords(e.verdicts.records[record].verdict))
          .arg(Number(*r.run.value, separator_))
          .arg(r.run.iterations)
          .arg(Short(*r.run.residual, separator_));
  // The marker stands where the iteration stopped; the pole it crossed is elsewhere.
  if (const QString pole = PoleOfRecordText(e, record, separator_); !pole.isEmpty())
    text += QLatin1Char('\n') + pole;
  return text;
}

}  // namespace rootscan
