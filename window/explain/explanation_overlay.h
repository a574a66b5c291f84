// What the chart shows of an explanation, drawn over the red line against the same axes,
// so that it follows every change of their range as the line does:
// - a marker at each record's value, coloured by its verdict, with a tooltip that appears
//   when the pointer rests on it; markers that fall on one another (a repeated root, a
//   pole on a root) are drawn as rings around each other, the one beneath larger, so each
//   colour shows, and the tooltip tells every line of them. The rings stop at a few sizes:
//   where more markers fall together than rings show, a small number beside them and the
//   tooltip's first line give how many lines stand there;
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
#include <memory>
#include <optional>
#include <vector>

#include "solver/solve_explanation.h"
#include "window/explain/coinciding_markers.h"

class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;

namespace rootscan {

class LineSeries;

class ExplanationOverlay : public QObject {
  Q_OBJECT

 public:
  explicit ExplanationOverlay(LineSeries& line, QObject* parent = nullptr);

  // Shows the markers and marks of `explanation` (numbers written with `separator`),
  // and clears the secants. The overlay shares the explanation instead of copying it: the
  // records of a dense solve hold hundreds of megabytes of steps.
  void Show(std::shared_ptr<const SolveExplanation> explanation, char separator);
  void Show(const SolveExplanation& explanation, char separator);
  // Draws the secant steps of record `record` (an index into the records), or none.
  void ShowSecants(std::optional<std::size_t> record);
  // Shows a marker's tooltip while the pointer rests on it in `view`, the line's chart.
  void ShowTooltipsIn(QChartView& view);

  // For the tests: the series as the chart holds them, null before the first Show.
  QScatterSeries* Markers(Verdict verdict) const;
  QScatterSeries* RootMarks(bool missed) const;
  QLineSeries* Secants() const { return secants_; }
  // The tooltip text of the marker nearest to `point` (in the points' coordinates), then
  // of every marker drawn on it; empty when there is none.
  QString TooltipAt(const QPointF& point) const;
  // For the tests: the numbers drawn beside markers that more lines share than rings show.
  QList<QGraphicsSimpleTextItem*> CountLabels() const;

  // Markers beneath this many others get no wider ring.
  static constexpr int kMostRings = 3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Marker {
    std::size_t record;
    std::size_t slot;  // its verdict's series
    int index;         // in that series
    QPointF value;
  };

  void CreateSeries();
  void PlaceRootMarks();
  // Where marker `m` is drawn, in the chart's coordinates.
  QPointF Place(const Marker& m) const;
  // Rings for markers that fall on one another, and the numbers beside those that more
  // lines share than rings show; anew after every change of the view.
  void SizeCoincidingMarkers();
  void ShowCountLabels();
  // Shows the tooltip of the marker under `position` (viewport pixels); false when none.
  bool ShowTooltipAt(QPoint position);
  QString RecordTooltip(std::size_t record) const;
  // The tooltip of marker `m` and of every marker drawn on it.
  QString GroupTooltip(std::size_t m) const;

  LineSeries& line_;
  std::shared_ptr<const SolveExplanation> explanation_;
  char separator_ = ',';
  static constexpr std::size_t kVerdictCount = 8;
  std::array<QScatterSeries*, kVerdictCount> markers_{};
  QScatterSeries* foundRoots_ = nullptr;
  QScatterSeries* missedRoots_ = nullptr;
  QLineSeries* secants_ = nullptr;
  std::vector<Marker> markerList_;                     // every drawn marker, in drawing order
  std::vector<qreal> markerSizes_;                     // as drawn, one per marker
  CoincidingMarkers groups_;                           // where the markers are drawn, as last sized
  std::vector<QGraphicsSimpleTextItem*> countLabels_;  // the chart owns them
  QChartView* view_ = nullptr;
  // Kept apart from view_: the viewport's last events come while the view is half
  // destroyed, when asking the view for it is no longer allowed.
  QObject* viewport_ = nullptr;
};

}  // namespace rootscan
