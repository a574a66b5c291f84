// A refinement method's steps drawn on the chart in its textbook picture: the chords,
// secants and tangents from a point of f's graph down to the axis, and from there up to f
// at the new point; bisection's intervals, each step's half drawn a little lower than the
// one before, so they shrink down the page. Steps 1..k are drawn, the current step k
// thicker in another colour, with its new point marked. The series are the line's
// overlays, so they follow zoom and pan; the intervals, whose height means nothing, are
// placed anew for every view, below the axis or, with the axis out of sight, in the view.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <vector>

#include "solver/methods/method_comparison.h"

class QLineSeries;
class QScatterSeries;

namespace rootscan {

class LineSeries;

class MethodPicture : public QObject {
  Q_OBJECT

 public:
  explicit MethodPicture(LineSeries& line, QObject* parent = nullptr);

  // Draws steps 1..step of `report` (null: nothing).
  void Show(const MethodReport* report, int step);

  // For the tests: the segments drawn, in the points' coordinates; the current step's
  // apart.
  struct Segment {
    QPointF from, to;
  };
  const std::vector<Segment>& Earlier() const { return earlier_; }
  const std::vector<Segment>& Current() const { return current_; }

  static const QColor& CurrentColour();

 private:
  QLineSeries* Series(std::size_t index, bool current);
  // `intervalLevel`: the height of bisection's interval, when the step has one.
  std::vector<Segment> SegmentsOf(const MethodStep& step, double intervalLevel) const;
  void Draw();

  LineSeries& line_;
  std::vector<QLineSeries*> pool_;
  std::vector<QLineSeries*> currentPool_;
  QScatterSeries* point_ = nullptr;
  std::vector<Segment> earlier_, current_;
  std::optional<MethodReport> shown_;  // what Show was given, drawn again for each view
  int step_ = 0;
};

}  // namespace rootscan
