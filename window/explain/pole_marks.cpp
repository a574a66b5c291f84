/*
 * Draws the proven poles of a solve as dashed verticals across the chart, with a square mark at
 * the foot of each. Show hands the poles to the line series and Place reads them back from there,
 * so redrawing after a zoom or pan needs no explanation. The dashes form a pool that grows when a
 * view needs more of them and is reused from then on.
 */
#include "window/explain/pole_marks.h"

#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <optional>

#include "solver/texts/number_texts.h"
#include "window/chart/line_series.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

// More poles than a view can show apart (tg on a long interval): only the first are drawn.
constexpr std::size_t kMostDashes = 200;

// Adding half the width to the lower end, so that 1 to 1.5 gives 1.25, avoids the overflow that
// summing two huge ends could cause.
Extended Middle(const Enclosure& e) {
  return e.low + (e.high - e.low) / 2;
}

}  // namespace

std::vector<Extended> ProvenPoles(const SolveExplanation& e) {
  std::vector<Extended> poles;
  if (!e.coverage)
    return poles;  // nothing was scanned, so nothing was proven
  // The equation's own poles within what was certified, then those the certification
  // pinned.
  for (const Extended pole : e.certification.knownPoles) {
    if (e.coverage->start <= pole && pole <= e.certifiedUpTo)
      poles.push_back(pole);
  }
  for (const Enclosure& pole : e.certification.poles)
    poles.push_back(Middle(pole));
  // The two sources are appended one after the other, so only the sort makes the result ascending;
  // a pole present in both stays twice.
  std::sort(poles.begin(), poles.end());
  return poles;
}

QString PoleOfRecordText(const SolveExplanation& e, std::size_t record, char separator) {
  // The size test comes first: its short circuit keeps a record number past the end from being
  // read.
  if (record >= e.verdicts.records.size() || e.verdicts.records[record].verdict != Verdict::kPole)
    return {};
  const std::optional<BracketPole> pole = PoleInBracket(e.records[record], e.certification);
  if (!pole)
    return {};
  return QCoreApplication::translate("PoleMarks", "полюс при x = %1")
      .arg(QString::fromStdString(ReportNumberText(pole->x, separator)));
}

PoleMarks::PoleMarks(LineSeries& line, QObject* parent) : QObject(parent), line_(line) {}

void PoleMarks::CreateSeries() {
  marks_ = new QScatterSeries;
  marks_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  marks_->setMarkerSize(7);
  marks_->setColor(PoleColour());
  marks_->setBorderColor(PoleColour());
  line_.AddOverlay(marks_);
  connect(&line_, &LineSeries::viewChanged, this, &PoleMarks::Place);
}

void PoleMarks::Show(const SolveExplanation& explanation) {
  if (marks_ == nullptr)
    CreateSeries();
  std::vector<double> xs;
  for (const Extended pole : ProvenPoles(explanation))
    xs.push_back(static_cast<double>(pole));
  line_.AddPoles(xs);
  Place();
}

void PoleMarks::Place() {
  if (marks_ == nullptr)
    return;
  const ViewBox view = line_.View();
  QList<QPointF> marks;
  std::size_t drawn = 0;
  for (const double pole : line_.Poles()) {
    if (pole < view.xMin || pole > view.xMax || drawn == kMostDashes)
      continue;
    if (drawn == dashes_.size()) {
      auto* dash = new QLineSeries;
      dash->setPen(QPen(PoleColour(), 1, Qt::DashLine));
      line_.AddOverlay(dash);
      dashes_.push_back(dash);
    }
    line_.SetOverlayPoints(dashes_[drawn++], {QPointF(pole, view.yMin), QPointF(pole, view.yMax)});
    marks.append(QPointF(pole, view.yMin));
  }
  // After a view with five dashes, one with three poles reuses three and empties the other two,
  // which would otherwise keep their old points.
  for (std::size_t n = drawn; n < dashes_.size(); ++n)
    line_.SetOverlayPoints(dashes_[n], {});
  line_.SetOverlayPoints(marks_, marks);
}

}  // namespace rootscan
