// What the chart shows of an explanation, drawn over the red line against the same axes,
// so that it follows every change of their range as the line does:
// - a marker at each record's value, coloured by its verdict, with a tooltip;
// - a small mark on the x axis at each certified root (violet where the root was missed);
// - on request, the secant steps of one record, as in the textbook picture: each secant
//   through (x[n-1], f(x[n-1])) and (x[n], f(x[n])) down to the axis, and up from there to
//   f at the next point.
// The series are the line's overlays: drawn against its axes in its coordinates, out of the
// legend, so they follow zoom and pan as the line does. They are added at the first
// explanation, so the chart is as the layout made it until the user has solved once.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

#include "solver/solve_explanation.h"

class QLineSeries;
class QScatterSeries;

namespace rootscan {

class LineSeries;

class ExplanationOverlay : public QObject {
  Q_OBJECT

 public:
  explicit ExplanationOverlay(LineSeries& line, QObject* parent = nullptr);

  // Shows the markers and marks of `explanation` (numbers written with `separator`),
  // and clears the secants.
  void Show(const SolveExplanation& explanation, char separator);
  // Draws the secant steps of record `record` (an index into the records), or none.
  void ShowSecants(std::optional<std::size_t> record);

  // For the tests: the series as the chart holds them, null before the first Show.
  QScatterSeries* Markers(Verdict verdict) const;
  QScatterSeries* RootMarks(bool missed) const;
  QLineSeries* Secants() const { return secants_; }
  // The tooltip text of the marker nearest to `point` (in the points' coordinates), empty
  // when there is none.
  QString TooltipAt(const QPointF& point) const;

 private:
  void CreateSeries();
  void PlaceRootMarks();

  LineSeries& line_;
  SolveExplanation explanation_;
  char separator_ = ',';
  static constexpr std::size_t kVerdictCount = 8;
  std::array<QScatterSeries*, kVerdictCount> markers_{};
  QScatterSeries* foundRoots_ = nullptr;
  QScatterSeries* missedRoots_ = nullptr;
  QLineSeries* secants_ = nullptr;
};

}  // namespace rootscan
